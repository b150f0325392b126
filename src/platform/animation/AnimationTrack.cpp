/*
 * Turns keyframes into a value at a given time and hands it to the property's write function for a
 * target found by walking child names. Keys are kept sorted with no two at the same time, which
 * the binary searches and the interpolation in evaluate depend on. The apply method finds and
 * writes in one go, while AnimationClip calls findTarget and write separately so that tracks with
 * a shared path prefix can reuse a target.
 */
#include "platform/animation/AnimationTrack.h"

#include <algorithm>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace platform {

AnimationTrack::AnimationTrack(std::string targetPath, AnimatedPropertyHandle property)
    : targetPath_(std::move(targetPath)), property_(std::move(property)) {
    if (targetPath_.empty()) return;
    // Empty names are kept ("a//b", "a/"), as Node::find keeps them.
    size_t start = 0;
    // For "a//b" this stores start and length pairs {0,1}, {2,0} and {3,1}; the middle one is the
    // empty name.
    while (true) {
        const size_t end = targetPath_.find('/', start);
        const size_t stop = end == std::string::npos ? targetPath_.size() : end;
        pathNames_.push_back({start, stop - start});
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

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
    // The divisor is above zero because no two keys share a time. With keys at 1 and 3, time 1.5
    // gives t = 0.25.
    const float t = (time - previous->time) / (next->time - previous->time);
    return AnimationValue::lerp(previous->value, next->value, t);
}

std::string_view AnimationTrack::name(size_t index) const {
    const PathName& part = pathNames_[index];
    return std::string_view(targetPath_).substr(part.start, part.length);
}

bool AnimationTrack::extends(const AnimationTrack& shorter) const {
    // The names of a path are the pieces between its '/'s.
    const std::string& prefix = shorter.targetPath_;
    if (prefix.empty()) return true;
    if (!targetPath_.starts_with(prefix)) return false;
    // The prefix must end at a name boundary: "Panel/Title" extends "Panel", but "Panels" does
    // not.
    return targetPath_.size() == prefix.size() || targetPath_[prefix.size()] == '/';
}

// With "Panel/Title" and firstName 1, from must be the Panel object and only Title is looked for.
// The walk never backtracks: if the first child of a matching name lacks the next name, the result
// is null even when a later sibling has it.
SceneObject* AnimationTrack::findTarget(SceneObject& from, size_t firstName) const {
    const Node* current = &from.node();
    for (size_t index = firstName; index < pathNames_.size(); ++index) {
        const std::string_view wanted = name(index);
        const Node* next = nullptr;
        for (const Node* child : current->children()) {
            if (child->object().name() == wanted) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return &current->object();
}

void AnimationTrack::apply(SceneObject& root, float time) const {
    if (!writes()) return;
    if (SceneObject* target = findTarget(root)) write(*target, time);
}

void AnimationTrack::write(SceneObject& target, float time) const {
    if (writes()) property_->write(target, evaluate(time));
}

}  // namespace platform
