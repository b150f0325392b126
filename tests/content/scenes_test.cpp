// The game's five scenes as the build list makes them: each plays with every editor reference its
// behaviours read in place; the controls that scripts and players press are there, named after
// their methods, and pressable exactly when they should be; and the content is wired as a player
// sees it: the logo hands over to "Home" with the ad facade alive, the music survives the menus,
// the sound button and the how-to-play pages work, the golfer buttons sit under their figures,
// the choices move their markers, the course loads behind the progress bar and a course scene
// builds the stored hole with rain in rainy weather.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "content/BuildList.h"
#include "content/assets/Skies.h"
#include "content/scenes/MenuGolfers.h"
#include "gameplay/BallControl.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "menus/ScrollSnapRect.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Scrollbar.h"
#include "support/CaseName.h"

namespace {

using menus::testing::MenuTest;

class SceneTest : public MenuTest {
  protected:
    SceneTest() {
        forgetSceneInstances();
        engine.scenes().setBuildList(content::buildList());
    }
    ~SceneTest() override { forgetSceneInstances(); }

    static void forgetSceneInstances() {
        BGSoundScript::instance.reset();
        RainScript::instance.reset();
    }

    // The way a player arrives: the logo (the ad facade starts there and stays), then "Home" (the
    // music starts there and stays), then the scene.
    void arriveAt(const std::string& scene) {
        enter("Logo");
        frames(1);
        if (scene == "Logo") return;
        enter("Home");
        frames(1);
        if (scene != "Home") enter(scene);
    }

    bool pressable(const std::string& name) {
        return engine.ensureService<platform::EventSystem>().locateControl(name).has_value();
    }
    // Closes the welcome pop-up of a first visit to the setup menu once it has faded in.
    void closeWelcome() {
        frames(30);
        ASSERT_TRUE(tap("popupClose"));
        frames(30);
    }
    template <typename T>
    T* componentOf(const std::string& name) {
        auto* object = objectNamed(name);
        return object ? object->getComponent<T>() : nullptr;
    }
    std::vector<std::string> missingReferences() const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines())
            if (line.find(" is missing; step skipped") != std::string::npos) found.push_back(line);
        return found;
    }
};

// Test names for rows that start with their scene: "Home_0", "Course_3"...
template <typename Row>
std::string sceneAndIndex(const ::testing::TestParamInfo<Row>& row) {
    return std::string(row.param.scene) + "_" + std::to_string(row.index);
}

