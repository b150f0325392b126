#include "platform/audio/AudioPlayhead.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool AudioPlayhead::advance(double seconds, float pitch, bool loop) {
    const double end = static_cast<double>(clip_->frameCount());
    if (end <= 0.0) return false;
    frame_ += seconds * clip_->sampleRate() * pitch;
    if (frame_ < end - kEndTolerance) return true;
    if (!loop) {
        frame_ = end;
        return false;
    }
    frame_ = std::fmod(frame_, end);
    // An overshoot that lands within the tolerance of the end is the start of the next round.
    if (frame_ >= end - kEndTolerance) frame_ = 0.0;
    return true;
}

double AudioPlayhead::seconds() const {
    return frame_ / clip_->sampleRate();
}

void AudioPlayhead::seek(double seconds) {
    const double end = static_cast<double>(clip_->frameCount());
    frame_ = std::clamp(seconds * clip_->sampleRate(), 0.0, end);
}

}  // namespace platform
