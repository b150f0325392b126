// The render model: material copies are independent and carry shader keywords, the sky is traced
// only when it changes, and the renderer hands its backend what is visible, cameras by depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/math/Matrix4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// Checks the render model on data alone, so no picture is drawn. The Material test works on plain
// objects, while the sky and renderer tests make an Engine first, because RenderSettings is called
// statically yet its changes reach that engine's trace and frames. In the renderer test a tick
// makes the Renderer service hand a RenderFrame to a RecordingBackend, which turns it into names
// that can be compared after the tick. The detail range test needs no tick: it asks drawnFrom
// directly with a placement and an eye.
TEST(Material, ACopyIsIndependentOfItsOriginal) {
    Material rain("RainMaterial", "Particles/Additive");
    rain.setColor({0.8f, 0.8f, 1.0f, 0.5f});
    rain.setTexture(Texture::solid("drop", 2, 2, Color::white()));
    rain.setFloat("_InvFade", 1.5f);
    rain.enableKeyword("SOFTPARTICLES_ON");

    // The clone is made before any change, so whatever the two still share would show up in the
    // checks on rain below.
    const auto copy = rain.clone();
    copy->disableKeyword("SOFTPARTICLES_ON");
    copy->enableKeyword("SOFTPARTICLES_OFF");
    copy->setColor(Color::black());
    copy->setFloat("_InvFade", 3.0f);

    EXPECT_EQ(copy->name(), "RainMaterial");
    EXPECT_EQ(copy->shader(), "Particles/Additive");
    EXPECT_EQ(copy->texture(), rain.texture());  // textures are shared data
    EXPECT_TRUE(rain.isKeywordEnabled("SOFTPARTICLES_ON"));
    EXPECT_FALSE(rain.isKeywordEnabled("SOFTPARTICLES_OFF"));
    // Comparing the whole set shows both that the copied SOFTPARTICLES_ON can be removed and that
    // nothing else came along.
    EXPECT_EQ(copy->keywords(), std::set<std::string>{"SOFTPARTICLES_OFF"});
    EXPECT_EQ(rain.color(), (Color{0.8f, 0.8f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(rain.getFloat("_InvFade"), 1.5f);
    // A property that was not set gives back the caller's fallback, here 7.
    EXPECT_FLOAT_EQ(copy->getFloat("_Missing", 7.0f), 7.0f);

    Material assigned = *copy;  // plain copies are independent too
    assigned.enableKeyword("FOG");
    EXPECT_FALSE(copy->isKeywordEnabled("FOG"));
}

TEST(RenderSettings, TheSkyIsTracedOnlyWhenItChanges) {
    Engine engine;
    std::vector<std::string> trace;
    engine.trace().setSink([&](const std::string& line) { trace.push_back(line); });
    auto sunny = std::make_shared<Material>("sunny_mat", "Skybox/Procedural");
    auto rainy = std::make_shared<Material>("rainy_mat", "Skybox/Procedural");

    // Three equal calls leave one line, F0. The three ticks also bring the frame count to 3, which
    // is why the later lines start with F3.
    for (int frame = 0; frame < 3; ++frame) {  // set in every frame, as the weather does
        RenderSettings::setSkybox(sunny);
        engine.tick(1.0f / 60);
    }
    RenderSettings::setSkybox(rainy);
    RenderSettings::setSkybox(rainy);
    EXPECT_EQ(RenderSettings::skybox(), rainy);
    RenderSettings::setSkybox(nullptr);

    // A scene load puts the default sky back quietly; the next scene's sky is news again.
    engine.destroyAllExceptSurvivors();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    RenderSettings::setSkybox(sunny);

    // Seven calls to setSkybox give four lines: the repeats of sunny and rainy add none, clearing
    // the sky is written as None, and the reset by destroyAllExceptSurvivors adds none either.
    const std::vector<std::string> expected = {"F0 sky sunny_mat", "F3 sky rainy_mat",
                                               "F3 sky None", "F3 sky sunny_mat"};
    EXPECT_EQ(trace, expected);
}

// Keeps the last frame it was given, by the names of what is in it.
class RecordingBackend : public RenderBackend {
  public:
    const char* name() const override { return "recording"; }
    bool draws() const override { return true; }
    // The lists are emptied first so that they describe a single frame, while the frame counter
    // runs on. Names are copied out, so the test can read them after the call without holding on
    // to the frame.
    void drawFrame(const RenderFrame& frame) override {
        ++frames;
        views.clear();
        items.clear();
        for (const RenderView& view : frame.views)
            views.push_back(view.camera->object().name());
        for (const RenderItem& item : frame.items)
            items.push_back(item.renderer->object().name());
        skyName = frame.skybox ? frame.skybox->name() : "";
    }
    int frames = 0;
    std::vector<std::string> views;
    std::vector<std::string> items;
    std::string skyName;
};

TEST(Renderer, TheBackendGetsWhatIsVisibleWithCamerasInDepthOrder) {
    Engine engine;
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the pointer is moved into the renderer. The move changes the owner but not the
    // object's address, so the reference stays good while the renderer keeps this backend.
    RecordingBackend& recording = *backend;
    engine.ensureService<Renderer>().setBackend(std::move(backend));

    // An empty mesh is enough: a renderer counts as visible for having a mesh, whether or not the
    // mesh has triangles.
    auto mesh = std::make_shared<Mesh>();
    auto addRenderer = [&](const std::string& name) -> MeshRenderer& {
        auto& renderer = engine.createObject(name).addComponent<MeshRenderer>();
        renderer.setMesh(mesh);
        return renderer;
    };
    addRenderer("Ball");
    // Flag, Golfer and Empty each miss one condition: the component is disabled, its object is
    // inactive, or it has no mesh.
    addRenderer("Flag").setEnabled(false);
    addRenderer("Golfer").object().setActive(false);
    engine.createObject("Empty").addComponent<MeshRenderer>();  // no mesh
    addRenderer("Green");
    auto addCamera = [&](const std::string& name, float depth) -> Camera& {
        auto& camera = engine.createObject(name).addComponent<Camera>();
        camera.setDepth(depth);
        return camera;
    };
    // Added out of depth order on purpose: 5, -1, 0 (disabled), -1. The backend must see -1, -1,
    // 5, and the two cameras of equal depth keep the order in which they were made.
    addCamera("Overlay", 5);
    addCamera("Main Camera", -1);
    addCamera("Off", 0).setEnabled(false);
    addCamera("camera2", -1);
    RenderSettings::setSkybox(std::make_shared<Material>("cloudy_mat"));

    engine.tick(1.0f / 60);
    EXPECT_EQ(recording.frames, 1);
    EXPECT_EQ(recording.views, (std::vector<std::string>{"Main Camera", "camera2", "Overlay"}));
    EXPECT_EQ(recording.items, (std::vector<std::string>{"Ball", "Green"}));
    EXPECT_EQ(recording.skyName, "cloudy_mat");
}

}  // namespace
}  // namespace platform

// The distance compared with the range runs from the eye to the nearest point of the placed box,
// not to its centre. The start of the range belongs to it and the end does not.
TEST(MeshRenderer, ADetailRangeDrawsItOnlyFromItsDistances) {
    platform::Engine engine;
    auto& object = engine.createObject("Tile");
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    const platform::Matrix4 identity = platform::Matrix4::identity();
    EXPECT_TRUE(renderer.drawnFrom(identity, {1e6f, 0, 0})) << "no range: drawn from anywhere";

    // A box 20 m wide, 2 m high and 10 m deep around (10, 1, 5), drawn from 30 m to 60 m.
    renderer.setDetailRange(platform::DetailRange{
        .nearest = 30, .farthest = 60, .centre = {10, 1, 5}, .halfSize = {10, 1, 5}});
    struct Case {
        const char* what;
        platform::Matrix4 placement;
        platform::Vector3 eye;
        bool drawn;
    };
    // At z = 0 the eyes are level with an edge of the turned box, so x alone decides: 145 - 110 =
    // 35 is in range, where an unturned box would give 145 - 120 = 25.
    const platform::Matrix4 turned = platform::Matrix4::TRS(
        {100, 0, 0}, platform::Quaternion::fromEuler({0, 90, 0}), platform::Vector3::one());
    // The scale enlarges the box but not the range: 85 - 20 = 65 is past 60 and 70 - 20 = 50 is
    // within. Unscaled, the second distance would be 70 - 10 = 60 and not drawn.
    const platform::Matrix4 doubled =
        platform::Matrix4::TRS({}, platform::Quaternion::identity(), platform::Vector3{2, 2, 2});
    // Unplaced, the box covers x 0..20, y 0..2, z 0..10. The first five distances are 0, 35 - 10 =
    // 25, 40 - 10 = 30, the root of 30² + 20² (about 36) and 60.
    const Case cases[] = {
        {"inside the box", identity, {10, 1, 5}, false},
        {"nearer than the range", identity, {10, 1, 35}, false},
        {"at the range's start", identity, {10, 1, 40}, true},
        {"past the box's corner", identity, {20 + 30, 2 + 20, 10}, true},
        {"at the range's end", identity, {-60, 1, 5}, false},
        // Turned a quarter about y at x = 100, the box covers x 100..110 (20..0 or 0..20 in z):
        // unturned it would reach x 120.
        {"the turned box from beyond its narrow side", turned, {145, 1, 0}, true},
        {"the turned box from too near", turned, {135, 1, 0}, false},
        {"the turned box from its other side", turned, {65, 1, 0}, true},
        // Doubled, the box covers x 0..40, z 0..20.
        {"the doubled box from beyond its range", doubled, {20, 2, 85}, false},
        {"the doubled box from within it", doubled, {20, 2, 70}, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(renderer.drawnFrom(test.placement, test.eye), test.drawn) << test.what;
}
