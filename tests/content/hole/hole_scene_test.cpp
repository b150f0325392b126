// The hole builder: what a layout turns into, and that every control of the hole's interface is
// connected to the behaviour whose method it is named after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/BallControl.h"
#include "gameplay/SelectShots.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "support/TestHole.h"

namespace {

// Builds a whole hole from the test layout for each test and inspects the result without running a
// frame. The builder returns handles to the objects it made inside the engine, and the tests
// compare those handles with the layout's values, with the buttons' event lists and with the
// references held by the ball's controller and the club panel. The engine has to exist before the
// hole is built, and state shared through static instances is cleared after each test.
class HoleSceneTest : public ::testing::Test {
  protected:
    HoleSceneTest() { hole = test_support::buildTestHole(engine); }
    ~HoleSceneTest() override {
        // These statics outlive the fixture. The destructor body runs before the members are
        // destroyed, so both are cleared while the engine and its objects still exist, and the
        // next test starts with neither set.
        BallControl::instance.reset();
        SelectShots::instance.reset();
    }

    platform::Engine engine;
    content::HoleObjects hole;
};

TEST_F(HoleSceneTest, EveryButtonIsConnected) {
    std::vector<std::string> names;
    for (auto* object : engine.liveObjects()) {
        auto* button = object->getComponent<platform::Button>();
        if (!button) continue;
        names.push_back(object->name());
        // Either event counts as connected, since a button may act on press instead of click.
        // Release handlers are left out of the sum, so a button with nothing but a release handler
        // fails here.
        EXPECT_GT(button->onClick().count() + button->onPress().count(), 0u) << object->name();
    }
    // The loop above checks just the buttons it meets and would pass with none at all, so the
    // expected names are looked up separately.
    for (const char* expected :
         {"ShotButton", "ShotActive", "Pause", "Continue", "Retry", "Home", "Next", "Back",
          "WoodClub_Active", "IronClub_Active", "Putter_Active", "YD_228", "YD_5_5", "YD_13",
          "YesVideo", "NoVideo", "CloseInstruct", "CloseHelp"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    auto* shot = hole.interface.shotButton->getComponent<platform::Button>();
    ASSERT_TRUE(shot);
    // Exactly one, so a handler connected twice fails as well as a missing one.
    EXPECT_EQ(shot->onRelease().count(), 1u);
}

TEST_F(HoleSceneTest, LayoutBecomesTheHolesVolumesAndBall) {
    const content::HoleLayout layout = test_support::testHoleLayout();
    ASSERT_TRUE(hole.cup);
    EXPECT_EQ(hole.cup->tag(), "cup");
    EXPECT_TRUE(hole.cup->getComponent<platform::Collider>()->isTrigger());
    // Stops the test on a mismatch before the first volume is indexed; the test layout must hold
    // at least one, as two empty lists would also match.
    ASSERT_EQ(hole.water.size(), layout.water.size());
    EXPECT_EQ(hole.water[0]->tag(), "water");
    EXPECT_TRUE(hole.water[0]->getComponent<platform::Collider>()->isTrigger());

    // The ball's centre sits one radius above the tee point. Tee and flag markers are raised
    // equally, so the offset from ball to flag stays layout.flag - layout.tee.
    const platform::Vector3 lift{0, layout.ball.radius, 0};
    EXPECT_EQ(hole.ball->node().position(), layout.tee + lift);
    EXPECT_EQ(hole.tee->node().position(), layout.tee + lift);
    EXPECT_EQ(hole.flag->node().position(), layout.flag + lift);
    auto* body = hole.ball->getComponent<platform::RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass(), layout.ball.mass);
    EXPECT_EQ(hole.ball->getComponent<BallControl>(), hole.controller.get());
    EXPECT_EQ(hole.arrow->name(), "Arrow");
    EXPECT_TRUE(hole.arrow->getComponent<platform::Collider>());
    EXPECT_EQ(hole.camera->tag(), "MainCamera");
}

TEST_F(HoleSceneTest, ControllerIsWiredToTheSceneAndTheInterface) {
    BallControl& controller = *hole.controller;
    // Some references are to an object's node and others to the object itself; the arrow is held
    // both ways, as arrowObj and arrow.
    EXPECT_EQ(controller.Flag.get(), &hole.flag->node());
    EXPECT_EQ(controller.arrow.get(), hole.arrow);
    EXPECT_EQ(controller.arrowObj.get(), &hole.arrow->node());
    EXPECT_EQ(controller.initialpos.get(), hole.tee);
    EXPECT_EQ(controller.camera_obj.get(), hole.camera);
    EXPECT_EQ(controller.forceBtn.get(), hole.interface.shotButton);
    EXPECT_EQ(controller.btngolf.get(), hole.interface.clubButton);
    EXPECT_EQ(controller.healthbar_obj.get(), hole.interface.powerBar);
    EXPECT_EQ(controller.content.get(), hole.interface.powerFill);
    EXPECT_EQ(controller.varlo.get(), &hole.firstGolfer->node());
    EXPECT_EQ(controller.denrik.get(), &hole.secondGolfer->node());
    EXPECT_EQ(controller.levArray.size(), 10u);
    for (const auto& row : controller.levArray)
        EXPECT_TRUE(row);
    // From here on references are checked for being set, not for which object they name. A chained
    // check fails if one of its members is null, without telling which.
    EXPECT_TRUE(controller.camerapos && controller.denrikpos);
    EXPECT_TRUE(controller.varlogolf_anim && controller.denrikgolf_anim);
    EXPECT_TRUE(controller.holeanim && controller.InstAnim && controller.Helpanim);
    EXPECT_TRUE(controller.videoAnim && controller.FailedAnim && controller.waterAnim);
    EXPECT_TRUE(controller.pauseWindow && controller.LevelClear);
    EXPECT_TRUE(controller.shotText && controller.scoreText && controller.Holetext &&
                controller.parText && controller.holeTextanim);
    EXPECT_TRUE(controller.sunnycloudy_Text && controller.golfcource1_Text &&
                controller.sunnyleveltext && controller.golfcourcelevelText);
    EXPECT_TRUE(controller.sunnycloudy_img && controller.sunnycloudyLevelc_img);
    EXPECT_TRUE(controller.varlo_LevelClear && controller.denrik_LevelClear);
    EXPECT_TRUE(controller.sunnysprite && controller.rainysprite && controller.cloudysprite);
    EXPECT_TRUE(controller.sunny_mat && controller.cloudy_mat && controller.rainy_mat);

    SelectShots& clubs = *hole.interface.clubPanel;
    EXPECT_TRUE(clubs.shot && clubs.wood && clubs.iron && clubs.putter && clubs.shotclosed);
    EXPECT_TRUE(clubs.green_228 && clubs.green_250 && clubs.green_274 && clubs.green_142 &&
                clubs.green_170 && clubs.green_195 && clubs.green_5_5 && clubs.green_8_5 &&
                clubs.green_13);
    EXPECT_TRUE(clubs.yd_text);
}

}  // namespace
