/*
 * Saves the time scale and the sound's pause when the screen turns upright and puts them back when
 * it turns sideways, acting only on frames where the answer changes.
 */
#include "menus/PortraitScreen.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Screen.h"

bool PortraitScreen::portrait() {
    return platform::Screen::height() > platform::Screen::width();
}

void PortraitScreen::beginFrame() {
    platform::Engine* engine = platform::Engine::current();
    if (!engine) return;
    const bool upright = portrait();
    if (upright && !cover_ && build_) {
        platform::SceneObject& made = build_(*engine);
        engine->keepAcrossLoads(made);
        cover_ = made;
    }
    if (auto* cover = cover_.get()) cover->setActive(upright);
    // Without this return a second upright frame would hold the 0 set below, and turning back
    // would restore a stopped clock.
    if (upright == covering_) return;
    covering_ = upright;
    auto& clock = engine->clock();
    if (upright) {
        heldTimeScale_ = clock.timeScale();
        heldSoundPause_ = platform::AudioListener::paused();
        clock.setTimeScale(0);
        platform::AudioListener::setPaused(true);
    } else {
        clock.setTimeScale(heldTimeScale_);
        platform::AudioListener::setPaused(heldSoundPause_);
    }
}
