// A scene object: a name, a tag, a layer, an active flag, one node and its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace platform {

class Engine;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    // Scene objects are made by Engine::createObject.
    SceneObject(std::string name, uint64_t serial);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Node& node() { return node_; }
    const Node& node() const { return node_; }

    // Active flags: this object's own, and whether it and all its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activating or deactivating a destroyed object does nothing.
    void setActive(bool active);

    bool isDestroyed() const { return destroyed_; }
    std::shared_ptr<SceneObject> shared() { return shared_from_this(); }
    // Creation order across the whole engine; behaviours run in this order.
    uint64_t serial() const { return serial_; }

    // Adds a component built from the arguments; returns it. On a destroyed object the
    // component is made, reads as destroyed and is never attached to anything; the engine keeps
    // it to the end of the frame, so the returned reference stays usable until then.
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(component);
        return result;
    }

    // The first component of a type on this object, or null.
    template <typename T>
    T* getComponent() const {
        for (auto& component : components_) {
            if (component->isDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& component : components_) {
            if (component->isDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* found = getComponent<T>()) return found;
        for (Node* child : node_.children()) {
            if (auto* found = child->object().getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        collect(found, includeInactive);
        return found;
    }
    template <typename T>
    T* getComponentInParent() {
        for (Node* node = &node_; node; node = node->parent()) {
            if (auto* found = node->object().getComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (a root object; a child marks its root).
    bool survivesLoads() const { return survivesLoads_; }

  private:
    friend class Engine;
    template <typename T>
    void collect(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* component : getComponents<T>())
            found.push_back(component);
        for (Node* child : node_.children())
            child->object().collect(found, includeInactive);
    }
    void attach(const std::shared_ptr<Component>& component);
    void notifyActiveChanged(bool active);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool survivesLoads_ = false;
    uint64_t serial_;
    Node node_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace platform
