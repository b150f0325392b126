/*
 * Builds clips either from sample vectors or from a length alone. The three factories go through
 * make, which stores the clamped channel count and rate and works out the frame count; fromInt16
 * and fromFloat then move in their data, trimmed to whole frames. releaseSamples can empty the
 * vectors later, while the frame count and the flag that says the clip has sound stay as they were
 * set.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, SampleFormat format, int channels, int sampleRate)
    : name_(std::move(name)),
      format_(format),
      channels_(std::max(channels, 1)),
      sampleRate_(std::max(sampleRate, 1)) {}

namespace {
// Keeps the whole frames of interleaved samples: a trailing partial frame is dropped.
template <typename Sample>
std::vector<Sample> wholeFrames(std::vector<Sample> samples, int channels) {
    // Seven samples in two channels lose one here, 7 - 7 % 2 = 6, which matches the 3 frames that
    // make counts. The channel count must be at least 1 or the remainder divides by zero, so
    // callers pass the clip's clamped count.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return samples;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::make(std::string name, SampleFormat format, int channels,
                                           int sampleRate, size_t sampleCount) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), format, channels, sampleRate));
    clip->frameCount_ = static_cast<int64_t>(sampleCount) / clip->channels_;
    return clip;
}

AudioClipHandle AudioClip::fromInt16(std::string name, std::vector<int16_t> samples, int channels,
                                     int sampleRate) {
    auto clip = make(std::move(name), SampleFormat::Int16, channels, sampleRate, samples.size());
    clip->int16Samples_ = wholeFrames(std::move(samples), clip->channels_);
    clip->hasSamples_ = !clip->int16Samples_.empty();
    return clip;
}

AudioClipHandle AudioClip::fromFloat(std::string name, std::vector<float> samples, int channels,
                                     int sampleRate) {
    auto clip = make(std::move(name), SampleFormat::Float32, channels, sampleRate, samples.size());
    clip->floatSamples_ = wholeFrames(std::move(samples), clip->channels_);
    clip->hasSamples_ = !clip->floatSamples_.empty();
    return clip;
}

void AudioClip::releaseSamples() {
    // Moved-from empty vectors, so that the memory itself goes (a clear() keeps it).
    int16Samples_ = std::vector<int16_t>();
    floatSamples_ = std::vector<float>();
}

AudioClipHandle AudioClip::silent(std::string name, double seconds, int channels, int sampleRate) {
    auto clip = make(std::move(name), SampleFormat::Int16, channels, sampleRate, 0);
    // Rounds to the nearest frame and turns a negative length into 0; half a second at 44100 gives
    // 22050 frames.
    clip->frameCount_ = std::max<int64_t>(0, std::llround(seconds * clip->sampleRate_));
    return clip;
}

}  // namespace platform
