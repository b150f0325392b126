// Handles between objects: a reference that reads as empty once its object is destroyed.
//
// Scene objects and components are held by shared ownership; a Ref holds a weak pointer and also
// checks the object's destroyed mark, so an object destroyed this frame (whose memory is released
// at the end of the frame) already reads as empty. Never a dangling pointer.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : pointer_(object) {}
    // From an object already held by shared ownership (every scene object and component is).
    Ref(T& object) : pointer_(sharedFrom(object)) {}
    Ref(T* object) {
        if (object) pointer_ = sharedFrom(*object);
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : pointer_(other.lock()) {}

    // A strong pointer for the length of a call, empty if the object is gone.
    std::shared_ptr<T> lock() const {
        auto object = pointer_.lock();
        if (object && object->isDestroyed()) return nullptr;
        return object;
    }
    T* get() const { return lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Dereferencing an empty Ref is a programming error; check it first.
    std::shared_ptr<T> operator->() const { return lock(); }
    T& operator*() const { return *lock(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { pointer_.reset(); }

  private:
    static std::shared_ptr<T> sharedFrom(T& object) {
        return std::static_pointer_cast<T>(object.shared());
    }
    std::weak_ptr<T> pointer_;
};

}  // namespace platform
