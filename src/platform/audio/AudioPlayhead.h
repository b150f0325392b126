// Where one clip is in its playing, counted in sample frames of the clip (a double, so frame
// lengths that are not whole numbers of samples add up without drift).
//
// A clip counts as played out once the playhead is within a thousandth of a sample of its end:
// float frame lengths (1/60 s is not exact in binary) that add up to the clip's length then end
// it in that frame, not one frame later.
#pragma once

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioPlayhead {
  public:
    static constexpr double kEndTolerance = 1e-3;  // sample frames

    explicit AudioPlayhead(AudioClipHandle clip) : clip_(std::move(clip)) {}

    const AudioClipHandle& clip() const { return clip_; }
    // Moves on by seconds at a pitch (1 normal speed). A looping clip wraps around to its start;
    // returns false once a clip that does not loop has played out (the playhead then rests at
    // its end). An empty clip is played out at once.
    bool advance(double seconds, float pitch, bool loop);
    // Seconds from the clip's start.
    double seconds() const;
    // Moves to a point of the clip, clamped to its length.
    void seek(double seconds);

  private:
    AudioClipHandle clip_;
    double frame_ = 0.0;
};

}  // namespace platform
