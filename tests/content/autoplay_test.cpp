// The autoplay: a run from the logo through the test menus into a hole, played through the
// controls and repeatable to the log line; a hole with water across the line; the shot planner's
// choices by the flag, around water and inside the aim band; what the shot model learns; the
// score card's printout; the directory of controls that the autoplay's presses go through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/autoplay/Autoplay.h"
#include "content/autoplay/ControlDirectory.h"
#include "content/autoplay/ShotPlanner.h"
#include "content/hole/InterfaceBuilder.h"
#include "menus/MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "support/MenuScenes.h"
#include "support/TestHole.h"

namespace {

using content::Autoplay;
using platform::Vector3;

constexpr float kFrame = 1.0f / 60;

// Runs the autoplay until the score card holds `holes` rows or the frame limit; the log lines of
// the run.
struct PlayedRun {
    Autoplay::Status status = Autoplay::Status::Running;
    std::vector<std::string> log;
    std::vector<content::HoleRecord> holes;
    int golferStored = -1;
    int weatherStored = -1;
    int secondCourseStored = -1;
    std::string scene;
};

PlayedRun play(const std::vector<platform::SceneDefinition>& scenes, const std::string& first,
               const content::AutoplaySettings& settings, size_t holes, int maximumFrames) {
    menus::testing::forgetInstances();
    PlayedRun run;
    {
        platform::LogCapture log;
        platform::Engine engine;
        engine.scenes().setBuildList(scenes);
        engine.scenes().loadSceneNow(first);
        Autoplay autoplay(settings);
        for (int frame = 0; frame < maximumFrames; ++frame) {
            if (autoplay.scoreCard().holes().size() >= holes) break;
            run.status = autoplay.beforeFrame(engine);
            if (run.status != Autoplay::Status::Running) break;
            engine.tick(kFrame);
        }
        run.holes = autoplay.scoreCard().holes();
        run.golferStored = engine.prefs().getInt("PreferedModel", -1);
        run.weatherStored = engine.prefs().getInt("Weather_set", -1);
        run.secondCourseStored = engine.prefs().getInt("HighMeadows", -1);
        run.scene = engine.scenes().activeSceneName();
        // Diagnostics of missing references are written once per process, so only the first
        // run has them.
        for (const std::string& line : log.lines()) {
            if (line.find(" is missing; step skipped") == std::string::npos)
                run.log.push_back(line);
        }
    }
    menus::testing::forgetInstances();
    return run;
}

bool logged(const PlayedRun& run, const std::string& line) {
    return std::find(run.log.begin(), run.log.end(), line) != run.log.end();
}

TEST(AutoplayRun, PlaysFromTheLogoThroughTheMenusIntoTheHoleRepeatably) {
    const content::AutoplaySettings settings{
        .course = 2, .golfer = 1, .weather = "rainy", .seed = 3};
    // A fresh installation: the setup menu's popup, the instructions and the help panel show.
    const PlayedRun first = play(test_support::menuBuildList(), "Logo", settings, 1, 60 * 300);
    ASSERT_EQ(first.holes.size(), 1u) << "status " << static_cast<int>(first.status);
    EXPECT_EQ(first.golferStored, 1);
    EXPECT_EQ(first.weatherStored, 1);
    EXPECT_EQ(first.secondCourseStored, 1);
    EXPECT_EQ(first.scene, "Mode2");
    EXPECT_TRUE(logged(first, "isinstrctClose True"));

    const content::HoleRecord& hole = first.holes.front();
    EXPECT_EQ(hole.number, 1);
    EXPECT_EQ(hole.par, 3);
    EXPECT_TRUE(hole.cleared);
    EXPECT_TRUE(hole.withinSeven()) << hole.strokes << " strokes";
    EXPECT_EQ(hole.water, 0);

    const PlayedRun again = play(test_support::menuBuildList(), "Logo", settings, 1, 60 * 300);
    EXPECT_EQ(again.log, first.log);
}

TEST(AutoplayRun, CarriesTheWaterAcrossTheLine) {
    // The water lies across the line from 4 m to 16 m out; a putt would roll into it.
    const std::vector<platform::SceneDefinition> scenes{
        {"Home", nullptr},
        {"Mode1",
         [](platform::Engine& engine) {
             test_support::buildTestHole(engine, test_support::waterHoleLayout());
         }},
    };
    const PlayedRun run = play(scenes, "Mode1", {.seed = 5}, 1, 60 * 200);
    ASSERT_EQ(run.holes.size(), 1u);
    EXPECT_TRUE(run.holes.front().cleared);
    EXPECT_EQ(run.holes.front().water, 0);
    // Only the ball put by the golfer after the cup may roll into the water.
    const auto cup = std::find(run.log.begin(), run.log.end(), "cup");
    EXPECT_EQ(std::find(run.log.begin(), cup, "WaterCollision"), cup);
}

// The planner on a flat, dry ground unless a case adds water, with the ball physics of the
// test holes.
class ShotPlannerTest : public ::testing::Test {
  protected:
    ShotPlannerTest() { model.setPhysics({.mass = 1, .drag = 0.1f, .step = 0.02f}); }

