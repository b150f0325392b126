// Frames that would look the same as the last one are left out: every change a player could see
// (a camera, a mesh, a material, the light, the fog, a particle, an interface element's place,
// colour, fill or text, the screen's size) gives a new signature, what nothing shows (the clock
// with no water in view) does not, and a renderer told to skip hands its backend only frames that
// differ, while the game runs on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// Draws nothing and only counts the frames it is handed, so a test can tell a skipped frame from a
// delivered one without a window or a graphics context.
class CountingBackend : public RenderBackend {
  public:
    const char* name() const override { return "counting"; }
    bool draws() const override { return true; }
    void drawFrame(const RenderFrame&) override { ++frames; }
    int frames = 0;
};

// A small scene with one of everything that shows.
struct Scene {
    // The size is set before anything is built and differs from the 320 x 180 that one of the
    // changes below switches to, so that case really changes something.
    Scene() {
        Screen::setSize(640, 360);
        auto backend = std::make_unique<CountingBackend>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // The renderer owns the backend from then on, and the pointer is only for reading the
        // count.
        counting = backend.get();
        renderer().setBackend(std::move(backend));
        camera = &engine.createObject("Main Camera").addComponent<Camera>();
        camera->object().setTag("MainCamera");
        ball = &engine.createObject("Ball").addComponent<MeshRenderer>();
        ball->setMesh(std::make_shared<Mesh>());
        // The scene keeps a handle to the same material the ball uses, so a test can recolour it
        // or swap its shader without going through the ball.
        material = std::make_shared<Material>("Ball", "Standard");
        ball->setMaterial(material);
        sun = &engine.createObject("Sun").addComponent<Light>();
        SceneObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        SceneObject& bar = engine.createObject("Bar", &canvas.node());
        UiRect::of(bar).setSizeDelta({200, 20});
        image = &bar.addComponent<Image>();
        SceneObject& label = engine.createObject("Label", &canvas.node());
        UiRect::of(label).setSizeDelta({200, 40});
        text = &label.addComponent<Text>("Hole 1");
        auto& drops = engine.createObject("Rain").addComponent<ParticleEmitter>();
        // The emitter must not start by itself: the scene's one particle is emitted by hand below,
        // and its lifetime of 5 seconds outlasts the 0.1 second tick that is meant to move it.
        drops.setPlayOnAwake(false);
        drops.setSimulationSpace(SimulationSpace::World);
        EmitParams drop;
        drop.startLifetime = 5;
        drops.emit(drop, 1);
        rain = &drops;
    }
    // The screen's size is static and outlives the scene, so it is put back here. Otherwise the
    // 320 x 180 case would leak into whatever runs next.
    ~Scene() { Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

    Renderer& renderer() { return engine.ensureService<Renderer>(); }
    // Builds a frame from the scene as it stands, without ticking the engine or handing anything
    // to the backend, so neither the clock nor the frame count moves.
    uint64_t signature() { return frameSignature(renderer().buildFrame()); }

    // The raw pointers below lead to objects made inside this engine and are good only as long as
    // it lives.
    Engine engine;
    CountingBackend* counting = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* ball = nullptr;
    MaterialHandle material;
    Light* sun = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    ParticleEmitter* rain = nullptr;
};

// The name labels a failure. Changes to static settings, such as the fog or the screen's size,
// ignore the scene they are given.
struct Change {
    std::string name;
    std::function<void(Scene&)> apply;
};

TEST(FrameSignature, EveryVisibleChangeGivesANewSignature) {
    const Change changes[] = {
        {"the camera moves",
         [](Scene& s) {
             s.camera->node().setPosition({0, 1, 0});
         }},
        {"the camera's background",
         [](Scene& s) {
             s.camera->setBackgroundColor({0.2f, 0.3f, 0.4f, 1});
         }},
        {"the ball moves",
         [](Scene& s) {
             s.ball->node().setPosition({1, 0, 0});
         }},
        {"the ball hides", [](Scene& s) { s.ball->setEnabled(false); }},
        {"another mesh", [](Scene& s) { s.ball->setMesh(std::make_shared<Mesh>()); }},
        {"the material's colour",
         [](Scene& s) {
             s.material->setColor({1, 0, 0, 1});
         }},
        {"a material property", [](Scene& s) { s.material->setFloat("_Glossiness", 0.2f); }},
        {"the sun dims", [](Scene& s) { s.sun->setIntensity(0.5f); }},
        {"the sun turns",
         [](Scene& s) {
             s.sun->node().setEulerAngles({30, 0, 0});
         }},
        {"the fog", [](Scene&) { RenderSettings::setFog({true}); }},
        {"the ambient light",
         [](Scene&) {
             RenderSettings::setAmbientLight({0.1f, 0.1f, 0, 1});
         }},
        {"the bar fills", [](Scene& s) { s.image->setFillAmount(0.5f); }},
        {"the bar's colour",
         [](Scene& s) {
             s.image->setColor({1, 1, 0, 1});
         }},
        {"the bar moves",
         [](Scene& s) {
             UiRect::of(s.image->object()).setAnchoredPosition({10, 0});
         }},
        {"the label's text", [](Scene& s) { s.text->setText("Hole 2"); }},
        {"the label hides", [](Scene& s) { s.text->object().setActive(false); }},
        {"a particle moves", [](Scene& s) { s.engine.tick(0.1f); }},
        {"the screen's size", [](Scene&) { Screen::setSize(320, 180); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new scene for each change keeps one case from hiding or causing the next one's
        // difference.
        Scene scene;
        const uint64_t before = scene.signature();
        // Without this check a signature that varied on every call would pass all the cases below
        // it.
        EXPECT_EQ(scene.signature(), before) << "the same frame twice";
        change.apply(scene);
        EXPECT_NE(scene.signature(), before);
    }
}

TEST(FrameSignature, TheClockCountsOnlyWithWaterInView) {
    Scene scene;
    // The falling particle would change the signature by itself, so it is removed to leave the
    // clock as the only thing that moves.
    scene.rain->clear();
    const uint64_t before = scene.signature();
    scene.engine.tick(0.5f);
    EXPECT_EQ(scene.signature(), before) << "nothing moves with the clock";

    scene.material->setShader("Custom/Water");
    // A new baseline is needed because changing the shader can alter the signature before any time
    // passes.
    const uint64_t water = scene.signature();
    scene.engine.tick(0.5f);
    EXPECT_NE(scene.signature(), water) << "the water's ripples move on";

    // With a time scale of 0 the half-second tick adds 0.5 x 0 = 0 seconds of game time.
    scene.engine.clock().setTimeScale(0);
    const uint64_t paused = scene.signature();
    scene.engine.tick(0.5f);
    EXPECT_EQ(scene.signature(), paused) << "paused, the water stands still";
}

TEST(Renderer, SkippingHandsOverOnlyFramesThatDiffer) {
    Scene scene;
    scene.rain->clear();
    Renderer& renderer = scene.renderer();
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 1) << "every frame is drawn by default";
    EXPECT_TRUE(renderer.drewLastFrame());
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 2);

    renderer.setSkipUnchangedFrames(true);
    // Nothing has changed since the second frame, yet this one is still handed over; only the five
    // after it are left out.
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 3) << "the first frame after turning it on";
    const double start = scene.engine.clock().time();
    for (int frame = 0; frame < 5; ++frame)
        scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 3);
    EXPECT_FALSE(renderer.drewLastFrame());
    EXPECT_EQ(renderer.framesSkipped(), 5);
    EXPECT_NEAR(scene.engine.clock().time() - start, 5.0 / 60, 1e-6) << "the game runs on";

    scene.text->setText("Hole 2");
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 4);
    EXPECT_TRUE(renderer.drewLastFrame());

    // The request holds for one frame: the next tick raises the count from 4 to 5 with the scene
    // unchanged, and the tick after that is skipped again.
    renderer.redrawNextFrame();
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 5) << "asked to draw again, as after the window was hidden";
    scene.engine.tick(1.0f / 60);
    EXPECT_EQ(scene.counting->frames, 5);
}

}  // namespace
}  // namespace platform
