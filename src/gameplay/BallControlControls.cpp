// The controls around the play of a hole: the end of the hole's opening, the help panel shown
// once per installation, the instructions panel, pause and continue, and the three ways out of a
// hole (retry, next hole, home). Scene loads requested here take effect after the frame, so the
// steps after a request still run.
#include "ads/QuorbixSdk.h"
#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "common/EditorReference.h"
#include "common/SetupChoice.h"
#include "common/StoreKeys.h"
#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/scenes/SceneManager.h"

using platform::log;
using platform::toText;

namespace {

constexpr const char* kOwner = "BallControl";

void reloadActiveScene() {
    auto& scenes = platform::engine()->scenes();
    scenes.loadScene(scenes.activeSceneName());
}

}  // namespace

platform::Routine BallControl::Delay_Hole() {
    co_await platform::WaitSeconds{4};
    ishole = true;
    fire(holeanim, "isholeclose", "holeanim");
    setActive(btngolf, true, "btngolf");
    setActive(forceBtn, true, "forceBtn");
    setActive(healthbar_obj, true, "healthbar_obj");
    startRoutine(DelayHelp());
}

platform::Routine BallControl::DelayHelp() {
    co_await platform::WaitSeconds{1};
    if (store::helpSeen()) co_return;
    store::markHelpSeen();
    fire(Helpanim, "ishelp", "Helpanim");
}

void BallControl::CloseHelp() {
    fire(Helpanim, "ishelpclose", "Helpanim");
}

void BallControl::CloseInstruct() {
    fire(InstAnim, "isinstrctclose", "InstAnim");
    instructionsOpen_ = false;
    isinstrctn = true;
    if (auto* controller = game::require(instance, kOwner, "BallControl.instance"))
        log("isinstrctClose " + toText(controller->isinstrctn));
    QuorbixSdk::offerAdvert(kOwner);
}

void BallControl::Pause() {
    // Not during the opening, nor while the shot button is held.
    if (!ishole || ispointer) return;
    platform::engine()->clock().setTimeScale(0);
    setActive(pauseWindow, true, "pauseWindow");
    playClickSound();
}

void BallControl::Continue() {
    platform::engine()->clock().setTimeScale(1);
    setActive(pauseWindow, false, "pauseWindow");
    playClickSound();
}

void BallControl::Retry() {
    platform::engine()->clock().setTimeScale(1);
    // The stored hole number is unchanged, so the same hole is built again.
    reloadActiveScene();
    playClickSound();
    QuorbixSdk::offerAdvert(kOwner);
}

void BallControl::Home() {
    platform::engine()->clock().setTimeScale(1);
    platform::engine()->scenes().loadScene("Home");
    playClickSound();
    // The music object survives the load; this controller paused it at creation.
    if (auto* music =
            game::require(BGSoundScript::bginstance, kOwner, "BGSoundScript.bginstance")) {
        if (auto* source = game::require(music->audio_source, kOwner, "BGSoundScript.audio_source"))
            source->play();
    }
    QuorbixSdk::offerAdvert(kOwner);
}

void BallControl::Next() {
    auto& engine = *platform::engine();
    engine.clock().setTimeScale(1);
    isNext = true;

    // The setup menu's hole counter; a hole started without passing the menu (a course scene
    // loaded directly) advances from the stored hole number instead.
    int advanced = 0;
    if (auto* menu = game::require(game::CourseChoice::published, kOwner, "HomeButns.instance")) {
        advanced = ++menu->next_int;
    } else {
        advanced = store::holeNumber() + 1;
    }
    store::setHoleNumber(advanced);
    log("isnext " + toText(advanced));

    reloadActiveScene();
    if (advanced == kHolesPerCourse) {
        // The tenth hole was the last: the later request replaces the reload.
        log("Level10");
        engine.scenes().loadScene("Home");
    }
    QuorbixSdk::offerAdvert(kOwner);
}

void BallControl::playClickSound() {
    if (auto* sound = game::require(Sound::instance, kOwner, "Sound.instance")) sound->PlaySound(2);
}
