// A part of a scene object: rigid bodies, colliders, UI elements, audio sources and behaviours.
//
// A component holds its scene object by shared ownership, so that a component kept alive by a
// class-wide instance after its scene is gone can still reach its (destroyed) scene object; the
// engine breaks that cycle when it releases a destroyed object. Destructors must not reach engine
// services (a component may outlive the engine): unregister in destroyed() instead.
#pragma once

#include <memory>

namespace platform {

class Engine;
class Node;
class SceneObject;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *owner_; }
    // The kind of component as log lines name it ("Text", "Image", "RigidBody"...).
    virtual const char* kindName() const { return "Component"; }
    Node& node() const;
    bool isDestroyed() const { return destroyed_; }
    std::shared_ptr<Component> shared() { return shared_from_this(); }
    // Shared ownership of this component as its own type.
    template <typename T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

  protected:
    // Called once the component belongs to its scene object (the constructor cannot see it).
    virtual void attached() {}
    // Called when the component or its scene object is destroyed; unregister from services here.
    virtual void destroyed() {}
    // Called when the scene object becomes active or inactive in the hierarchy.
    virtual void activeChanged(bool /*active*/) {}

  private:
    friend class SceneObject;
    friend class Engine;
    std::shared_ptr<SceneObject> owner_;
    bool destroyed_ = false;
};

}  // namespace platform
