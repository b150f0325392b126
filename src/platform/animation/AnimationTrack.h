// One animated property of one scene object in a clip: the target's path below the object that
// plays the clip ("" for that object itself, "Panel/Title" for a grandchild), the property, and
// its keyframes in time order.
#pragma once

#include <string>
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

  private:
    std::string targetPath_;
    AnimatedPropertyHandle property_;
    std::vector<AnimationKeyframe> keys_;
};

}  // namespace platform
