/*
 * Handlers that ask the store whether a round can be resumed, show the matching play controls, and
 * on a press load a scene, set the clock running and play a click.
 */
#include "menus/levle_page.h"

#include <string>

#include "ads/QuorbixSdk.h"
#include "common/StoreKeys.h"
#include "menus/ClickSound.h"
#include "menus/HomeButns.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* kOwner = "levle_page";

}  // namespace

bool levle_page::roundInProgress() {
    const int hole = store::holeNumber();
    // The stored number counts from 0, so 0, the first hole, leaves nothing to resume, while 1
    // does if inCourse accepts it.
    return hole > 0 && store::inCourse(hole);
}

void levle_page::start() {
    const bool resumable = roundInProgress();
    if (auto* alone = newRound.get()) alone->setActive(!resumable);
    if (auto* pair = resumeRound.get()) pair->setActive(resumable);
}

void levle_page::SceneChange(int scene) {
    auto& engine = *platform::engine();
    engine.scenes().loadScene(scene);
    store::setSceneIndex(scene);
    engine.clock().setTimeScale(1);
    menus::playClickSound(kOwner);
    if (scene == 1) QuorbixSdk::offerAdvert(kOwner);
}

void levle_page::MoreGames() {}

void levle_page::Continue() {
    if (!roundInProgress()) return;
    auto& engine = *platform::engine();
    const int hole = store::holeNumber();
    // The setup menu of this run, if any, counts the holes; it goes on from the stored one.
    if (HomeButns::instance) HomeButns::instance->next_int = hole;
    // Any course other than HighMeadows falls to "Mode1"; a stored hole of 3 is logged as hole 4.
    const char* course = store::course() == store::Course::HighMeadows ? "Mode2" : "Mode1";
    platform::log(std::string("Continue ") + course + " hole " + std::to_string(hole + 1));
    engine.scenes().loadScene(course);
    engine.clock().setTimeScale(1);
    menus::playClickSound(kOwner);
}
