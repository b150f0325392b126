// The background music: four bars at 96 beats a minute (10 s), Cmaj7 - Am7 - Fmaj7 - G, as a soft
// pad with a plucked bass and a mallet melody with an echo. Every note is mixed with
// wrap-around, so the pad's release and the echo at the end ring on into the start of the loop
// and the loop joins without a seam.
#include <array>

#include "content/assets/SoundSynthesis.h"
#include "content/assets/Sounds.h"

namespace content {

namespace {

using sound::samplesIn;

constexpr double kBeat = 60.0 / 96.0;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;

struct Chord {
    std::array<int, 4> pad;  // MIDI notes
    int bass;
};

constexpr std::array<Chord, kBars> kChords{{
    {{60, 64, 67, 71}, 48},  // Cmaj7
    {{57, 60, 64, 67}, 45},  // Am7
    {{53, 57, 60, 64}, 41},  // Fmaj7
    {{55, 59, 62, 67}, 43},  // G
}};

struct MelodyNote {
    double beat;  // from the start of the loop
    int note;
};

constexpr std::array<MelodyNote, 21> kMelody{{
    {0, 76},  {1, 79},  {1.5, 81}, {2, 79},  {3, 76},                 // over C
    {4, 72},  {5, 76},  {5.5, 74}, {6, 72},  {7.5, 69},               // over Am
    {8, 72},  {9, 77},  {9.5, 81}, {10, 79}, {11, 77},   {11.5, 76},  // over F
    {12, 74}, {13, 79}, {14, 77},  {15, 74}, {15.5, 71},              // over G
}};

// The smooth 0..1 step t^2 (3 - 2t) of t in 0..1.
float smoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// A sustained pad voice: a smooth swell in, a hold, and a smooth fade out after the chord's end;
// a gentle fundamental with a little of the second and third harmonic.
void addPadVoice(std::vector<float>& buffer, int start, int length, double frequency,
                 float amplitude) {
    const int size = static_cast<int>(buffer.size());
    const int attack = samplesIn(0.4);
    const int release = samplesIn(0.9);
    sound::SineOscillator oscillator(frequency);
    for (int i = 0; i < length + release; ++i) {
        float envelope = 1.0f;
        if (i < attack)
            envelope = smoothStep(static_cast<float>(i) / attack);
        else if (i >= length)
            envelope = 1.0f - smoothStep(static_cast<float>(i - length) / release);
        // The harmonics from the fundamental's sine and cosine: sin 2x = 2 sin x cos x,
        // sin 3x = 3 sin x - 4 sin^3 x.
        const float s = oscillator.sine();
        const float c = oscillator.cosine();
        const float tone = s + 0.18f * (2.0f * s * c) + 0.06f * (3.0f * s - 4.0f * s * s * s);
        buffer[(start + i) % size] += amplitude * envelope * tone;
        oscillator.advance();
    }
}

}  // namespace

platform::AudioClipHandle makeMusicLoop() {
    const int barLength = samplesIn(kBeat * kBeatsPerBar);
    std::vector<float> buffer(static_cast<size_t>(barLength) * kBars);

    static constexpr std::array<sound::Partial, 2> kBass{{
        {.multiple = 1, .amplitude = 1.0f, .decayScale = 1.0},
        {.multiple = 2, .amplitude = 0.3f, .decayScale = 0.6},
    }};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        for (int note : chord.pad)
            addPadVoice(buffer, bar * barLength, barLength, sound::noteFrequency(note), 0.12f);
        for (int beat : {0, 2})
            addTone(buffer, bar * barLength + samplesIn(beat * kBeat),
                    {.frequency = sound::noteFrequency(chord.bass),
                     .decay = 0.6,
                     .amplitude = 0.35f,
                     .attack = 0.01},
                    kBass, true);
    }

    // A soft mallet: the fundamental with a faint second and fourth partial that fade quickly.
    static constexpr std::array<sound::Partial, 3> kMallet{{
        {.multiple = 1, .amplitude = 1.0f, .decayScale = 1.0},
        {.multiple = 2, .amplitude = 0.2f, .decayScale = 0.5},
        {.multiple = 4, .amplitude = 0.05f, .decayScale = 0.25},
    }};
    std::vector<float> melody(buffer.size());
    for (const MelodyNote& note : kMelody)
        addTone(melody, samplesIn(note.beat * kBeat),
                {.frequency = sound::noteFrequency(note.note),
                 .decay = 0.4,
                 .amplitude = 0.4f,
                 .attack = 0.008},
                kMallet, true);
    // The melody, and its echo three quarters of a beat later (wrapping round the loop).
    const size_t size = buffer.size();
    const size_t echoDelay = static_cast<size_t>(samplesIn(0.75 * kBeat));
    for (size_t i = 0; i < size; ++i)
        buffer[i] += melody[i] + 0.35f * melody[(i + size - echoDelay) % size];
    sound::normalisePeak(buffer, 0.35f);
    return sound::makeClip("music", buffer);
}

}  // namespace content
