// The hole's map: the hole from above with the tee at the bottom and the flag straight above it,
// the ball's dot following the ball, the picture's water and ground, its corner of the screen
// clear of the controls, and hidden while a window covers the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/courses/Courses.h"
#include "content/hole/HoleMap.h"
#include "gameplay/HoleFixture.h"
#include "platform/ui/Image.h"
#include "support/CaseName.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Vector2;
using platform::Vector3;

// The helpers look marks up by name in the built scene's object tree, so a test must build its
// hole before calling any of them.
class HoleMapTest : public HoleTest {
  protected:
    content::HoleMap& map() { return *hole.map; }
    platform::SceneObject& pictureObject() {
        return engine.find("HoleMap")->node().find("MapFace/MapPicture")->object();
    }
    platform::SceneObject& mark(const std::string& name) {
        return pictureObject().node().find(name)->object();
    }
    // The tests compare this position directly with `frame.toMap` and with 0 to `frame.size`, so a
    // mark must stay anchored to the picture's lower left corner, in the same units as the frame.
    Vector2 markAt(const std::string& name) {
        return platform::UiRect::of(mark(name)).anchoredPosition();
    }
    const platform::Sprite& picture() {
        return *pictureObject().getComponent<platform::Image>()->sprite();
    }
};

// Flag offsets from the tee, in metres: straight on, to either side and aslant.
class HoleDirectionTest : public HoleMapTest, public ::testing::WithParamInterface<Vector3> {};

