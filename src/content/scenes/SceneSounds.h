// The scenes' sounds and the two services every interactive scene holds: the sound-effect player
// and the back key. The clips are synthesised once, on first use, and shared by every scene and
// engine after that (clips are read-only), so reloading a scene costs no synthesis.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

class Sound;

namespace content {

// The effects by the index every caller plays them with: 0 the stroke, 1 the ball dropping into
// the cup, 2 the click, 3 the small fanfare after the cup.
const std::vector<platform::AudioClipHandle>& effectClips();
// The menu's background music, a seamless loop.
const platform::AudioClipHandle& musicClip();

struct RainClips {
    platform::AudioClipHandle light;
    platform::AudioClipHandle medium;
    platform::AudioClipHandle heavy;
    platform::AudioClipHandle wind;
};
const RainClips& rainClips();

// The scene's sound player: the object "Sound" with its audio source and the effects above.
Sound& buildSoundPlayer(platform::Engine& engine);
// The back key's object "Escape".
void buildBackKey(platform::Engine& engine);

}  // namespace content
