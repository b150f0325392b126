// The sound button: the two states it switches between through the global listener, the store
// key "soundImag" and the button's image; a volume of neither 0 nor 1 makes it do nothing.
#include "audio/SoundControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "audio/AudioFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace audio::testing {
namespace {

using platform::AudioListener;

// Builds one button whose image shows the "on" sprite, matching the state expected after the first
// frame. The sprites are member initialisers, so they exist before the constructor body hands them
// to the control.
class SoundControlTest : public AudioTest {
  protected:
    SoundControlTest() {
        engine.build([&] {
            auto& button = engine.createObject("TurnSound");
            image = &button.addComponent<platform::Image>();
            control = &button.addComponent<SoundControl>();
            control->soundImg = *image;
            control->On = on;
            control->Off = off;
            image->setSprite(on);
        });
    }

    // Only the name is filled in, since the tests and the trace tell sprites apart by it.
    static platform::SpriteHandle sprite(const char* name) {
        auto made = std::make_shared<platform::Sprite>();
        made->name = name;
        return made;
    }

    platform::SpriteHandle on = sprite("SoundOn");
    platform::SpriteHandle off = sprite("SoundOff");
    platform::Image* image = nullptr;
    SoundControl* control = nullptr;
};

TEST_F(SoundControlTest, StartsWithSoundOnAndSetsMuted) {
    // The flag is false until the first frame and then true while the volume is 1 and the listener
    // runs, so a true value does not mean silence.
    EXPECT_FALSE(control->muted);
    frames(1);
    EXPECT_TRUE(control->muted);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::paused());
    EXPECT_EQ(control->Image1().get(), image);
}

TEST_F(SoundControlTest, EachPressSwitchesBetweenTheTwoStates) {
    struct State {
        float volume;
        bool paused;
        const char* stored;
        const char* sprite;
    };
    const State soundOff{0.0f, true, "Off", "SoundOff"};
    const State soundOn{1.0f, false, "On", "SoundOn"};
    frames(1);
    // The sound starts on, so the first press turns it off. Three presses cover both directions
    // and a second switch to off.
    for (const State& expected : {soundOff, soundOn, soundOff}) {
        SCOPED_TRACE(expected.stored);
        // Turning the sound off leaves the flag as it was. Without this reset, the true value left
        // by the first frame or by an "on" press would break the check for the "off" state.
        control->muted = false;
        control->TurnSound();
        EXPECT_EQ(AudioListener::volume(), expected.volume);
        EXPECT_EQ(AudioListener::paused(), expected.paused);
        EXPECT_EQ(engine.prefs().getString("soundImag"), expected.stored);
        EXPECT_EQ(image->sprite()->name, expected.sprite);
        EXPECT_EQ(control->muted, expected.volume == 1.0f) << "set only when sound is turned on";
        // The sprite change has to be the last event traced by a press.
        EXPECT_EQ(events.back(), std::string("sprite TurnSound ") + expected.sprite);
    }
}

TEST_F(SoundControlTest, AVolumeBetweenTheTwoStatesMakesThePressDoNothing) {
    frames(1);
    // The volume is changed after the first frame, when it is known to be 1.
    AudioListener::setVolume(0.5f);
    control->TurnSound();
    EXPECT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FALSE(AudioListener::paused());
    // The missing key also shows that the first frame stores nothing; only a press that switches
    // does.
    EXPECT_FALSE(engine.prefs().hasKey("soundImag"));
    EXPECT_EQ(image->sprite()->name, "SoundOn");
}

TEST_F(SoundControlTest, AMissingImageStillSwitchesTheSound) {
    frames(1);
    // Only the sprite step needs the image, so the volume and the stored value still change and
    // the skipped step is logged.
    control->soundImg = nullptr;
    control->TurnSound();
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(engine.prefs().getString("soundImag"), "Off");
    EXPECT_TRUE(log.contains("SoundControl: soundImg is missing; step skipped"));
}

}  // namespace
}  // namespace audio::testing
