// An animation clip: a named set of tracks that play over the clip's length, once or looping.
// Clips are shared, read-only data once built; controllers keep their own play time.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationTrack.h"

namespace platform {

class SceneObject;

class AnimationClip {
  public:
    explicit AnimationClip(std::string name, bool looping = false);

    const std::string& name() const { return name_; }
    bool looping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }

    // Seconds: the length set, or else the time of the latest keyframe of any track.
    float length() const;
    // A length of 0 or less goes back to the keyframes' own length.
    void setLength(float seconds) { length_ = seconds; }

    // Adds a track and returns it for its keyframes. Earlier tracks stay where they are.
    AnimationTrack& addTrack(std::string targetPath, AnimatedPropertyHandle property);
    const std::deque<AnimationTrack>& tracks() const { return tracks_; }

    // The time within the clip that a play time reads: wrapped into [0, length) when looping,
    // held at the length once a clip that does not loop has ended.
    float clipTime(float playTime) const;
    // Writes every track at a play time to the objects below root.
    void sample(SceneObject& root, float playTime) const;

  private:
    std::string name_;
    bool looping_;
    float length_ = 0.0f;
    std::deque<AnimationTrack> tracks_;
    // By track: the earlier track with the longest path that its path extends, or -1. Its
    // target is where the search for this track's target goes on from, within one sample.
    std::vector<int> bases_;
};

using AnimationClipHandle = std::shared_ptr<const AnimationClip>;

}  // namespace platform
