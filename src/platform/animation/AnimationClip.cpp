#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/core/math/MathUtil.h"

namespace platform {

AnimationClip::AnimationClip(std::string name, bool looping)
    : name_(std::move(name)), looping_(looping) {}

float AnimationClip::length() const {
    if (length_ > 0.0f) return length_;
    float longest = 0.0f;
    for (const AnimationTrack& track : tracks_)
        longest = std::max(longest, track.duration());
    return longest;
}

AnimationTrack& AnimationClip::addTrack(std::string targetPath, AnimatedPropertyHandle property) {
    return tracks_.emplace_back(std::move(targetPath), std::move(property));
}

float AnimationClip::clipTime(float playTime) const {
    const float clipLength = length();
    if (clipLength <= 0.0f) return 0.0f;
    if (looping_) return repeat(playTime, clipLength);
    return clamp(playTime, 0.0f, clipLength);
}

void AnimationClip::sample(SceneObject& root, float playTime) const {
    const float time = clipTime(playTime);
    for (const AnimationTrack& track : tracks_)
        track.apply(root, time);
}

}  // namespace platform
