// The components a service serves (animation controllers, audio sources, cameras...), held
// weakly in the order they registered. A component registers when attached and leaves when
// destroyed; live() hands out shared references, so a loop over them may add or destroy
// components without invalidating itself.
#pragma once

#include <memory>
#include <vector>

namespace platform {

template <typename T>
class ComponentRegistry {
  public:
    void add(T& component) { entries_.push_back(component.template sharedAs<T>()); }
    void remove(const T& component) {
        std::erase_if(entries_, [&](const std::weak_ptr<T>& entry) {
            auto locked = entry.lock();
            return !locked || locked.get() == &component;
        });
    }
    void clear() { entries_.clear(); }
    // The registered components that are not destroyed, in registration order.
    std::vector<std::shared_ptr<T>> live() const {
        std::vector<std::shared_ptr<T>> found;
        found.reserve(entries_.size());
        for (const auto& entry : entries_) {
            auto locked = entry.lock();
            if (locked && !locked->isDestroyed()) found.push_back(std::move(locked));
        }
        return found;
    }
    size_t size() const { return entries_.size(); }

  private:
    std::vector<std::weak_ptr<T>> entries_;
};

}  // namespace platform
