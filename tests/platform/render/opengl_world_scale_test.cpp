// The 3D world drawn at a reduced size, rendered offscreen: the frame keeps the screen's size, the
// world is stretched onto it with linear filtering (its edges soften) while the interface over it
// keeps every pixel sharp; the scale a software renderer picks keeps the world within its pixel
// budget; and the drawing passes can be timed without changing the picture.
#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/OffscreenRendering.h"
#include "platform/render/opengl/OpenGLApi.h"

namespace platform {
namespace {

class WorldScaleTest : public OffscreenRendering, public ::testing::WithParamInterface<float> {
  protected:
    OpenGLRenderSettings drawingSettings() const override {
        OpenGLRenderSettings drawing = OffscreenRendering::drawingSettings();
        drawing.worldScale = GetParam();
        return drawing;
    }

    // An unlit red box over the left half of a black view, and a blue image on the interface
    // whose screen rectangle starts at x = 150 (a reference canvas of 1280 x 720 on a 640 x 360
    // screen halves every size).
    void buildScene() {
        Camera& camera = addCamera({0, 0, -10}, {0, 0, 0});
        camera.setClearMode(CameraClear::SolidColor);
        camera.setBackgroundColor(Color::black());
        addBox("Wall", {-5, 0, 0}, {10, 20, 1}, Color{1, 0, 0, 1})
            .setMaterial(colored("Wall", {1, 0, 0, 1}, "Unlit/Color"));
        addImage(addCanvas(), "Badge", {-240, 0}, {200, 100}, {0, 0, 1, 1});
    }

