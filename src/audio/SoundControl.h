// The sound on/off button: switches the whole game's sound (effects and music) through the global
// listener and records the choice in the store (store::setSoundOn). The stored
// value is not read back, so every launch starts with sound on; the button's image changes only
// when it is pressed.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class SoundControl : public platform::Behaviour {
  public:
    bool muted = false;  // set before the first frame and whenever sound is turned on; unread
    platform::Ref<platform::Image> soundImg;  // the button's image
    platform::SpriteHandle On;                // shown while sound is on
    platform::SpriteHandle Off;               // shown while sound is off

    // Read/write access to `soundImg`.
    platform::Ref<platform::Image>& Image1() { return soundImg; }

    void start() override;

    // Bound to the sound button: at listener volume exactly 0 turns sound on, at exactly 1 turns
    // it off; any other volume leaves everything as it is.
    void TurnSound();
};
