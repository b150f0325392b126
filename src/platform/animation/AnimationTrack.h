// One animated property of one scene object in a clip: the target's path below the object that
// plays the clip ("" for that object itself, "Panel/Title" for a grandchild), the property, and
// its keyframes in time order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedProperty.h"

namespace platform {

class SceneObject;

struct AnimationKeyframe {
    float time = 0.0f;  // seconds from the clip's start
    AnimationValue value;
};

class AnimationTrack {
  public:
    AnimationTrack(std::string targetPath, AnimatedPropertyHandle property);

    // Adds a keyframe, keeping the keys in time order; a key at an existing time replaces it.
    AnimationTrack& key(float time, AnimationValue value);

    const std::string& targetPath() const { return targetPath_; }
    const AnimatedPropertyHandle& property() const { return property_; }
    const std::vector<AnimationKeyframe>& keys() const { return keys_; }
    // Time of the last keyframe (0 with none).
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // The value at a time: the first key's before it, the last key's after it, interpolated (or
    // stepped, as the property says) in between.
    AnimationValue evaluate(float time) const;
    // Writes the value at a time to the target found from root; a missing target, a track with
    // no keys or an unregistered property writes nothing.
    void apply(SceneObject& root, float time) const;

    // The '/'-separated names of the path (0 for the object that plays the clip).
    size_t pathLength() const { return pathNames_.size(); }
    // Whether this path starts with all the names of the other's (or is the same path).
    bool extends(const AnimationTrack& shorter) const;
    // The target as Node::find reads the path (the first child of each name, down from root),
    // from `from`, the object at the path's first `firstName` names; walked on the names split
    // once at construction, as a track is applied in every frame.
    SceneObject* findTarget(SceneObject& from, size_t firstName = 0) const;
    // Whether writing the value changes anything (the track has keys and a writable property).
    bool writes() const { return !keys_.empty() && property_ && property_->write; }
    // Writes the value at a time to a target found before; as apply does when it writes.
    void write(SceneObject& target, float time) const;

  private:
    std::string_view name(size_t index) const;

    std::string targetPath_;
    // Where each '/'-separated name of targetPath_ starts and how long it is (offsets, so that
    // a copied track stays sound); none for the root itself.
    struct PathName {
        size_t start;
        size_t length;
    };
    std::vector<PathName> pathNames_;
    AnimatedPropertyHandle property_;
    std::vector<AnimationKeyframe> keys_;
};

}  // namespace platform
