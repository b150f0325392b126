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
    AnimationTrack& track = tracks_.emplace_back(std::move(targetPath), std::move(property));
    int base = -1;
    for (size_t index = 0; index + 1 < tracks_.size(); ++index) {
        const AnimationTrack& earlier = tracks_[index];
        if (earlier.pathLength() == 0 || !track.extends(earlier)) continue;
        if (base < 0 || earlier.pathLength() >= tracks_[static_cast<size_t>(base)].pathLength())
            base = static_cast<int>(index);
    }
    bases_.push_back(base);
    return track;
}

float AnimationClip::clipTime(float playTime) const {
    const float clipLength = length();
    if (clipLength <= 0.0f) return 0.0f;
    if (looping_) return repeat(playTime, clipLength);
    return clamp(playTime, 0.0f, clipLength);
}

void AnimationClip::sample(SceneObject& root, float playTime) const {
    const float time = clipTime(playTime);
    // The targets found in this sample, by track. A track whose path extends an earlier one's
    // walks on from that target (a missing one leaves it missing too), as long as every write
    // so far has kept the objects below root as they were; else it searches from root again.
    std::vector<SceneObject*> targets(tracks_.size(), nullptr);
    bool hierarchyKept = true;
    for (size_t index = 0; index < tracks_.size(); ++index) {
        const AnimationTrack& track = tracks_[index];
        const int base = bases_[index];
        SceneObject* target = nullptr;
        if (base >= 0 && hierarchyKept) {
            const auto baseIndex = static_cast<size_t>(base);
            if (SceneObject* from = targets[baseIndex])
                target = track.findTarget(*from, tracks_[baseIndex].pathLength());
        } else {
            target = track.findTarget(root);
        }
        targets[index] = target;
        if (!target || !track.writes()) continue;
        track.write(*target, time);
        if (!track.property()->keepsHierarchy) hierarchyKept = false;
    }
}

}  // namespace platform
