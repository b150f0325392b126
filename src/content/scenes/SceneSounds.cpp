/*
 * Keeps each group of clips in a function-local static and hands it out by const reference; the
 * sound player built here draws on the effects group.
 */
#include "content/scenes/SceneSounds.h"

#include "audio/Sound.h"
#include "content/assets/Sounds.h"
#include "menus/Escape.h"
#include "platform/audio/AudioSource.h"

namespace content {

const std::vector<platform::AudioClipHandle>& effectClips() {
    // Callers play by position, so a new effect belongs at the end.
    static const std::vector<platform::AudioClipHandle> clips{makeStrokeSound(), makeCupSound(),
                                                              makeClickSound(), makeCheerSound()};
    return clips;
}

const platform::AudioClipHandle& musicClip() {
    // Separate from the effects, so building a sound player does not synthesise the music.
    static const platform::AudioClipHandle clip = makeMusicLoop();
    return clip;
}

const RainClips& rainClips() {
    // Values fill the fields in declaration order; all share one type, so a swap would still
    // compile.
    static const RainClips clips{makeRainLoop(RainStrength::Light),
                                 makeRainLoop(RainStrength::Medium),
                                 makeRainLoop(RainStrength::Heavy), makeWindLoop()};
    return clips;
}

Sound& buildSoundPlayer(platform::Engine& engine) {
    auto& object = engine.createObject("Sound");
    object.addComponent<platform::AudioSource>();
    auto& sound = object.addComponent<Sound>();
    sound.audioclip = effectClips();
    return sound;
}

void buildBackKey(platform::Engine& engine) {
    engine.createObject("Escape").addComponent<Escape>();
}

}  // namespace content
