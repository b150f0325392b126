// Building blocks of the procedural sounds: a seeded noise source that gives the same sequence on
// every platform, a table sine, biquad filters, decaying "pings", loop folding and the conversion
// of a float buffer (-1..1) into a 16-bit mono clip. Times are in seconds, frequencies in hertz,
// buffer positions in samples at kSampleRate.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content::sound {

inline constexpr int kSampleRate = 22050;

// Whole samples in a duration, rounded.
int samplesIn(double seconds);

// A 64-bit xorshift generator (seeded through splitmix64, so that nearby seeds give unrelated
// sequences). Not std::uniform_*_distribution: those differ between standard libraries.
class NoiseSource {
  public:
    explicit NoiseSource(uint64_t seed);
    uint64_t next();
    // In [0, 1).
    float uniform();
    // In [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    // In [min, max).
    float range(float min, float max) { return min + (max - min) * uniform(); }

  private:
    uint64_t state_;
};

// A sine oscillator: the phase counts 1/2^32 of a cycle, so that it wraps by itself, and the
// value comes from a 4096-entry table with linear interpolation (exact enough for audio, and
// cheaper than a library sine per sample).
class SineOscillator {
  public:
    explicit SineOscillator(double frequency);

    // The phase step of a frequency.
    static double stepFor(double frequency);
    void advance() { phase_ += step_; }
    void advance(uint32_t step) { phase_ += step; }

    float sine() const { return lookup(phase_); }
    float cosine() const { return lookup(phase_ + 0x40000000u); }

  private:
    float lookup(uint32_t phase) const {
        const uint32_t entry = phase >> 20;  // the top 12 bits pick the entry
        const float fraction = static_cast<float>(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
        return table_[entry] + (table_[entry + 1] - table_[entry]) * fraction;
    }

    const float* table_;
    uint32_t phase_ = 0;
    uint32_t step_;
};

// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
double noteFrequency(int midiNote);

// A second-order filter (the audio-cookbook formulas), direct form I.
class Biquad {
  public:
    static Biquad lowPass(double frequency, double q = 0.7071);
    static Biquad highPass(double frequency, double q = 0.7071);
    // Unity gain at the centre frequency.
    static Biquad bandPass(double frequency, double q);
    // New coefficients, the running state kept (for swept filters).
    void retune(const Biquad& other);
    float process(float input);

  private:
    // The cookbook's six coefficients, normalised by a0.
    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A pitched, exponentially decaying partial: amplitude * exp(-t / decay) * sin(2 pi f t), with a
// short linear attack so that it starts without a click, cut off once it has decayed by 60 dB.
// The pitch moves from `frequency` towards frequency * glide with the envelope's time constant
// (glide 1: a steady pitch).
struct Ping {
    double frequency = 1000;
    double decay = 0.05;
    float amplitude = 1;
    double attack = 0.0005;
    double glide = 1;
};

// Adds a ping that starts at sample `start`. With `wrap` the samples past the end continue at the
// start of the buffer (for loops); otherwise they are dropped.
void addPing(std::vector<float>& buffer, int start, const Ping& ping, bool wrap = false);

// One partial of a tone: its frequency as a multiple of the tone's, its level, and its decay
// time as a multiple of the tone's (higher partials die away sooner in struck sounds).
struct Partial {
    double multiple = 1;
    float amplitude = 1;
    double decayScale = 1;
};

// A struck tone: one ping per partial, all starting at `start`.
void addTone(std::vector<float>& buffer, int start, const Ping& tone,
             std::span<const Partial> partials, bool wrap = false);

// Adds white noise, band-limited by `filter`, under the envelope exp(-t / decay) from `start`.
void addNoiseBurst(std::vector<float>& buffer, int start, double decay, float amplitude,
                   Biquad filter, NoiseSource& noise);

// Multiplies the first and last samples by linear ramps of the given lengths.
void fadeEdges(std::vector<float>& buffer, int fadeInSamples, int fadeOutSamples);

// Makes a buffer of `length + crossfade` samples loop seamlessly as `length` samples: the extra
// tail is blended into the head with an equal-power crossfade, so that the first sample continues
// the last one. The buffer is shrunk to `length`.
void foldLoop(std::vector<float>& buffer, int length, int crossfade);

// Scales the buffer so that its largest absolute sample is `peak`.
void normalisePeak(std::vector<float>& buffer, float peak);
// Scales the buffer to the given root-mean-square level, then down further if that would put a
// sample above `peakLimit`.
void normaliseLevel(std::vector<float>& buffer, float rms, float peakLimit);

// A mono 16-bit clip at kSampleRate; samples are clamped to -1..1.
platform::AudioClipHandle makeClip(std::string name, const std::vector<float>& samples);

}  // namespace content::sound
