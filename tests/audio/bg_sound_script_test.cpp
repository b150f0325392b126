// The background music: one music object survives every scene change; a copy made when its
// scene loads again is destroyed at creation and the first one plays on without a restart.
#include "audio/BGSoundScript.h"

#include <gtest/gtest.h>

#include "audio/AudioFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenes/SceneManager.h"

namespace audio::testing {
namespace {

// Fixture for tests that load scenes by name through a build list. "Course" has no builder, so
// music heard there can only come from an object that outlived the load of "Home".
class MusicTest : public AudioTest {
  protected:
    MusicTest() {
        // "Home" holds the music object, as the first menu scene does; "Course" holds none.
        engine.scenes().setBuildList({
            {"Home", [](platform::Engine& built) { makeMusicObject(built); }},
            {"Course", nullptr},
        });
    }

    // The source is fully set up before BGSoundScript is added. The volume of 0.3 differs from the
    // 1.0 the tests expect later, so that value can only come from the script. The 100 second clip
    // is far longer than any test runs, so looping never resets its time.
    static void makeMusicObject(platform::Engine& built) {
        auto& music = built.createObject("BGMusic");
        auto& source = music.addComponent<platform::AudioSource>();
        source.setClip(platform::AudioClip::silent("music", 100.0));
        source.setLoop(true);
        source.setPlayOnAwake(true);
        source.setVolume(0.3f);
        music.addComponent<BGSoundScript>();
    }
    // Each call runs exactly one frame, which the playback-time sum in the reload test counts on.
    void load(const char* scene) {
        engine.scenes().loadScene(scene);
        frames(1);
    }
};

TEST_F(MusicTest, TheFirstMusicObjectPublishesItselfAndPlaysAtFullVolume) {
    engine.scenes().loadSceneNow("Home");
    // The two statics are filled at different moments: instance during the load itself, bginstance
    // only once a frame has run.
    ASSERT_NE(BGSoundScript::instance, nullptr) << "published at creation";
    EXPECT_EQ(BGSoundScript::Instance(), BGSoundScript::instance);
    EXPECT_EQ(BGSoundScript::bginstance, nullptr) << "published before the first frame";
    frames(1);
    EXPECT_EQ(BGSoundScript::bginstance, BGSoundScript::instance);
    auto* source = BGSoundScript::bginstance->audio_source.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(BGSoundScript::bginstance->object().survivesLoads());
}

TEST_F(MusicTest, ReloadingItsSceneDestroysTheCopyAndTheMusicPlaysOn) {
    engine.scenes().loadSceneNow("Home");
    frames(60);
    auto first = BGSoundScript::bginstance;
    ASSERT_NE(first, nullptr);
    auto* music = first->audio_source.get();

    // The order covers leaving for a scene without music, coming back, and loading "Home" twice in
    // a row, so three copies are made in all.
    for (const char* scene : {"Course", "Home", "Home", "Course", "Home"}) {
        SCOPED_TRACE(scene);
        load(scene);
        EXPECT_EQ(engine.findComponents<BGSoundScript>().size(), 1u);
        EXPECT_EQ(BGSoundScript::instance, first);
        EXPECT_EQ(BGSoundScript::bginstance, first);
        EXPECT_FALSE(first->object().isDestroyed());
    }
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    // 60 frames, one for each of the five loads and one more make 66, or 1.1 seconds. A restart at
    // any load would leave a smaller time.
    EXPECT_NEAR(music->time(), 66 * kFrame, 1e-3f) << "never restarted";
    // A copy has the same object and clip names, so its start would add a second identical line.
    EXPECT_EQ(traced("sound BGMusic music"), 1u) << "the copies never sounded";
}

TEST_F(MusicTest, TheCopyDoesNotTouchTheFirstMusic) {
    engine.scenes().loadSceneNow("Home");
    frames(1);
    auto* music = BGSoundScript::bginstance->audio_source.get();
    music->pause();  // as a hole does
    load("Home");
    // One more frame gives a copy that wrongly survived the chance to run its first-frame work.
    frames(1);
    EXPECT_TRUE(music->isPaused()) << "the copy sets no volume and plays nothing";
    EXPECT_EQ(music->volume(), 1.0f);
}

TEST_F(MusicTest, AMusicObjectDestroyedSinceDoesNotCount) {
    engine.scenes().loadSceneNow("Home");
    frames(1);
    auto gone = BGSoundScript::bginstance;
    // Both statics referred to this object, so the next "Home" has to publish its new one in each.
    // The kept handle lets the test tell the two apart.
    engine.destroyImmediate(gone->object());
    load("Home");
    frames(1);
    ASSERT_NE(BGSoundScript::bginstance, nullptr);
    EXPECT_NE(BGSoundScript::bginstance, gone);
    EXPECT_EQ(BGSoundScript::instance, BGSoundScript::bginstance);
    EXPECT_TRUE(BGSoundScript::bginstance->audio_source->isPlaying());
}

}  // namespace
}  // namespace audio::testing