class EveryScene : public SceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryScene, PlaysWithEveryReferenceInPlace) {
    arriveAt(GetParam());
    frames(180);  // three seconds: the logo is still up
    EXPECT_EQ(scene(), GetParam());
    EXPECT_EQ(missingReferences(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene,
                         ::testing::Values("Logo", "Home", "Course", "Mode1", "Mode2"),
                         [](const auto& c) { return testsupport::caseName(c.param); });

TEST_F(SceneTest, BuildListIsInItsFixedOrder) {
    std::vector<std::string> names;
    for (const auto& scene : content::buildList())
        names.push_back(scene.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Logo", "Home", "Course", "Mode1", "Mode2"}));
}

// A scene, the buttons pressed in it (after its first frames), and what must then be pressable.
struct ControlsCase {
    const char* scene;
    std::vector<const char*> presses;
    std::vector<const char*> pressable;
    std::vector<const char*> hidden;
};

class SceneControls : public SceneTest, public ::testing::WithParamInterface<ControlsCase> {};

TEST_P(SceneControls, AreNamedAndPressableWhenShown) {
    const ControlsCase& row = GetParam();
    engine.prefs().setInt("isfirst", 1);  // no welcome pop-up over the setup menu
    arriveAt(row.scene);
    frames(30);
    for (const char* press : row.presses) {
        ASSERT_TRUE(tap(press)) << press;
        frames(30);
        tap("AdClose");  // a tab of the setup menu is an ad break
        frames(2);
    }
    for (const char* name : row.pressable)
        EXPECT_TRUE(pressable(name)) << name;
    for (const char* name : row.hidden) {
        EXPECT_TRUE(objectNamed(name)) << name << " does not exist";
        EXPECT_FALSE(pressable(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, SceneControls,
    ::testing::Values(ControlsCase{"Home",
                                   {},
                                   {"SceneChange2", "TurnSound", "Instruction", "Exit"},
                                   {"Yes", "No", "CloseInstruct", "NextScreen"}},
                      ControlsCase{"Home",
                                   {"Instruction"},
                                   {"CloseInstruct", "PreviousScreen", "NextScreen"},
                                   {"SceneChange2", "TurnSound", "Exit"}},
                      ControlsCase{
                          "Home", {"Exit"}, {"Yes", "No"}, {"SceneChange2", "Instruction"}},
                      ControlsCase{"Course",
                                   {},
                                   {"Select_Character", "Select_Weather", "Select_GolfCource",
                                    "Next", "SceneChange1", "Select0", "Select1"},
                                   {"Sunny", "Golfcource_1", "popupClose"}},
                      ControlsCase{"Course",
                                   {"Select_Weather"},
                                   {"Sunny", "Rainy", "Cloudy", "Next"},
                                   {"Select0", "Golfcource_2"}},
                      ControlsCase{"Course",
                                   {"Select_GolfCource"},
                                   {"Golfcource_1", "Golfcource_2", "Next"},
                                   {"Select1", "Rainy"}},
                      // The hole's controls once its opening has shown them (a later installation).
                      ControlsCase{"Mode1", {}, {"Pause"}, {"Continue", "YesVideo", "Next"}},
                      ControlsCase{"Mode2", {}, {"Pause"}, {"ShotButton", "ShotActive"}}),
    sceneAndIndex<ControlsCase>);

TEST_F(SceneTest, HoleShowsTheShotControlsAfterItsOpening) {
    arriveAt("Mode1");
    frames(60 * 7);
    for (const char* name : {"ShotButton", "ShotActive", "Arrow", "Pause"})
        EXPECT_TRUE(pressable(name)) << name;
}

// With no course chosen in the store (a course scene started directly), the display names the
// course the scene holds, not the ball controller's default.
TEST_F(SceneTest, CourseSceneNamesItsOwnCourseWithNoChoiceStored) {
    for (const auto& [scene, course] :
         {std::pair{"Mode1", "Pebble Beach"}, std::pair{"Mode2", "High Meadows"}}) {
        enter(scene);
        frames(2);
        auto hole = BallControl::instance;
        ASSERT_TRUE(hole) << scene;
        auto* label = hole->golfcource1_Text.get();
        ASSERT_NE(label, nullptr) << scene;
        EXPECT_EQ(label->text(), course) << scene;
    }
}

TEST_F(SceneTest, LogoFadesIntoHomeWithTheAdFacadeAlive) {
    enter("Logo");
    frames(30);  // half a second: the cover is half clear
    auto* cover = componentOf<platform::CanvasGroup>("Cover");
    ASSERT_TRUE(cover);
    EXPECT_NEAR(cover->alpha(), 0.5f, 0.02f);
    frames(60 * 4);
    EXPECT_EQ(scene(), "Home");
    ASSERT_TRUE(QuorbixSdk::instance);
    EXPECT_FALSE(QuorbixSdk::instance->isDestroyed());
    EXPECT_TRUE(QuorbixSdk::instance->IsReady());
}

TEST_F(SceneTest, MusicStartsInHomeAndOneCopySurvivesTheMenus) {
    arriveAt("Home");
    frames(2);
    ASSERT_TRUE(tap("SceneChange2"));
    frames(2);
    ASSERT_EQ(scene(), "Course");
    backKey();
    ASSERT_EQ(scene(), "Home");
    frames(2);
    int copies = 0;
    for (auto* object : engine.liveObjects())
        copies += object->name() == "BGMusic";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(count("sound BGMusic music"), 1u);
    ASSERT_TRUE(BGSoundScript::bginstance);
    auto* source = BGSoundScript::bginstance->audio_source.get();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
}

TEST_F(SceneTest, SoundPlayersHoldTheEffectsByIndex) {
    for (const char* name : {"Home", "Course", "Mode1"}) {
        arriveAt(name);
        frames(1);
        ASSERT_TRUE(Sound::instance) << name;
        std::vector<std::string> clips;
        for (const auto& clip : Sound::instance->audioclip)
            clips.push_back(clip ? clip->name() : "none");
        EXPECT_EQ(clips, (std::vector<std::string>{"stroke", "cup", "click", "cheer"})) << name;
    }
}

TEST_F(SceneTest, SoundButtonSwapsItsIcon) {
    arriveAt("Home");
    frames(2);
    ASSERT_TRUE(tap("TurnSound"));
    EXPECT_TRUE(traced("sprite Icon speaker_off"));
    EXPECT_EQ(engine.prefs().getString("soundImag", ""), "Off");
    ASSERT_TRUE(tap("TurnSound"));
    EXPECT_TRUE(traced("sprite Icon speaker_on"));
    EXPECT_EQ(engine.prefs().getString("soundImag", ""), "On");
}

TEST_F(SceneTest, HowToPlayPagesTurnAndTheMenuComesBack) {
    arriveAt("Home");
    frames(2);
    ASSERT_TRUE(tap("Instruction"));
    frames(30);
    for (const char* part : {"TitleGroup", "PlayGroup", "ButtonRow"})
        EXPECT_FALSE(active(part)) << part;
    auto* pages = componentOf<ScrollSnapRect>("HowToPlay");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 3);
    ASSERT_TRUE(tap("NextScreen"));
    frames(60);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_TRUE(traced("sprite PageIcon2 ball"));
    ASSERT_TRUE(tap("CloseInstruct"));
    frames(30);
    EXPECT_TRUE(tap("AdClose"));  // closing the window is an ad break
    frames(30);                   // the menu is held behind the advert: it closes the window now
    for (const char* part : {"TitleGroup", "PlayGroup", "ButtonRow"})
        EXPECT_TRUE(active(part)) << part;
    EXPECT_TRUE(pressable("SceneChange2"));
}

TEST_F(SceneTest, GolferButtonsSitUnderTheirFigures) {
    engine.prefs().setInt("isfirst", 1);
    arriveAt("Course");
    frames(2);
    auto* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    for (auto [figure, button] : {std::pair{"varlo", "Select0"}, std::pair{"denrik", "Select1"}}) {
        auto* golfer = objectNamed(figure);
        ASSERT_TRUE(golfer) << figure;
        const platform::Vector3 chest = golfer->node().position() + platform::Vector3{0, 1.2f, 0};
        const float figureX = camera->worldToScreenPoint(chest).x;
        auto at = engine.ensureService<platform::EventSystem>().locateControl(button);
        ASSERT_TRUE(at) << button;
        EXPECT_NEAR(figureX, at->x, 30) << figure;
    }
}

TEST_F(SceneTest, ChoicesMoveTheirMarkers) {
    arriveAt("Course");
    closeWelcome();
    EXPECT_TRUE(active("Golfer1Marker"));
    ASSERT_TRUE(tap("Select1"));
    EXPECT_TRUE(active("Golfer2Marker"));
    EXPECT_FALSE(active("Golfer1Marker"));

    ASSERT_TRUE(tap("Select_Weather"));
    frames(30);
    tap("AdClose");
    ASSERT_TRUE(tap("Rainy"));
    EXPECT_TRUE(active("RainyMarker"));
    EXPECT_FALSE(active("SunnyMarker") || active("CloudyMarker"));

    ASSERT_TRUE(tap("Select_GolfCource"));
    frames(30);
    tap("AdClose");
    EXPECT_TRUE(active("Course1Marker"));
    ASSERT_TRUE(tap("Golfcource_2"));
    EXPECT_TRUE(active("Course2Marker"));
    EXPECT_FALSE(active("Course1Marker"));
    EXPECT_EQ(stored("PreferedModel"), 1);
    EXPECT_EQ(stored("Weather_set"), 1);
    EXPECT_EQ(stored("HighMeadows"), 1);
}

TEST_F(SceneTest, NextLoadsTheChosenCourseBehindTheProgressBar) {
    engine.prefs().setInt("isfirst", 1);
    arriveAt("Course");
    frames(2);
    ASSERT_TRUE(tap("Select_GolfCource"));
    frames(30);
    tap("AdClose");
    ASSERT_TRUE(tap("Golfcource_2"));
    auto* bar = componentOf<platform::Scrollbar>("ProgressBar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap("Next"));
    EXPECT_TRUE(active("LoadingPanel"));
    frames(1);
    EXPECT_GT(bar->size(), 0.0f);
    frames(10);
    EXPECT_EQ(scene(), "Mode2");
    EXPECT_TRUE(traced("scene Mode2"));
}

struct HoleCase {
    const char* scene;
    int hole;          // stored under "nextsceneload"
    int weather;       // stored under "Weather_set"
    const char* root;  // the hole template's root object
    bool rain;
};

class CourseHole : public SceneTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(CourseHole, BuildsTheStoredHoleUnderItsWeather) {
    const HoleCase& row = GetParam();
    engine.prefs().setInt("nextsceneload", row.hole);
    engine.prefs().setInt("Weather_set", row.weather);
    arriveAt(row.scene);
    frames(90);
    EXPECT_TRUE(log.contains("Scene" + std::to_string(row.hole)));
    EXPECT_TRUE(objectNamed(row.root)) << row.root;
    ASSERT_TRUE(BallControl::instance);
    EXPECT_FALSE(BallControl::instance->isDestroyed());
    EXPECT_EQ(active("Rain"), row.rain);
    // The weather's drawn icon and gradient sky.
    auto* sky = platform::RenderSettings::skybox().get();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->shader(), content::kSkyShader);
    const auto& icon = BallControl::instance->sunnycloudy_img->sprite();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->pixelsNow().empty());
    if (!row.rain) return;
    EXPECT_TRUE(traced("sound Rain rain_medium"));
    // Once the hole is cleared the rain follows the chosen golfer's orbit camera.
    auto* rain = componentOf<RainScript>("Rain");
    ASSERT_TRUE(rain);
    ASSERT_EQ(rain->camera2.size(), 2u);
    for (size_t golfer = 0; golfer < 2; ++golfer) {
        EXPECT_EQ(rain->camera2[golfer].get(),
                  BallControl::instance->camRot[golfer]->getComponent<platform::Camera>());
        EXPECT_TRUE(rain->camera2[golfer]) << golfer;
    }
    auto* drops = componentOf<platform::ParticleEmitter>("RainFall");
    ASSERT_TRUE(drops);
    ASSERT_GT(drops->particleCount(), 100);
    for (const auto& drop : drops->particles())
        ASSERT_LT(drop.velocity.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseHole,
                         ::testing::Values(HoleCase{"Mode1", 0, 0, "Course1Hole1", false},
                                           HoleCase{"Mode2", 7, 1, "Course2Hole8", true},
                                           HoleCase{"Mode1", 9, 2, "Course1Hole10", false}),
                         sceneAndIndex<HoleCase>);

}  // namespace
