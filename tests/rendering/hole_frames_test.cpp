// What a hole draws: the sky of each weather, the power bar filling where the shot button's hold
// says, and the pause window over the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/BallControl.h"
#include "platform/render/Camera.h"
#include "rendering/SceneRendering.h"

namespace rendering {
namespace {

using platform::Color;
using platform::FramePixels;
using platform::Rectangle;

float brightness(Color colour) {
    return (colour.r + colour.g + colour.b) / 3;
}

// The largest difference of one channel.
float distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The whole pixels inside a screen rectangle, clipped to the frame.
struct PixelBox {
    int left, bottom, right, top;  // right and top excluded

    PixelBox(const Rectangle& area, const FramePixels& frame)
        : left(std::max(0, static_cast<int>(std::ceil(area.x)))),
          bottom(std::max(0, static_cast<int>(std::ceil(area.y)))),
          right(std::min(frame.width, static_cast<int>(std::floor(area.max().x)))),
          top(std::min(frame.height, static_cast<int>(std::floor(area.max().y)))) {}

    int count() const { return std::max(0, right - left) * std::max(0, top - bottom); }
};

using HoleFrame = SceneRendering;

// The sky seen in the frame's top rows, above every panel of the interface (the highest starts
// 20 reference pixels below the top), where the camera looks above the horizon: the mean colour
// and how many pixels it was taken over.
struct SkySample {
    Color mean{0, 0, 0, 1};
    int pixels = 0;
};

SkySample sampleSky(const FramePixels& frame, const platform::Camera& camera) {
    SkySample sample;
    const int rows = frame.height * 16 / 720;
    for (int y = frame.height - rows; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const platform::Ray ray =
                camera.screenPointToRay({static_cast<float>(x) + 0.5f, static_cast<float>(y)});
            if (ray.direction.y < 0.05f) continue;
            const Color colour = colourAt(frame, x, y);
            sample.mean.r += colour.r;
            sample.mean.g += colour.g;
            sample.mean.b += colour.b;
            ++sample.pixels;
        }
    }
    if (sample.pixels > 0) {
        sample.mean.r /= static_cast<float>(sample.pixels);
        sample.mean.g /= static_cast<float>(sample.pixels);
        sample.mean.b /= static_cast<float>(sample.pixels);
    }
    return sample;
}

TEST_F(HoleFrame, TheSkyDiffersBetweenTheThreeWeathers) {
    skipHoleHelp();
    std::vector<Color> skies;
    // The stored weather: 0 sunny, 1 rainy, 2 cloudy.
    for (int weather = 0; weather < 3; ++weather) {
        SCOPED_TRACE("weather " + std::to_string(weather));
        engine.prefs().setInt("Weather_set", weather);
        enter("Mode1");
        frames(60);
        const FramePixels frame = drawFrame();
        const platform::Camera* camera = platform::Camera::main();
        ASSERT_TRUE(camera);
        const SkySample sky = sampleSky(frame, *camera);
        ASSERT_GE(sky.pixels, 100) << "the hole's view shows the sky";
        skies.push_back(sky.mean);
    }
    const Color sunny = skies[0], rainy = skies[1], cloudy = skies[2];
    EXPECT_GT(distance(sunny, rainy), 0.15f);
    EXPECT_GT(distance(sunny, cloudy), 0.1f);
    EXPECT_GT(distance(rainy, cloudy), 0.1f);
    EXPECT_GT(sunny.b - sunny.r, 0.2f) << "a clear blue sky";
    EXPECT_LT(cloudy.b - cloudy.r, sunny.b - sunny.r) << "an overcast sky is greyer";
    EXPECT_LT(brightness(rainy), brightness(cloudy)) << "the rainy sky is the darkest";
    EXPECT_LT(brightness(rainy), brightness(sunny));
}

// The bar's fill: a bright, saturated colour (green through yellow to red), where the empty bar
// is dark and its frame grey.
bool fillColoured(Color colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    return high >= 0.55f && high - low >= 0.3f;
}

struct FillSeen {
    int pixels = 0;
    int rightmostColumn = -1;
};

FillSeen fillIn(const FramePixels& frame, const PixelBox& box) {
    FillSeen seen;
    for (int y = box.bottom; y < box.top; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!fillColoured(colourAt(frame, x, y))) continue;
            ++seen.pixels;
            seen.rightmostColumn = std::max(seen.rightmostColumn, x);
        }
    }
    return seen;
}

