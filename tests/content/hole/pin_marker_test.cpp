// The pin on screen: the label stands over the flag where the camera sees it, says the distance
// to the pin in yards, moves to the free part of the screen's edge (with an arrow) when the flag
// is out of view, and goes once the ball is in the cup.
#include <gtest/gtest.h>

#include "cameras/CameraDirection.h"
#include "content/hole/PinMarker.h"
#include "gameplay/HoleFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class PinMarkerTest : public gameplay::testing::HoleTest {
  protected:
    // The practice hole: a long flat strip, the flag 220 m up it.
    void build() {
        engine.prefs().setInt("HelpWindow", 1);
        hole = content::buildHoleScene(engine, content::flatPracticeHole());
        openHole();
        marker = engine.find("PinMarker");
        ASSERT_TRUE(marker);
        pin = marker->getComponent<content::PinMarker>();
        ASSERT_TRUE(pin);
    }
    Vector2 placed() const { return marker->getComponent<platform::UiRect>()->anchoredPosition(); }
    std::string said() const { return pin->label->text(); }

    platform::SceneObject* marker = nullptr;
    content::PinMarker* pin = nullptr;
};

TEST_F(PinMarkerTest, StandsOverTheFlagWithItsDistanceInYards) {
    build();
    frames(1);
    // From the tee the flag is far up the screen, under the heads-up display: the label waits
    // below it, pointing up.
    EXPECT_EQ(said(), "^ 241 yd");  // 220 m

    // Nearer, and with the flag in the open middle of the view, the label stands over it.
    hole.ball->node().setPosition(hole.flag->node().position() - Vector3{0, 0, 30});
    ASSERT_TRUE(CameraDirection::instance);
    CameraDirection::instance->setEnabled(false);
    hole.camera->node().setPosition(hole.flag->node().position() - Vector3{0, -2, 40});
    hole.camera->node().lookAt(hole.flag->node().position() + Vector3{0, 1, 0});
    frames(1);
    EXPECT_EQ(said(), "33 yd");
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    const Vector3 top = hole.flag->node().position() + Vector3{0, pin->poleHeight, 0};
    const Vector3 seen = camera->worldToScreenPoint(top);
    const float scale = hole.interface.canvas->getComponent<platform::Canvas>()->scaleFactor();
    EXPECT_NEAR(placed().x, seen.x / scale, 0.5f);
    EXPECT_NEAR(placed().y, seen.y / scale, 0.5f);
}

TEST_F(PinMarkerTest, WaitsAtTheEdgeTowardsAFlagOutOfView) {
    build();
    auto* chase = CameraDirection::instance.get();
    ASSERT_TRUE(chase);
    chase->setEnabled(false);
    const Vector2 size = hole.interface.canvas->getComponent<platform::Canvas>()->canvasSize();
    struct Turn {
        float yaw;  // of the camera, degrees; the flag lies along +z
        const char* starts;
        bool leftEdge;
    };
    // Looking to the right of the flag, the flag is off to the left; and the other way round.
    for (const Turn& turn : {Turn{90, "< ", true}, Turn{-90, "", false}}) {
        hole.camera->node().setRotation(platform::Quaternion::fromEuler({0, turn.yaw, 0}));
        frames(1);
        SCOPED_TRACE(turn.yaw);
        EXPECT_EQ(said().rfind(turn.starts, 0), 0u) << said();
        // The label (its pivot the middle of its lower edge) lies wholly in the open part.
        const Vector2 at = placed();
        const Vector2 extent = marker->getComponent<platform::UiRect>()->sizeDelta();
        if (turn.leftEdge) {
            EXPECT_NEAR(at.x - extent.x / 2, pin->leftMargin, 0.5f);
        } else {
            EXPECT_NEAR(at.x + extent.x / 2, size.x - pin->rightMargin, 0.5f);
            EXPECT_NE(said().find(" >"), std::string::npos) << said();
        }
        EXPECT_GE(at.y, pin->bottomMargin - 0.5f);
        EXPECT_LE(at.y + extent.y, size.y - pin->topMargin + 0.5f);
    }
}

TEST_F(PinMarkerTest, GoesOnceTheBallIsInTheCup) {
    build();
    ASSERT_TRUE(marker->activeSelf());
    body().setVelocity(Vector3::zero());
    hole.ball->node().setPosition(engine.find("Cup")->node().position() + Vector3{0, 0.05f, 0});
    ASSERT_TRUE(runUntilLogged("cup", 30));
    frames(1);
    EXPECT_FALSE(marker->activeSelf());
}

// From the tee of a long hole the flag is drawn several times its size, so that it reads as a
// flag 20 pixels or more tall; from close by it is its own size.
TEST_F(PinMarkerTest, TheFlagGrowsWithItsDistanceFromTheCamera) {
    build();
    frames(1);
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    const Vector3 foot = hole.flag->node().position();
    const float scale = hole.flag->node().localScale().x;
    const float tall = camera->worldToScreenPoint(foot + Vector3{0, 2.5f * scale, 0}).y -
                       camera->worldToScreenPoint(foot).y;
    EXPECT_GT(tall, 20) << "scale " << scale;

    CameraDirection::instance->setEnabled(false);
    hole.camera->node().setPosition(foot - Vector3{0, -2, 15});
    frames(1);
    EXPECT_EQ(hole.flag->node().localScale().x, 1.0f);
}

}  // namespace