    // Pixels of a row that are neither fully one colour channel nor black: a stretched edge.
    static int blendedPixels(const FramePixels& frame, int row, int channel, int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x) {
            const uint8_t value = frame.at(x, row)[channel];
            if (value > 8 && value < 247) ++count;
        }
        return count;
    }
};

TEST_P(WorldScaleTest, TheWorldIsStretchedOntoTheFrameUnderASharpInterface) {
    buildScene();
    const FramePixels frame = draw();
    ASSERT_EQ(frame.width, kWidth) << "the frame keeps the screen's size";
    ASSERT_EQ(frame.height, kHeight);
    EXPECT_EQ(renderer().worldSizeFor(kWidth, kHeight).width,
              static_cast<int>(std::lround(kWidth * GetParam())));

    // The wall's edge runs down the middle of the view; rows below the badge show it alone.
    const int row = 60;
    EXPECT_TRUE(near(pixelAt(frame, {100, row}), {1, 0, 0, 1}, 0.01f)) << "the wall";
    EXPECT_TRUE(near(pixelAt(frame, {500, row}), Color::black(), 0.01f)) << "the background";
    const int softened = blendedPixels(frame, row, 0, 280, 360);
    if (GetParam() < 1.0f) {
        EXPECT_GE(softened, 1) << "a world drawn smaller is filtered as it is stretched";
    } else {
        EXPECT_EQ(softened, 0) << "a world at full size has hard edges";
    }

    // The badge's edge falls between two pixels of the frame at any world scale.
    const int badgeRow = 180;
    EXPECT_TRUE(near(pixelAt(frame, {149, badgeRow}), {1, 0, 0, 1}, 0.01f)) << "the wall beside it";
    EXPECT_TRUE(near(pixelAt(frame, {150, badgeRow}), {0, 0, 1, 1}, 0.01f)) << "the badge";
    EXPECT_TRUE(near(pixelAt(frame, {249, badgeRow}), {0, 0, 1, 1}, 0.01f));
    EXPECT_EQ(blendedPixels(frame, badgeRow, 2, 140, 260), 0) << "the interface is not stretched";
}

TEST_P(WorldScaleTest, TimedPassesAddUpWithinTheDrawingAndLeaveThePictureAlone) {
    buildScene();
    SceneObject& sunObject = engine().createObject("Sun");
    sunObject.node().setEulerAngles({50, 30, 0});
    sunObject.addComponent<Light>().setShadows(LightShadows::Hard);
    const FramePixels untimed = draw();
    const DrawingPassTimes none = renderer().lastPassTimes();
    EXPECT_EQ(none.shadows + none.surfaces + none.particles + none.interface, 0.0)
        << "nothing is timed unless asked";

    renderer().setPassTiming(true);
    const FramePixels timed = draw();
    const DrawingPassTimes passes = renderer().lastPassTimes();
    renderer().setPassTiming(false);
    EXPECT_EQ(timed.rgba, untimed.rgba) << "waiting for each pass changes no pixel";
    for (double seconds : {passes.shadows, passes.surfaces, passes.particles, passes.interface})
        EXPECT_GE(seconds, 0.0);
    EXPECT_EQ(passes.present, 0.0) << "an offscreen frame is not presented";
    if (GetParam() < 1.0f) {
        EXPECT_GE(passes.upscale, 0.0);
    } else {
        EXPECT_EQ(passes.upscale, 0.0) << "a world at full size is not stretched";
    }
    const double sum = passes.shadows + passes.surfaces + passes.particles + passes.upscale +
                       passes.interface + passes.present;
    EXPECT_LE(sum, engine().lastFramePhaseTimes().render) << "the passes are parts of the drawing";
}

INSTANTIATE_TEST_SUITE_P(Scales, WorldScaleTest, ::testing::Values(1.0f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& scale) {
                             return scale.param < 1.0f ? std::string("Half") : std::string("Full");
                         });

// Frames that need not be kept are put together on the window itself, at either world scale: a
// world at full size is drawn straight onto the window with the window's own depth buffer.
class WindowFrameTest : public WorldScaleTest {
  protected:
    OpenGLRenderSettings drawingSettings() const override {
        OpenGLRenderSettings drawing = WorldScaleTest::drawingSettings();
        drawing.presentToWindow = true;
        drawing.keepFrames = false;
        return drawing;
    }
};

TEST_P(WindowFrameTest, FramesThatAreNotKeptAreDrawnOnTheWindowWithItsDepthBuffer) {
    ASSERT_TRUE(renderer().info().windowDepth) << "the window has a depth buffer of its own";
    buildScene();
    // A green post in front of the wall: drawn first (nearest first), so only the depth test
    // keeps the wall from covering it.
    addBox("Post", {-3, 0, -2}, {1, 20, 1}, Color{0, 1, 0, 1})
        .setMaterial(colored("Post", {0, 1, 0, 1}, "Unlit/Color"));
    EXPECT_TRUE(draw().empty()) << "the frame is not kept";
    EXPECT_NE(renderer().saveLastFrame(::testing::TempDir() + "not_kept.png"), "");

    // The window's back buffer holds the frame until it is swapped.
    FramePixels window{kWidth, kHeight, std::vector<uint8_t>(size_t{kWidth} * kHeight * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, window.rgba.data());
    const int row = 60;
    EXPECT_TRUE(near(pixelAt(window, {40, row}), {1, 0, 0, 1}, 0.02f)) << "the wall";
    const Vector3 post = Camera::main()->worldToScreenPoint({-3, 0, -2});
    EXPECT_TRUE(near(pixelAt(window, {post.x, static_cast<float>(row)}), {0, 1, 0, 1}, 0.02f))
        << "the post in front of it";
    EXPECT_TRUE(near(pixelAt(window, {500, row}), Color::black(), 0.01f)) << "the background";
    EXPECT_TRUE(near(pixelAt(window, {200, 180}), {0, 0, 1, 1}, 0.01f)) << "the badge";
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowFrameTest, ::testing::Values(1.0f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& scale) {
                             return scale.param < 1.0f ? std::string("Half") : std::string("Full");
                         });

using WorldScaleChoiceTest = OffscreenRendering;

TEST_F(WorldScaleChoiceTest, ASoftwareRendererKeepsTheWorldWithinItsPixelBudget) {
    const bool software = renderer().info().software;
    struct ScreenCase {
        int width, height;
        float softwareScale;  // what a software renderer picks; a graphics card keeps 1
    };
    const ScreenCase screens[] = {
        {640, 360, 1.0f},          // within the budget already
        {1280, 720, 0.5f},         // four times the budget
        {1920, 1080, 1.0f / 3.0f}  // nine times
    };
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const float scale = renderer().worldScaleFor(screen.width, screen.height);
        EXPECT_NEAR(scale, software ? screen.softwareScale : 1.0f, 1e-4f);
        const auto world = renderer().worldSizeFor(screen.width, screen.height);
        EXPECT_LE(static_cast<long long>(world.width) * world.height,
                  software ? OpenGLRenderBackend::kSoftwareWorldPixels + screen.width
                           : static_cast<long long>(screen.width) * screen.height);
    }
}

}  // namespace
}  // namespace platform
