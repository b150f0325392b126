#include "menus/ClickSound.h"

#include "audio/Sound.h"
#include "common/EditorReference.h"

namespace menus {

namespace {

// The effect index of the click in every scene's sound player.
constexpr int kClickEffect = 2;

}  // namespace

void playClickSound(const char* owner) {
    if (auto* sound = game::require(Sound::instance, owner, "Sound.instance"))
        sound->PlaySound(kClickEffect);
}

}  // namespace menus