TEST_F(HoleFrame, ThePowerBarFillsFromTheLeftAsTheShotButtonIsHeld) {
    skipHoleHelp();
    enter("Mode1");
    ASSERT_TRUE(playUntilShotControls());
    ASSERT_TRUE(press("ShotButton"));
    const Rectangle fillArea = screenRectOf("PowerFill");
    std::vector<int> fillPixels;
    // Held for a quarter of a second, then for 1.25 s in all: the bar fills 0.4 a second.
    for (const auto& [frameCount, fill] : {std::pair{15, 0.1f}, std::pair{60, 0.5f}}) {
        SCOPED_TRACE("fill " + std::to_string(fill));
        frames(frameCount - 1);
        const FramePixels frame = drawFrame();
        ASSERT_TRUE(BallControl::instance);
        EXPECT_NEAR(BallControl::instance->FillAmount, fill, 0.02f);
        const PixelBox box(fillArea, frame);
        ASSERT_GT(box.count(), 100) << "the fill's rectangle is on the screen";
        const FillSeen seen = fillIn(frame, box);
        fillPixels.push_back(seen.pixels);
        // The fill starts at the rectangle's left edge and covers its share of the width.
        const float edge = fillArea.x + BallControl::instance->FillAmount * fillArea.width;
        EXPECT_NEAR(static_cast<float>(seen.rightmostColumn + 1), edge, 2.0f);
        const float expected =
            (edge - static_cast<float>(box.left)) * static_cast<float>(box.top - box.bottom);
        EXPECT_NEAR(static_cast<float>(seen.pixels), expected, expected * 0.25f);
    }
    EXPECT_GT(fillPixels[1], fillPixels[0] * 3);
}

TEST_F(HoleFrame, ThePauseWindowCoversTheHole) {
    skipHoleHelp();
    enter("Mode1");
    ASSERT_TRUE(playUntilShotControls());
    const FramePixels playing = drawFrame();
    ASSERT_TRUE(tap("Pause"));
    ASSERT_TRUE(active("PauseWindow"));
    const FramePixels overHole = drawFrame();
    // The same paused frame with nothing of the hole behind the interface: every camera clears
    // to a plain colour unlike anything on a hole, and draws no object.
    const Color plain{1, 0, 1, 1};
    for (platform::Camera* camera : engine.ensureService<platform::Renderer>().cameras()) {
        camera->setClearMode(platform::CameraClear::SolidColor);
        camera->setBackgroundColor(plain);
        camera->setCullingMask(0);
    }
    const FramePixels overPlain = drawFrame();

    const PixelBox box(screenRectOf("PausePanel"), overHole);
    ASSERT_GT(box.count(), 1000) << "the window is on the screen";
    float behindChanged = 0, windowChanged = 0, windowOverPlay = 0;
    for (int y = box.bottom; y < box.top; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            behindChanged += distance(colourAt(playing, x, y), plain);
            windowChanged += distance(colourAt(overHole, x, y), colourAt(overPlain, x, y));
            windowOverPlay += distance(colourAt(overHole, x, y), colourAt(playing, x, y));
        }
    }
    EXPECT_GT(windowOverPlay, 0.2f * static_cast<float>(box.count()))
        << "the window's pixels are not the hole's";
    EXPECT_LT(windowChanged, behindChanged * 0.15f)
        << "what is behind the window hardly shows through it";

    // Around the window the hole shows through the window's dimming, at most 60% as bright.
    int dimmed = 0, outside = 0;
    for (int y = 0; y < overHole.height; ++y) {
        for (int x = 0; x < overHole.width; ++x) {
            if (x >= box.left - 2 && x < box.right + 2 && y >= box.bottom - 2 && y < box.top + 2)
                continue;
            ++outside;
            const float before = brightness(colourAt(playing, x, y));
            const float after = brightness(colourAt(overHole, x, y));
            dimmed += after < before * 0.6f + 0.02f;
        }
    }
    EXPECT_GT(dimmed, outside * 9 / 10);
}

TEST_F(HoleFrame, TheClearedWindowHidesTheHoleAndItsDisplayBehindIt) {
    ASSERT_TRUE(showClearedWindow());
    frames(1);
    const FramePixels overHole = drawFrame();
    // The same window with nothing behind it: the display's panels gone and every camera
    // clearing to a plain colour.
    for (const char* panel : {"HoleInfo", "ScorePanel", "WeatherPanel", "HoleMap"}) {
        platform::SceneObject* found = objectNamed(panel);
        ASSERT_TRUE(found) << panel;
        found->setActive(false);
    }
    for (platform::Camera* camera : engine.ensureService<platform::Renderer>().cameras()) {
        camera->setClearMode(platform::CameraClear::SolidColor);
        camera->setBackgroundColor({1, 0, 1, 1});
        camera->setCullingMask(0);
    }
    const FramePixels overPlain = drawFrame();

    // The window's middle from its top to its bottom, clear of its rounded corners (their radii
    // are an eighth of the frame sprite's size) and of its soft edge (the sprite's outer three
    // pixels of 256, and a pixel of the frame's): the title in front of the display's panels.
    Rectangle middle = screenRectOf("ClearWindow");
    const float corner = middle.width / 8;
    const float edge = middle.height * 3 / 256 + 1;
    middle = {middle.x + corner, middle.y + edge, middle.width - 2 * corner,
              middle.height - 2 * edge};
    const PixelBox box(middle, overHole);
    ASSERT_GT(box.count(), 1000) << "the window is on the screen";
    float largest = 0;
    for (int y = box.bottom; y < box.top; ++y)
        for (int x = box.left; x < box.right; ++x)
            largest =
                std::max(largest, distance(colourAt(overHole, x, y), colourAt(overPlain, x, y)));
    EXPECT_LE(largest, 2.0f / 255) << "nothing behind the window shows through it";
}

}  // namespace
}  // namespace rendering
