// The sound-effect player of a scene: one audio source and the effects by index. Other behaviours
// play an effect through the class-wide `instance` (0 the stroke, 1 and 3 the cup, 2 the click).
// Effects share the one source, so a new effect cuts off the one that plays.
//
// The same behaviour carries the handlers of the menu's exit and instructions popups: while a
// popup is open the three menu parts are hidden.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class Sound : public platform::Behaviour {
  public:
    // The sound player of the running scene, from its first frame on; replaced by each new
    // scene's player.
    static inline std::shared_ptr<Sound> instance;

    std::vector<platform::AudioClipHandle> audioclip;           // the effects by index
    platform::Ref<platform::AudioSource> audiosound;            // plays every effect, one at a time
    platform::Ref<platform::AnimationController> InstructAnim;  // the instructions popup
    platform::Ref<platform::SceneObject> part_1;  // menu parts hidden while a popup is open
    platform::Ref<platform::SceneObject> part_2;
    platform::Ref<platform::SceneObject> part_3;
    platform::Ref<platform::AnimationController> exitanim;  // the exit popup

    // Publishes this player and takes the audio source on its own scene object.
    void start() override;

    // Puts effect `clip` on the source and plays it from the start, cutting off the one that
    // plays; an index outside `audioclip` is ignored.
    void PlaySound(int clip);
    // Puts effect `clip` on the source and stops it; an index outside `audioclip` is ignored.
    void StopSound(int clip);

    // The exit popup: open it (with the click), quit, or close it again (with an advert offer).
    void Exit();
    void Yes();
    void No();
    // The instructions popup: open it, close it again (with an advert offer).
    void Instruction();
    void CloseInstruct();

  private:
    // The effect of index `clip` on the source, or null when the index or the source is missing.
    platform::AudioSource* sourceWith(int clip);
    void setPartsActive(bool active);
};
