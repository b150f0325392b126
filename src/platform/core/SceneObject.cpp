/*
 * Tracks whether an object is active through its ancestors and tells components when that state
 * changes. setActive starts the notice, which goes to the object's own components first and then
 * down through its children. attach gives a new component its owner and either registers it or
 * marks it destroyed.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"

namespace platform {

SceneObject::SceneObject(std::string name, uint64_t serial)
    : name_(std::move(name)), serial_(serial), node_(*this) {}

bool SceneObject::activeInHierarchy() const {
    if (destroyed_) return false;
    for (const Node* node = &node_; node; node = node->parent()) {
        if (!node->object().activeSelf_) return false;
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (destroyed_ || active == activeSelf_) return;
    bool parentActive = !node_.parent() || node_.parent()->object().activeInHierarchy();
    // Set before the notice, so components that ask activeInHierarchy see the new state.
    activeSelf_ = active;
    // Only a change of the hierarchy state is news to the components below.
    if (parentActive) notifyActiveChanged(active);
}

void SceneObject::notifyActiveChanged(bool active) {
    // Copies: a component's reaction may add components or children.
    auto components = components_;
    for (auto& component : components) {
        if (!component->isDestroyed()) component->activeChanged(active);
    }
    auto children = node_.children();
    for (Node* child : children) {
        SceneObject& object = child->object();
        // A child whose own flag is off was inactive before and stays so, which spares its whole
        // subtree.
        if (object.activeSelf_ && !object.destroyed_) object.notifyActiveChanged(active);
    }
}

void SceneObject::attach(const std::shared_ptr<Component>& component) {
    component->owner_ = shared_from_this();
    if (destroyed_) {
        component->destroyed_ = true;
        if (Engine* engine = Engine::current()) engine->holdUntilEndOfFrame(component);
        return;
    }
    // Listed before attached runs, so getComponent can already find it there.
    components_.push_back(component);
    component->attached();
}

}  // namespace platform
