/*
 * Keeps the table from names to shared, immutable properties. It starts with the three transform
 * properties and the active flag; add stores others through the same put, and the named accessors
 * are plain lookups. There is no lock around the table, so add must not overlap with other calls
 * on another thread.
 */
#include "platform/animation/AnimatedProperty.h"

#include <map>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {

using Registry = std::map<std::string, AnimatedPropertyHandle>;

void put(Registry& properties, AnimatedProperty property) {
    auto handle = std::make_shared<const AnimatedProperty>(std::move(property));
    // Replacing an entry swaps only the pointer: whoever holds the old handle keeps the old
    // property and goes on using it. The key is read before the assignment empties the handle.
    properties[handle->name] = std::move(handle);
}

Registry makeRegistry() {
    Registry properties;
    put(properties, {"localPosition", AnimationInterpolation::Linear,
                     [](SceneObject& target, const AnimationValue& value) {
                         target.node().setLocalPosition(value.toVector3());
                     },
                     true});
    put(properties, {"localEulerAngles", AnimationInterpolation::Linear,
                     [](SceneObject& target, const AnimationValue& value) {
                         target.node().setLocalEulerAngles(value.toVector3());
                     },
                     true});
    put(properties, {"localScale", AnimationInterpolation::Linear,
                     [](SceneObject& target, const AnimationValue& value) {
                         target.node().setLocalScale(value.toVector3());
                     },
                     true});
    // keepsHierarchy is left at false, since behaviours woken by this write may change the objects
    // that a clip has already found.
    put(properties, {"active", AnimationInterpolation::Step,
                     [](SceneObject& target, const AnimationValue& value) {
                         // A value of 1 switches the object on; 0 and exactly 0.5 switch it off.
                         target.setActive(value.x > 0.5f);
                     }});
    return properties;
}

Registry& registry() {
    // Built on the first call, so another module's static initialiser can already call add without
    // depending on the order in which statics are set up.
    static Registry properties = makeRegistry();
    return properties;
}

}  // namespace

AnimatedPropertyHandle AnimatedProperty::add(AnimatedProperty property) {
    // Copied because property is moved away on the next line and the name is still needed for the
    // lookup.
    const std::string name = property.name;
    put(registry(), std::move(property));
    return registry()[name];
}

AnimatedPropertyHandle AnimatedProperty::find(const std::string& name) {
    const Registry& properties = registry();
    auto found = properties.find(name);
    return found == properties.end() ? nullptr : found->second;
}

AnimatedPropertyHandle AnimatedProperty::localPosition() {
    // Looked up anew on each call, so a property added later under this name is the one returned.
    return find("localPosition");
}

AnimatedPropertyHandle AnimatedProperty::localEulerAngles() {
    return find("localEulerAngles");
}

AnimatedPropertyHandle AnimatedProperty::localScale() {
    return find("localScale");
}

AnimatedPropertyHandle AnimatedProperty::active() {
    return find("active");
}

}  // namespace platform
