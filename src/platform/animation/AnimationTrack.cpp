#include "platform/animation/AnimationTrack.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

AnimationTrack::AnimationTrack(std::string targetPath, AnimatedPropertyHandle property)
    : targetPath_(std::move(targetPath)), property_(std::move(property)) {}

AnimationTrack& AnimationTrack::key(float time, AnimationValue value) {
    auto later = std::lower_bound(
        keys_.begin(), keys_.end(), time,
        [](const AnimationKeyframe& keyframe, float at) { return keyframe.time < at; });
    if (later != keys_.end() && later->time == time) {
        later->value = value;
    } else {
        keys_.insert(later, {time, value});
    }
    return *this;
}

AnimationValue AnimationTrack::evaluate(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after time; the one before it exists because time is past the first key.
    auto next = std::upper_bound(
        keys_.begin(), keys_.end(), time,
        [](float at, const AnimationKeyframe& keyframe) { return at < keyframe.time; });
    auto previous = next - 1;
    if (property_ && property_->interpolation == AnimationInterpolation::Step) {
        return previous->value;
    }
    const float t = (time - previous->time) / (next->time - previous->time);
    return AnimationValue::lerp(previous->value, next->value, t);
}

void AnimationTrack::apply(SceneObject& root, float time) const {
    if (keys_.empty() || !property_ || !property_->write) return;
    SceneObject* target = &root;
    if (!targetPath_.empty()) {
        Node* found = root.node().find(targetPath_);
        if (!found) return;
        target = &found->object();
    }
    property_->write(*target, evaluate(time));
}

}  // namespace platform
