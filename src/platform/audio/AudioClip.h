// An audio clip: a named, read-only block of PCM sound, 16-bit integer or 32-bit float samples,
// interleaved by channel. A silent clip has a length but no sample data (content that has no
// sound yet, tests); backends play silence for it. A sound device keeps its own copy of a clip
// it plays for as long as the clip lives, so once the copy is made the clip's own samples are
// let go: it keeps its length and that it has sound, and plays on that device only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
  public:
    // Channel counts and sample rates below 1 are taken as 1; a trailing partial frame (fewer
    // samples than channels) is dropped.
    static std::shared_ptr<const AudioClip> fromInt16(std::string name,
                                                      std::vector<int16_t> samples, int channels,
                                                      int sampleRate);
    static std::shared_ptr<const AudioClip> fromFloat(std::string name, std::vector<float> samples,
                                                      int channels, int sampleRate);
    static std::shared_ptr<const AudioClip> silent(std::string name, double seconds,
                                                   int channels = 1, int sampleRate = 44100);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Sample frames (one sample per channel) and the length in seconds they make.
    int64_t frameCount() const { return frameCount_; }
    double length() const { return static_cast<double>(frameCount_) / sampleRate_; }

    SampleFormat format() const { return format_; }
    bool hasSamples() const { return hasSamples_; }
    // Empty once a device has taken its copy.
    std::span<const int16_t> int16Samples() const { return int16Samples_; }
    std::span<const float> floatSamples() const { return floatSamples_; }
    // Gives the samples' memory back, for a device that holds its own copy now. Clips are made
    // mutable and handed out read-only, and this is the one change their maker allows.
    void releaseSamples();
    // The memory the samples take, which a released clip has given back.
    size_t sampleBytes() const {
        return int16Samples_.capacity() * sizeof(int16_t) +
               floatSamples_.capacity() * sizeof(float);
    }

  private:
    AudioClip(std::string name, SampleFormat format, int channels, int sampleRate);
    // A clip of as many whole frames as sampleCount samples make, its data not yet filled in.
    static std::shared_ptr<AudioClip> make(std::string name, SampleFormat format, int channels,
                                           int sampleRate, size_t sampleCount);

    std::string name_;
    SampleFormat format_;
    int channels_;
    int sampleRate_;
    int64_t frameCount_ = 0;
    bool hasSamples_ = false;
    std::vector<int16_t> int16Samples_;
    std::vector<float> floatSamples_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace platform
