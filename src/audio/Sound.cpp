/*
 * Plays a scene's effects through one shared source and runs the exit and instructions popups.
 * PlaySound and StopSound both go through sourceWith, which checks the index and swaps the clip
 * first. The popup handlers pair an animation trigger with setPartsActive, and both closing
 * handlers end with the advert offer.
 */
#include "audio/Sound.h"

#include "ads/QuorbixSdk.h"
#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* kOwner = "Sound";
// The click of every button, as in every scene's effect list.
constexpr int kClickEffect = 2;

// A missing popup skips only the trigger; the caller's remaining steps still run.
void fire(const platform::Ref<platform::AnimationController>& popup, const char* field,
          const char* trigger) {
    if (auto* controller = game::require(popup, kOwner, field)) controller->setTrigger(trigger);
}

}  // namespace

void Sound::start() {
    instance = sharedAs<Sound>();
    audiosound = object().getComponent<platform::AudioSource>();
}

platform::AudioSource* Sound::sourceWith(int clip) {
    // Tested before the cast to size_t, which would turn -1 into a huge index; with three effects,
    // 0 to 2 pass.
    if (clip < 0 || clip >= static_cast<int>(audioclip.size())) return nullptr;
    auto* source = game::require(audiosound, kOwner, "audiosound");
    if (source) source->setClip(audioclip[static_cast<size_t>(clip)]);
    return source;
}

void Sound::PlaySound(int clip) {
    if (auto* source = sourceWith(clip)) source->play();
}

// The source is shared, so this ends whichever effect is playing, not only `clip`.
void Sound::StopSound(int clip) {
    if (auto* source = sourceWith(clip)) source->stop();
}

void Sound::setPartsActive(bool active) {
    for (auto [part, field] : {std::pair{&part_1, "part_1"}, std::pair{&part_2, "part_2"},
                               std::pair{&part_3, "part_3"}}) {
        // Each part is checked separately, so a missing one does not stop the others from
        // switching.
        if (auto* object = game::require(*part, kOwner, field)) object->setActive(active);
    }
}

void Sound::Exit() {
    fire(exitanim, "exitanim", "isexit");
    if (auto* player = game::require(instance, kOwner, "Sound.instance"))
        player->PlaySound(kClickEffect);
    setPartsActive(false);
}

void Sound::Yes() {
    platform::engine()->quit();
}

void Sound::No() {
    fire(exitanim, "exitanim", "isexitclose");
    setPartsActive(true);
    QuorbixSdk::offerAdvert(kOwner);
}

void Sound::Instruction() {
    fire(InstructAnim, "InstructAnim", "isinstrct");
    platform::log("isinstrct");
    setPartsActive(false);
}

void Sound::CloseInstruct() {
    fire(InstructAnim, "InstructAnim", "isinstrctclose");
    setPartsActive(true);
    QuorbixSdk::offerAdvert(kOwner);
}
