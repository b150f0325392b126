// The OpenGL backend draws exactly the frame it is handed: a frame put together by hand, with no
// help from the engine's renderer, shows its views, meshes, particles and interface at its own
// size, and what the frame leaves out stays out even though the engine holds it.
#include <gtest/gtest.h>

#include "platform/particles/ParticleEmitter.h"
#include "platform/render/OffscreenRendering.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class OpenGLFrameTest : public OffscreenRendering {
  protected:
    void SetUp() override {
        OffscreenRendering::SetUp();
        if (IsSkipped()) return;
        camera_ = &addCamera({0, 0, -10}, {0, 0, 0});
        camera_->setClearMode(CameraClear::SolidColor);
        camera_->setBackgroundColor(Color::black());
        box_ = &addBox("Box", {-2, 0, 0}, {2, 2, 2}, kRed);
        box_->setMaterial(colored("Box", kRed, "Unlit/Color"));
        // A green panel over the right of the screen.
        addImage(addCanvas(), "Panel", {320, 0}, {400, 300}, kGreen);
        // One still white drop in the middle of the screen.
        SceneObject& object = engine().createObject("Rain");
        auto& drops = object.addComponent<ParticleEmitter>();
        drops.setPlayOnAwake(false);
        drops.setSimulationSpace(SimulationSpace::World);
        drops.renderer().material = colored("Drop", Color::white(), "Particles/Alpha Blended");
        EmitParams drop;
        drop.position = Vector3{0, 0, 0};
        drop.startSize = 1.0f;
        drop.startLifetime = 5;
        drops.emit(drop, 1);
        emitter_ = &drops;
    }

    // A frame of the given size with the camera's view and the box, made here and not by the
    // engine's renderer.
    RenderFrame frameOf(int width, int height) const {
        RenderFrame frame;
        frame.width = width;
        frame.height = height;
        const float sx = static_cast<float>(width) / kWidth;
        const float sy = static_cast<float>(height) / kHeight;
        ViewportRect area = camera_->pixelRect();
        area = {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
        frame.views.push_back(
            {camera_, camera_->worldToCameraMatrix(), camera_->projectionMatrix(), area});
        frame.mainCamera = camera_;
        frame.items.push_back(
            {box_, Matrix4::TRS(box_->node().position(), Quaternion::identity(), Vector3::one())});
        frame.ambientLight = Color::white();
        return frame;
    }

    Camera* camera_ = nullptr;
    MeshRenderer* box_ = nullptr;
    const ParticleEmitter* emitter_ = nullptr;
};

TEST_F(OpenGLFrameTest, AFrameBuiltByHandShowsWhatItHoldsAndNothingElse) {
    // Where the box, the drop and the panel lie, as shares of the screen.
    const Vector2 boxAt{0.4f, 0.5f}, dropAt{0.5f, 0.5f}, panelAt{0.75f, 0.5f};
    struct Case {
        const char* name;
        bool emitters, interface;
    };
    for (const Case& handed :
         {Case{"the world alone", false, false}, Case{"with the particles", true, false},
          Case{"with the interface", false, true}}) {
        SCOPED_TRACE(handed.name);
        RenderFrame frame = frameOf(kWidth, kHeight);
        if (handed.emitters) frame.emitters.push_back(emitter_);
        if (handed.interface) frame.interface = collectVisibleElements(engine());
        renderer().drawFrame(frame);
        const FramePixels pixels = renderer().lastFrame();
        ASSERT_EQ(pixels.width, kWidth);
        auto at = [&](Vector2 share) {
            return pixelAt(pixels, {share.x * kWidth, share.y * kHeight});
        };
        EXPECT_TRUE(near(at(boxAt), kRed, 0.1f));
        EXPECT_EQ(brightness(at(dropAt)) > 0.5f, handed.emitters);
        EXPECT_EQ(at(panelAt).g > 0.5f, handed.interface);
    }
}

TEST_F(OpenGLFrameTest, AFrameIsDrawnAtItsOwnSizeNotTheScreens) {
    RenderFrame frame = frameOf(kWidth / 2, kHeight / 2);
    frame.interface = collectVisibleElements(engine());
    renderer().drawFrame(frame);
    const FramePixels pixels = renderer().lastFrame();
    ASSERT_EQ(pixels.width, kWidth / 2);
    ASSERT_EQ(pixels.height, kHeight / 2);
    EXPECT_TRUE(near(pixelAt(pixels, {0.4f * kWidth / 2, 0.5f * kHeight / 2}), kRed, 0.1f));
}

}  // namespace
}  // namespace platform
