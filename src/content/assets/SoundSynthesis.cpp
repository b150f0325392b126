// Building blocks of the procedural sounds (see SoundSynthesis.h).
#include "content/assets/SoundSynthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::sound {

int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

NoiseSource::NoiseSource(uint64_t seed) {
    // splitmix64 spreads the seed over all bits; xorshift needs a non-zero state.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Setting the lowest bit guarantees the non-zero state, whatever the mixing gives. The same
    // seed therefore repeats the same noise.
    state_ = (z ^ (z >> 31)) | 1u;
}

// Each shift-and-xor step is reversible, so a non-zero state can never turn into zero, where the
// generator would stick.
uint64_t NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
}

float NoiseSource::uniform() {
    // The top 24 bits: every value is exact in a float and below 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

namespace {

constexpr int kSineTableSize = 4096;
// SineOscillator indexes the table with the top 12 bits of its 32-bit phase.
static_assert(kSineTableSize == 1 << 12);

// Built once, on the first call, and kept until the program ends, so oscillators may hold a bare
// pointer to it. The extra last entry closes the cycle, so reading one past the last of the 4096
// slots stays inside the array.
const std::array<float, kSineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i)
            values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        return values;
    }();
    return table;
}

}  // namespace

SineOscillator::SineOscillator(double frequency)
    : table_(sineTable().data()), step_(static_cast<uint32_t>(std::llround(stepFor(frequency)))) {}

// One cycle is 2^32 phase units, so a 32-bit phase wraps by itself at the end of each cycle. A
// quarter of the sample rate gives a step of 2^30, four samples a cycle.
double SineOscillator::stepFor(double frequency) {
    return frequency * (4294967296.0 / kSampleRate);
}

// Equal temperament from A at 440 Hz: note 69 gives 440, note 81 gives 880 and note 60 about
// 261.6.
double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Dividing everything by a0 here lets process() leave that term out for every sample.
Biquad Biquad::make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad filter;
    filter.b0_ = b0 / a0;
    filter.b1_ = b1 / a0;
    filter.b2_ = b2 / a0;
    filter.a1_ = a1 / a0;
    filter.a2_ = a2 / a0;
    return filter;
}

