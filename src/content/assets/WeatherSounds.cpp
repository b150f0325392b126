// The weather loops: rain in three strengths and the wind. Both start from noise that is made
// a little longer than the loop and folded (its tail crossfaded into its head, so the first
// sample continues the last); slow swells use whole cycles per loop, and the rain's droplets
// are mixed with wrap-around, so nothing jumps at the loop point.
#include <cmath>
#include <numbers>

#include "content/assets/SoundSynthesis.h"
#include "content/assets/Sounds.h"

namespace content {

namespace {

using sound::Biquad;
using sound::NoiseSource;
using sound::samplesIn;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct RainSettings {
    const char* name;
    uint64_t seed;
    double dropsPerSecond;
    float hissLevel;     // the steady "shhh" of the rain on the ground
    double hissLowCut;   // Hz
    double hissHighCut;  // Hz
    float rumbleLevel;   // low noise of a downpour
    float dropLevel;     // loudness of the single droplets
    float rms;           // the loop's final level
};

RainSettings rainSettings(RainStrength strength) {
    switch (strength) {
        case RainStrength::Light:
            return {"rain_light", 0x7a11, 24, 0.3f, 900, 4500, 0.0f, 0.6f, 0.05f};
        case RainStrength::Medium:
            return {"rain_medium", 0x7a12, 70, 0.7f, 600, 6000, 0.2f, 0.45f, 0.09f};
        case RainStrength::Heavy:
            break;
    }
    return {"rain_heavy", 0x7a13, 220, 1.0f, 400, 8000, 0.5f, 0.35f, 0.14f};
}

}  // namespace

platform::AudioClipHandle makeRainLoop(RainStrength strength) {
    const RainSettings settings = rainSettings(strength);
    const double seconds = 3.0;
    const int length = samplesIn(seconds);
    const int crossfade = samplesIn(0.2);
    std::vector<float> buffer(length + crossfade);
    NoiseSource noise(settings.seed);

    Biquad hissLow = Biquad::highPass(settings.hissLowCut);
    Biquad hissHigh = Biquad::lowPass(settings.hissHighCut);
    Biquad rumble = Biquad::lowPass(250);
    for (size_t i = 0; i < buffer.size(); ++i) {
        // Two slow swells a loop keep the hiss from sounding like a fan.
        const double t = static_cast<double>(i) / length;
        const float swell = static_cast<float>(1.0 + 0.15 * std::sin(kTwoPi * 2.0 * t));
        const float hiss = hissHigh.process(hissLow.process(noise.bipolar()));
        buffer[i] = swell * (settings.hissLevel * hiss +
                             settings.rumbleLevel * rumble.process(noise.bipolar()));
    }
    sound::foldLoop(buffer, length, crossfade);

    // Droplets: short pings that rise in pitch, as a drop hitting a surface does, at random
    // places; a few lower, duller ones for drops on leaves and ground.
    const int drops = static_cast<int>(settings.dropsPerSecond * seconds);
    for (int drop = 0; drop < drops; ++drop) {
        const int start = static_cast<int>(noise.uniform() * length);
        const float loudness = 0.15f + 0.85f * noise.uniform() * noise.uniform();
        const bool dull = noise.uniform() < 0.3f;
        const sound::Ping ping{.frequency = dull ? noise.range(500, 1200) : noise.range(1800, 5200),
                               .decay = noise.range(0.003f, 0.012f),
                               .amplitude = settings.dropLevel * loudness,
                               .glide = dull ? 1.1 : 1.6};
        sound::addPing(buffer, start, ping, true);
    }
    sound::normaliseLevel(buffer, settings.rms, 0.9f);
    return sound::makeClip(settings.name, buffer);
}

platform::AudioClipHandle makeWindLoop() {
    const int length = samplesIn(8.0);
    const int crossfade = samplesIn(0.5);
    std::vector<float> buffer(length + crossfade);
    NoiseSource noise(0x817d);

    Biquad body = Biquad::lowPass(400, 0.9);
    Biquad whistle = Biquad::bandPass(600, 8);
    constexpr int kRetuneInterval = 32;  // samples between filter updates
    float gust = 0.0f;
    for (size_t i = 0; i < buffer.size(); ++i) {
        if (i % kRetuneInterval == 0) {
            // The gust strength, 0..1, from two swells of whole cycles per loop.
            const double t = static_cast<double>(i) / length;
            gust = static_cast<float>(0.5 + 0.3 * std::sin(kTwoPi * t) +
                                      0.2 * std::sin(kTwoPi * 3.0 * t + 1.3));
            body.retune(Biquad::lowPass(220 + 650 * gust, 0.9));
            whistle.retune(Biquad::bandPass(380 + 500 * gust, 8));
        }
        const float source = noise.bipolar();
        const float loudness = 0.35f + 0.65f * gust * std::sqrt(gust);
        buffer[i] =
            loudness * (body.process(source) + 0.25f * gust * gust * whistle.process(source));
    }
    sound::foldLoop(buffer, length, crossfade);
    sound::normaliseLevel(buffer, 0.12f, 0.8f);
    return sound::makeClip("wind", buffer);
}

}  // namespace content