TEST_P(HoleDirectionTest, FlagStandsStraightAboveTheTeeAndTheRightOfTheLineIsOnTheRight) {
    content::HoleLayout layout = test_support::testHoleLayout();
    // The flag is moved before the hole is built, because the scene, with its map and the ball's
    // facing, is made from this layout.
    layout.flag = layout.tee + GetParam();
    hole = test_support::buildTestHole(engine, layout);
    ASSERT_TRUE(hole.map);
    const Vector2 tee = markAt("MapTee");
    const Vector2 flag = markAt("MapFlag");
    EXPECT_NEAR(flag.x, tee.x, 0.01f);
    EXPECT_GT(flag.y, tee.y + 20);
    // The ball faces the flag; what lies on its right is drawn right of the line.
    const Vector3 right = hole.ball->node().right();
    // For a flag at {60, 0, 0} the line runs towards +x and its right is -z, so this point lies 10
    // m towards -z of the tee. A larger x shows that the map is not mirrored, and an equal y that
    // it is turned squarely to the line.
    const Vector2 aside = map().frame.toMap(layout.tee + right * 10);
    EXPECT_GT(aside.x, tee.x + 1);
    EXPECT_NEAR(aside.y, tee.y, 0.01f);
    // All of the hole's length is on the map.
    for (const Vector2& point : {tee, flag}) {
        EXPECT_GT(point.x, 0);
        EXPECT_LT(point.x, map().frame.size.x);
        EXPECT_GT(point.y, 0);
        EXPECT_LT(point.y, map().frame.size.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, HoleDirectionTest,
                         ::testing::Values(Vector3{0, 0, 90}, Vector3{60, 0, 0}, Vector3{-60, 0, 0},
                                           Vector3{-30, 0, 40}, Vector3{20, 0, -50}),
                         [](const auto& c) {
                             // The casts to int give "60" rather than "60.000000". An offset such
                             // as -30 still brings a minus sign, which gtest does not accept in a
                             // test name, so the text goes through `caseName`.
                             return testsupport::caseName(
                                 "X" + std::to_string(static_cast<int>(c.param.x)) + "Z" +
                                 std::to_string(static_cast<int>(c.param.z)));
                         });

TEST_F(HoleMapTest, BallDotFollowsTheBallThroughAShotAndStaysOnTheMap) {
    buildHole();
    openHole();
    const content::HoleLayout layout = test_support::testHoleLayout();
    // Canvas units a metre, from the marks alone: the tee and flag lie 90 m apart on the line.
    const Vector2 tee = markAt("MapTee");
    // Taking the scale from the marks keeps this check independent of `frame.toMap`. It works
    // because this layout's line runs along +z, so world x goes right on the map and z goes up.
    // With marks 180 units apart the scale is 2, and a ball 5 m right and 30 m up the line belongs
    // at the tee's mark plus (10, 60).
    const float unitsPerMetre = (markAt("MapFlag").y - tee.y) / (layout.flag.z - layout.tee.z);
    const auto expectDotOnBall = [&](const char* when) {
        const Vector3 ball = hole.ball->node().position();
        const Vector2 dot = markAt("MapBall");
        EXPECT_NEAR(dot.x, tee.x + (ball.x - layout.tee.x) * unitsPerMetre, 0.01f) << when;
        EXPECT_NEAR(dot.y, tee.y + (ball.z - layout.tee.z) * unitsPerMetre, 0.01f) << when;
    };
    expectDotOnBall("on the tee");

    ASSERT_TRUE(hold("ShotButton", 20));
    float travelled = 0;
    // The frame limit ends the loop even if the ball never comes to rest.
    for (int frame = 0; frame < 60 * 30 && !log.contains("Grounded"); ++frame) {
        frames(1);
        expectDotOnBall("in play");
        travelled = std::max(travelled, markAt("MapBall").y - tee.y);
    }
    // Without this, the checks above would also pass for a ball that never left the tee.
    EXPECT_GT(travelled, 10) << "the dot went up the map with the ball";

    // A ball far beyond the hole stays on the map's edge.
    hole.ball->node().setPosition({5000, 0, -5000});
    // Speed left over from the shot is dropped so that the ball is still far off the lower right
    // of the map when the next frame updates the dot.
    body().setVelocity(Vector3::zero());
    frames(1);
    const Vector2 dot = markAt("MapBall");
    // The bounds are inclusive here, unlike those for the tee and flag, because a dot held at the
    // edge may sit exactly on it.
    EXPECT_GE(dot.x, 0);
    EXPECT_LE(dot.x, map().frame.size.x);
    EXPECT_GE(dot.y, 0);
    EXPECT_LE(dot.y, map().frame.size.y);
}

// The colour of the map's picture under a world point.
platform::Color pixelUnder(const platform::Sprite& sprite, const content::HoleMapFrame& frame,
                           Vector3 world) {
    const Vector2 point = frame.toMap(world);
    // Map units are scaled to pixels and cut to a whole index, so the point must lie inside the
    // frame; nothing here clamps it.
    const int x = static_cast<int>(point.x * static_cast<float>(sprite.pixelWidth) / frame.size.x);
    const int y = static_cast<int>(point.y * static_cast<float>(sprite.pixelHeight) / frame.size.y);
    // Four bytes a pixel, rows from the bottom up as map y grows. In a picture 200 pixels wide, x
    // 5 and y 3 give (3 * 200 + 5) * 4 = byte 2420.
    const uint8_t* pixel = &sprite.pixels[(static_cast<size_t>(y) * sprite.pixelWidth + x) * 4];
    return platform::Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Blue must be strictly the strongest channel, so grey fails, and the pixel must be fully opaque,
// so a see-through part of the picture does not count as water.
bool looksLikeWater(platform::Color color) {
    return color.b > color.g && color.b > color.r && color.a == 1;
}

TEST_F(HoleMapTest, PictureShowsTheFlatGreenAndItsWaterSheet) {
    buildHole();
    const content::HoleLayout layout = test_support::testHoleLayout();
    const platform::Sprite& sprite = picture();
    EXPECT_EQ(sprite.pixelWidth, static_cast<int>(std::lround(map().frame.size.x)));
    const platform::Color green = pixelUnder(sprite, map().frame, layout.tee);
    const platform::Color expected = layout.surfaces[0].color;
    // The picture stores bytes, so a channel may be off by up to one step of 1/255.
    EXPECT_NEAR(green.r, expected.r, 1 / 255.0f);
    EXPECT_NEAR(green.g, expected.g, 1 / 255.0f);
    EXPECT_NEAR(green.b, expected.b, 1 / 255.0f);
    EXPECT_TRUE(looksLikeWater(pixelUnder(sprite, map().frame, layout.water[0].centre)));
}

TEST_F(HoleMapTest, PictureOfACourseHoleShowsItsGrassAndItsPond) {
    // High Meadows' seventh hole has two ponds between its tee and its green.
    const content::DesignedHole designed = content::designCourseHole(2, 6);
    // With no ponds the loop below would check nothing and the test would pass.
    ASSERT_FALSE(designed.ponds.empty());
    engine.prefs().setInt("HelpWindow", 1);
    hole = test_support::buildTestHole(engine, designed.layout);
    const platform::Sprite& sprite = picture();
    const platform::Color tee = pixelUnder(sprite, map().frame, designed.layout.tee);
    // Only the strongest channel is checked, which leaves the exact shade of the grass free.
    EXPECT_GT(tee.g, tee.r);
    EXPECT_GT(tee.g, tee.b);
    for (const content::WaterSheet& pond : designed.ponds) {
        // The point tested is the centre of the pond's bounding box, so the pond must have water
        // there.
        const Vector3 middle{(pond.box.minimumX + pond.box.maximumX) / 2, 0,
                             (pond.box.minimumZ + pond.box.maximumZ) / 2};
        EXPECT_TRUE(looksLikeWater(pixelUnder(sprite, map().frame, middle)));
    }
}

TEST_F(HoleMapTest, CornerLeavesTheControlsAndTheDisplayClear) {
    buildHole();
    openHole();
    const platform::Rectangle area = platform::UiRect::of(*engine.find("HoleMap")).screenRect();
    const platform::Rectangle screen = platform::Rectangle::fromCorners({0, 0}, {1280, 720});
    // The intersection equals the area only when the whole of it is on the screen.
    EXPECT_EQ(platform::Rectangle::intersection(area, screen), area) << "on the screen";
    for (const char* control : {"Pause", "ShotButton", "PowerBar", "ShotActive", "YardPanel",
                                "HoleInfo", "ScorePanel", "WeatherPanel"}) {
        // Screen rectangles are compared because the controls may have different parents, whose
        // local positions would not be comparable.
        platform::SceneObject* shown = engine.find(control);
        ASSERT_TRUE(shown) << control;
        const platform::Rectangle other = platform::UiRect::of(*shown).screenRect();
        EXPECT_TRUE(platform::Rectangle::intersection(area, other).empty()) << control;
    }
}

TEST_F(HoleMapTest, HiddenWhileAWindowCoversTheHole) {
    buildHole();
    openHole();
    // The check is on the picture's parent, not on the "HoleMap" object above it.
    platform::SceneObject& face = pictureObject().node().parent()->object();
    ASSERT_EQ(face.name(), "MapFace");
    EXPECT_TRUE(face.activeSelf());
    platform::SceneObject* failedPanel =
        &hole.interface.failed->object().node().find("Panel")->object();
    // Each window is closed before the next opens, so each must hide the map by itself. The frame
    // after every change gives the map time to react.
    for (platform::SceneObject* window :
         {hole.interface.pauseWindow, hole.interface.levelClear, failedPanel}) {
        window->setActive(true);
        frames(1);
        EXPECT_FALSE(face.activeSelf()) << window->name();
        window->setActive(false);
        frames(1);
        EXPECT_TRUE(face.activeSelf()) << window->name();
    }
    // Through the pause button and back.
    ASSERT_TRUE(hold("Pause", 1));
    EXPECT_FALSE(face.activeSelf());
    ASSERT_TRUE(hold("Continue", 1));
    frames(1);
    EXPECT_TRUE(face.activeSelf());
}

}  // namespace