    content::ShotSituation facing(Vector3 flag) const {
        content::ShotSituation situation;
        situation.ball = {0, 0.1f, 0};
        situation.flag = flag + Vector3{0, 0.1f, 0};
        situation.flagYaw = content::ShotPlanner::yawOf(flag.normalized());
        const auto band = Rotateclub::bandFor(situation.flagYaw);
        situation.lowestDragYaw = band.lower * situation.flagYaw;
        situation.highestDragYaw = band.upper * situation.flagYaw;
        situation.chosen = &content::kClubOptions[0];
        return situation;
    }
    content::ShotPlan plan(const content::ShotSituation& situation) {
        return content::ShotPlanner().plan(situation, hazards, model, hand);
    }

    content::ShotModel model;
    content::HazardMap hazards;
    platform::Random hand{7};
};

TEST_F(ShotPlannerTest, PuttsOverTheCupWithTheGentlestForceThatGetsThere) {
    const auto situation = facing({3, 0, 5});
    const content::ShotPlan putt = plan(situation);
    ASSERT_TRUE(putt.option->putter());
    EXPECT_TRUE(putt.holing);
    EXPECT_FALSE(putt.drag);
    EXPECT_FLOAT_EQ(putt.yaw, situation.flagYaw);
    // Two frames less (the hand may have added one) would come up short of the cup, at the
    // prediction's low end.
    const auto shorter = model.predict(putt.force - 2 * content::kForcePerHeldFrame, 0, 0);
    EXPECT_LT(shorter.total * (1 - shorter.spread), std::hypot(3.0f, 5.0f));
}

TEST_F(ShotPlannerTest, KeepsEveryShotDry) {
    struct Case {
        const char* name;
        Vector3 flag;
        std::vector<std::array<float, 4>> water;  // min x, min z, max x, max z
    };
    const std::vector<Case> cases{
        {"a pond across the line", {0, 0, 40}, {{-5, 4, 5, 16}}},
        {"a pond beyond a short flag", {0, 0, 6}, {{-5, 8, 5, 30}}},
        {"a long pond along the line", {2, 0, 45}, {{-1.5f, 3, 3.5f, 38}}},
        {"water all round",
         {10, 0, 60},
         {{-40, 75, 40, 90}, {-40, -20, -25, 90}, {25, -20, 40, 90}}},
    };
    for (const Case& c : cases) {
        hazards = {};
        for (const auto& box : c.water)
            hazards.addBox(box[0], box[1], box[2], box[3]);
        const auto situation = facing(c.flag);
        const content::ShotPlan shot = plan(situation);
        EXPECT_EQ(shot.wetShare, 0) << c.name;
        const auto where = model.predict(shot.force, shot.option->lift, 0);
        const Vector3 rest =
            situation.ball + content::ShotPlanner::direction(shot.yaw) * where.total;
        EXPECT_FALSE(hazards.wet(rest.x, rest.z)) << c.name;
    }
}

TEST_F(ShotPlannerTest, TurnsOnlyInsideTheAimBand) {
    // A flag at yaw 330: the band is 297 to 326.7, so the flag line needs the undragged ball.
    const Vector3 flag = content::ShotPlanner::direction(330) * 50;
    auto situation = facing(flag);
    const content::ShotPlan straight = plan(situation);
    if (straight.drag) {
        EXPECT_GE(straight.yaw, situation.lowestDragYaw);
        EXPECT_LE(straight.yaw, situation.highestDragYaw);
    } else {
        EXPECT_NEAR(straight.yaw, 330, 0.01f);
    }
    // After a water reset the ball faces anywhere: only a drag sets its line.
    situation.facesFlag = false;
    const content::ShotPlan dragged = plan(situation);
    EXPECT_TRUE(dragged.drag);
    EXPECT_GE(dragged.yaw, situation.lowestDragYaw);
    EXPECT_LE(dragged.yaw, situation.highestDragYaw);
}

TEST_F(ShotPlannerTest, PlaysNoLobThatASmallTiltWouldRuin) {
    struct Case {
        float rise;  // of the flag 45 m ahead, metres
        size_t option;
        float force;
        bool steady;
    };
    const Case cases[] = {
        {0, 0, 150, false},   // 228 yards: under a quarter of its lift of 700
        {0, 0, 200, true},    //
        {12, 0, 350, false},  // 15 degrees uphill the lift leans back: too little goes forward
        {12, 0, 400, true},   //
        {-8, 0, 200, true},   // downhill the lift leans forward
        {12, 6, 50, true},    // a putt has no lift
    };
    for (const Case& c : cases) {
        const auto situation = facing({0, c.rise, 45});
        EXPECT_EQ(
            content::ShotPlanner::steadyLoft(situation, content::kClubOptions[c.option], c.force),
            c.steady)
            << c.rise << " m up, " << content::kClubOptions[c.option].distanceButton << ", "
            << c.force;
    }
}

// The directory answers as the event system does, for a control hidden and shown again, one made
// after it was first asked for, and the same name in the next scene.
TEST(ControlDirectory, LocatesWhereTheEventSystemDoesThroughScenesAndLateControls) {
    menus::testing::forgetInstances();
    platform::Engine engine;
    engine.scenes().setBuildList(test_support::menuBuildList());
    ASSERT_TRUE(engine.scenes().loadSceneNow("Home"));
    engine.tick(kFrame);
    content::ControlDirectory controls;
    const auto& events = engine.ensureService<platform::EventSystem>();
    auto expectAsTheEventSystem = [&](const char* name, bool shown) {
        SCOPED_TRACE(name);
        const auto located = controls.locate(engine, name);
        EXPECT_EQ(located.has_value(), shown);
        EXPECT_EQ(located, events.locateControl(name));
    };

    expectAsTheEventSystem("SceneChange1", true);
    platform::SceneObject* first = engine.find("SceneChange1");
    ASSERT_TRUE(first);
    const uint64_t firstSerial = first->serial();
    first->setActive(false);
    expectAsTheEventSystem("SceneChange1", false);
    first->setActive(true);
    expectAsTheEventSystem("SceneChange1", true);

    expectAsTheEventSystem("Late", false);
    engine.build([&] {
        content::makeButton(engine, engine.find("HomeCanvas")->node(), "Late", "Late",
                            {.position = {300, 0}, .size = {200, 80}}, platform::Color::white());
    });
    engine.tick(kFrame);
    expectAsTheEventSystem("Late", true);

    ASSERT_TRUE(engine.scenes().loadSceneNow("Home"));
    engine.tick(kFrame);
    ASSERT_TRUE(engine.find("SceneChange1"));
    ASSERT_NE(engine.find("SceneChange1")->serial(), firstSerial) << "the scene was built again";
    expectAsTheEventSystem("SceneChange1", true);
    expectAsTheEventSystem("Late", false);
    menus::testing::forgetInstances();
}

TEST(ShotModel, LearnsFromShotsOfASimilarKindOnly) {
    content::ShotModel model;
    model.setPhysics({.mass = 1, .drag = 0.1f, .step = 0.02f});
    const auto before = model.predict(800, 600, 0);
    const auto puttBefore = model.predict(400, 0, 0);
    for (int i = 0; i < 6; ++i)
        model.learn(800, 600, 0, 0, before.carry * 2, before.total * 2);
    const auto after = model.predict(800, 600, 0);
    EXPECT_NEAR(after.total / before.total, 2, 0.2);
    EXPECT_NEAR(after.carry / before.carry, 2, 0.2);
    EXPECT_LT(after.spread, before.spread);
    EXPECT_FLOAT_EQ(model.predict(400, 0, 0).total, puttBefore.total);

    // A ground far stickier than the prior thinks: one putt rescales every putt at once.
    const float fullPutt = model.predict(1200, 0, 0).total;
    model.learn(1200, 0, 0, 0, std::nullopt, fullPutt / 40);
    EXPECT_GT(model.predict(1200, 0, 0).total, fullPutt / 50);
    EXPECT_LT(model.predict(1200, 0, 0).total, fullPutt / 30);
    EXPECT_GT(model.predict(400, 0, 0).total, puttBefore.total / 60);
    EXPECT_LT(model.predict(400, 0, 0).total, puttBefore.total / 15);
}

TEST(ScoreCard, PrintsARowPerHoleTheTotalsAndASummary) {
    content::ScoreCard card;
    card.setTitle("Pebble Beach, seed 1");
    card.add({.number = 1, .par = 3, .strokes = 4, .water = 1, .points = 120, .cleared = true});
    card.add({.number = 2, .par = 2, .strokes = 9, .points = 40, .continues = 1, .cleared = true});
    std::ostringstream out;
    card.print(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("Score card: Pebble Beach, seed 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    1    3        4      1     120  cleared\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("cleared after 1 continue offer\n"), std::string::npos) << text;
    EXPECT_NE(text.find("summary holes 2 cleared 2 within_seven 1 strokes 13 par 5 water 1 "
                        "points 160\n"),
              std::string::npos)
        << text;
}

}  // namespace