// The b terms and the a terms both sum to 2 - 2 cos w, so a constant input passes at gain 1. q
// must not be zero; a larger q gives a sharper peak near the cutoff.
Biquad Biquad::lowPass(double frequency, double q) {
    const double w = 2.0 * std::numbers::pi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cosw = std::cos(w);
    return make((1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

// Here the b terms sum to zero, so a constant offset is removed.
Biquad Biquad::highPass(double frequency, double q) {
    const double w = 2.0 * std::numbers::pi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cosw = std::cos(w);
    return make((1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

Biquad Biquad::bandPass(double frequency, double q) {
    const double w = 2.0 * std::numbers::pi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    return make(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

// Copies the coefficients but not the past inputs and outputs, so a filter can be swept while it
// runs without its memory being reset.
void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

// The older sample of each pair is shifted before the newer one is overwritten. Swapping those
// lines would lose a step of history.
float Biquad::process(float input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
}

void addPing(std::vector<float>& buffer, int start, const Ping& ping, bool wrap) {
    const int size = static_cast<int>(buffer.size());
    if (size == 0) return;
    // exp(-t / decay) falls below 1/1000 (-60 dB) after 6.9 decay times.
    const int length = samplesIn(ping.decay * 6.9);
    // At least one sample of attack avoids a division by zero; even then the first sample is
    // silent, since the rise starts from 0.
    const float attackRate = 1.0f / static_cast<float>(std::max(samplesIn(ping.attack), 1));
    // The envelope and the glide as running products: one multiplication a sample, no exp. The
    // phase step moves from the start frequency's towards the glide target's.
    const float fall = static_cast<float>(std::exp(-1.0 / (ping.decay * kSampleRate)));
    const float targetStep =
        static_cast<float>(SineOscillator::stepFor(ping.frequency * ping.glide));
    // The pitch offset shrinks at the same rate as the envelope. With frequency 400 and glide 0.5
    // the pitch heads for 200 and is near 274 after one decay time; a glide of 1 makes the offset
    // 0 and the pitch steady.
    float stepOffset = static_cast<float>(SineOscillator::stepFor(ping.frequency)) - targetStep;
    float envelope = ping.amplitude;
    SineOscillator oscillator(0);
    // The ping's samples in at most two runs: up to the buffer's end, and wrapped to its start.
    int done = 0;
    // With size 10, start 7 and length 8, the first run adds 3 samples and the wrapped one the
    // other 5. A start at or past the end gives no run and adds nothing, even when wrapping.
    for (int runStart = start; done < length; runStart = 0) {
        const int runLength = std::min(length - done, size - std::max(runStart, 0));
        for (int i = 0; i < runLength; ++i, ++done) {
            if (runStart + i >= 0) {
                const float rise = std::min(static_cast<float>(done) * attackRate, 1.0f);
                buffer[runStart + i] += envelope * rise * oscillator.sine();
            }
            // Advancing stays outside the test above, so samples before the buffer's start are
            // skipped without shifting the phase, pitch or envelope of those that follow.
            oscillator.advance(static_cast<uint32_t>(targetStep + stepOffset));
            stepOffset *= fall;
            envelope *= fall;
        }
        if (!wrap || runLength <= 0) break;
    }
}

void addTone(std::vector<float>& buffer, int start, const Ping& tone,
             std::span<const Partial> partials, bool wrap) {
    // Attack and glide carry over unchanged, so the partials keep their frequency ratios while
    // gliding. A decayScale below 1 makes a partial die sooner: decay 0.6 scaled by 0.6 lasts
    // 0.36.
    for (const Partial& partial : partials) {
        Ping ping = tone;
        ping.frequency = tone.frequency * partial.multiple;
        ping.amplitude = tone.amplitude * partial.amplitude;
        ping.decay = tone.decay * partial.decayScale;
        addPing(buffer, start, ping, wrap);
    }
}

// The filter is a copy, so each burst starts from the state passed in, while the noise source is
// shared and moves on, giving successive bursts different noise.
void addNoiseBurst(std::vector<float>& buffer, int start, double decay, float amplitude,
                   Biquad filter, NoiseSource& noise) {
    const int end = std::min(static_cast<int>(buffer.size()), start + samplesIn(decay * 6.9));
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    double envelope = amplitude;
    for (int i = std::max(start, 0); i < end; ++i) {
        buffer[i] += filter.process(static_cast<float>(envelope) * noise.bipolar());
        envelope *= fall;
    }
}

// A fade of 4 samples scales the edge by 0, 0.25, 0.5 and 0.75, so the outermost sample becomes
// silent. A count of 0 skips its loop and so never divides by zero.
void fadeEdges(std::vector<float>& buffer, int fadeInSamples, int fadeOutSamples) {
    const int size = static_cast<int>(buffer.size());
    for (int i = 0; i < std::min(fadeInSamples, size); ++i)
        buffer[i] *= static_cast<float>(i) / fadeInSamples;
    for (int i = 0; i < std::min(fadeOutSamples, size); ++i)
        buffer[size - 1 - i] *= static_cast<float>(i) / fadeOutSamples;
}

void foldLoop(std::vector<float>& buffer, int length, int crossfade) {
    // Keeps the reads below inside the tail: 130 samples folded to 100 allow a crossfade of at
    // most 30.
    crossfade = std::min(crossfade, static_cast<int>(buffer.size()) - length);
    for (int i = 0; i < crossfade; ++i) {
        // At i = 0 the head is all tail, which continues the last sample of the loop.
        const double angle = 0.5 * std::numbers::pi * i / crossfade;
        // The squares of the two weights add up to 1, which holds the loudness steady when head
        // and tail are unrelated, as with noise.
        buffer[i] =
            static_cast<float>(buffer[i] * std::sin(angle) + buffer[length + i] * std::cos(angle));
    }
    buffer.resize(length);
}

void normalisePeak(std::vector<float>& buffer, float peak) {
    float largest = 0.0f;
    for (float sample : buffer)
        largest = std::max(largest, std::fabs(sample));
    // Silence has no peak to scale by and is left as it is.
    if (largest <= 0.0f) return;
    const float factor = peak / largest;
    for (float& sample : buffer)
        sample *= factor;
}

void normaliseLevel(std::vector<float>& buffer, float rms, float peakLimit) {
    double sum = 0.0;
    float largest = 0.0f;
    for (float sample : buffer) {
        sum += static_cast<double>(sample) * sample;
        largest = std::max(largest, std::fabs(sample));
    }
    if (buffer.empty() || sum <= 0.0) return;
    const double current = std::sqrt(sum / static_cast<double>(buffer.size()));
    // The smaller factor wins, so the peak limit comes before the level. Raising rms 0.1 to 0.2
    // asks for 2, but a peak of 0.5 under a limit of 0.8 allows only 1.6.
    const float factor = std::min(static_cast<float>(rms / current), peakLimit / largest);
    for (float& sample : buffer)
        sample *= factor;
}

platform::AudioClipHandle makeClip(std::string name, const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Rounded half away from zero, without the library call (this runs for every sample).
        const float scaled = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
        // The cast drops the fraction, so adding a half first rounds. Full scale gives 32767.5,
        // which still fits as 32767.
        pcm[i] = static_cast<int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
    }
    return platform::AudioClip::fromInt16(std::move(name), std::move(pcm), 1, kSampleRate);
}

}  // namespace content::sound
