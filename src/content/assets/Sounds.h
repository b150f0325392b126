// The game's sounds, synthesised at start-up: nothing is loaded from files. Every clip is mono,
// 16-bit, at 22050 Hz, and the same on every build (fixed seeds, no library random
// distributions). The loops (music, rain, wind) join their last sample to their first without a
// step, so a looping source plays them without a click.
//
// Each call synthesises its clip anew (a few milliseconds); keep the handle rather than calling
// again.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The golf stroke: a short percussive "tock", a noise burst over a pitched click (0.25 s).
platform::AudioClipHandle makeStrokeSound();
// The button click (0.05 s).
platform::AudioClipHandle makeClickSound();
// The ball dropping into the cup: a rattle of a few decaying clicks (0.5 s).
platform::AudioClipHandle makeCupSound();
// The small fanfare after the cup: a rising arpeggio that ends on a chord (1.5 s).
platform::AudioClipHandle makeCheerSound();
// The background music: a gentle 10 s loop of four chords with a soft melody, kept quiet.
platform::AudioClipHandle makeMusicLoop();

enum class RainStrength { Light, Medium, Heavy };
// Rain: filtered noise with droplets, a 3 s loop; heavier rain is louder and denser.
platform::AudioClipHandle makeRainLoop(RainStrength strength);
// Wind: low-passed noise whose brightness and loudness swell slowly, an 8 s loop.
platform::AudioClipHandle makeWindLoop();

// Every clip above, in the order they are declared here.
std::vector<platform::AudioClipHandle> makeAllSounds();

}  // namespace content
