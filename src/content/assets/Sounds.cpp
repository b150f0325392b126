// The short effects: the stroke, the button click, the cup rattle and the cheer. Each is a few
// decaying partials and noise bursts mixed into a buffer, then faded at its end and brought to
// its level.
#include "content/assets/Sounds.h"

#include <array>

#include "content/assets/SoundSynthesis.h"

namespace content {

using sound::addNoiseBurst;
using sound::addPing;
using sound::addTone;
using sound::Biquad;
using sound::NoiseSource;
using sound::Partial;
using sound::Ping;
using sound::samplesIn;

// Half a millisecond: the attack stays sharp, but the first sample starts from silence.
const int kFadeIn = samplesIn(0.0005);

platform::AudioClipHandle makeStrokeSound() {
    std::vector<float> buffer(samplesIn(0.25));
    NoiseSource noise(0x5712'0c0e);
    // The club face: a bright click that drops in pitch, over the ball's hollow "tock" with a
    // slightly inharmonic second mode, and a low thump of the impact.
    addPing(buffer, 0, {.frequency = 2600, .decay = 0.010, .amplitude = 0.45f, .glide = 0.7});
    addPing(buffer, 0, {.frequency = 640, .decay = 0.045, .amplitude = 0.9f, .glide = 0.93});
    addPing(buffer, 0, {.frequency = 1370, .decay = 0.022, .amplitude = 0.35f});
    addPing(buffer, 0, {.frequency = 150, .decay = 0.030, .amplitude = 0.4f, .glide = 0.8});
    addNoiseBurst(buffer, 0, 0.008, 1.2f, Biquad::bandPass(3500, 0.8), noise);
    // The air the ball pushes away: a soft, longer hiss.
    addNoiseBurst(buffer, samplesIn(0.004), 0.05, 0.12f, Biquad::bandPass(1800, 0.6), noise);
    sound::fadeEdges(buffer, kFadeIn, samplesIn(0.02));
    sound::normalisePeak(buffer, 0.9f);
    return sound::makeClip("stroke", buffer);
}

platform::AudioClipHandle makeClickSound() {
    std::vector<float> buffer(samplesIn(0.05));
    NoiseSource noise(0xc11c);
    addPing(buffer, 0, {.frequency = 1900, .decay = 0.006, .amplitude = 0.8f, .glide = 0.9});
    addPing(buffer, 0, {.frequency = 3700, .decay = 0.003, .amplitude = 0.3f});
    addNoiseBurst(buffer, 0, 0.0015, 0.5f, Biquad::highPass(2500), noise);
    sound::fadeEdges(buffer, kFadeIn, samplesIn(0.005));
    sound::normalisePeak(buffer, 0.55f);
    return sound::makeClip("click", buffer);
}

platform::AudioClipHandle makeCupSound() {
    std::vector<float> buffer(samplesIn(0.5));
    NoiseSource noise(0xc0b);
    // The cup's wall rings at a few modes; each bounce of the ball strikes them again, softer
    // and sooner than the last, as a bouncing ball does.
    static constexpr std::array<Partial, 3> kCupModes{{
        {.multiple = 1.0, .amplitude = 1.0f, .decayScale = 1.0},
        {.multiple = 2.31, .amplitude = 0.6f, .decayScale = 0.6},
        {.multiple = 3.74, .amplitude = 0.35f, .decayScale = 0.35},
    }};
    double time = 0.0;
    double interval = 0.12;
    float strength = 1.0f;
    for (int bounce = 0; bounce < 8; ++bounce) {
        const int start = samplesIn(time);
        const double detune = 1.0 + noise.range(-0.03f, 0.03f);
        addTone(buffer, start, {.frequency = 1150 * detune, .decay = 0.05, .amplitude = strength},
                kCupModes);
        addNoiseBurst(buffer, start, 0.002, 0.6f * strength, Biquad::highPass(3000), noise);
        time += interval;
        interval *= 0.72;
        strength *= 0.7f;
    }
    // The first drop also hits the bottom of the cup: a hollow low knock.
    addPing(buffer, 0, {.frequency = 320, .decay = 0.06, .amplitude = 0.7f, .glide = 0.9});
    sound::fadeEdges(buffer, kFadeIn, samplesIn(0.03));
    sound::normalisePeak(buffer, 0.8f);
    return sound::makeClip("cup", buffer);
}

platform::AudioClipHandle makeCheerSound() {
    std::vector<float> buffer(samplesIn(1.5));
    // A bell-like voice: a strong fundamental with quicker upper harmonics.
    static constexpr std::array<Partial, 3> kBell{{
        {.multiple = 1.0, .amplitude = 1.0f, .decayScale = 1.0},
        {.multiple = 2.0, .amplitude = 0.35f, .decayScale = 0.6},
        {.multiple = 3.0, .amplitude = 0.12f, .decayScale = 0.4},
    }};
    const auto note = [&](double time, int midiNote, double decay, float amplitude) {
        addTone(buffer, samplesIn(time),
                {.frequency = sound::noteFrequency(midiNote),
                 .decay = decay,
                 .amplitude = amplitude,
                 .attack = 0.004},
                kBell);
    };
    // C5 E5 G5 C6 rising, then the whole chord, with two high sparkles on top.
    constexpr std::array<int, 4> kArpeggio{72, 76, 79, 84};
    for (size_t i = 0; i < kArpeggio.size(); ++i)
        note(0.11 * i, kArpeggio[i], 0.25, 0.7f);
    for (int chordNote : kArpeggio)
        note(0.48, chordNote, 0.45, 0.4f);
    note(0.62, 88, 0.3, 0.25f);
    note(0.74, 91, 0.3, 0.2f);
    sound::fadeEdges(buffer, kFadeIn, samplesIn(0.25));
    sound::normalisePeak(buffer, 0.7f);
    return sound::makeClip("cheer", buffer);
}

std::vector<platform::AudioClipHandle> makeAllSounds() {
    return {makeStrokeSound(),
            makeClickSound(),
            makeCupSound(),
            makeCheerSound(),
            makeMusicLoop(),
            makeRainLoop(RainStrength::Light),
            makeRainLoop(RainStrength::Medium),
            makeRainLoop(RainStrength::Heavy),
            makeWindLoop()};
}

}  // namespace content
