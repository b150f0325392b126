// The render model: material copies are independent and carry shader keywords, the sky is traced
// only when it changes, and the renderer hands its backend what is visible, cameras by depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

TEST(Material, ACopyIsIndependentOfItsOriginal) {
    Material rain("RainMaterial", "Particles/Additive");
    rain.setColor({0.8f, 0.8f, 1.0f, 0.5f});
    rain.setTexture(Texture::solid("drop", 2, 2, Color::white()));
    rain.setFloat("_InvFade", 1.5f);
    rain.enableKeyword("SOFTPARTICLES_ON");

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
    EXPECT_EQ(copy->keywords(), std::set<std::string>{"SOFTPARTICLES_OFF"});
    EXPECT_EQ(rain.color(), (Color{0.8f, 0.8f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(rain.getFloat("_InvFade"), 1.5f);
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

    const std::vector<std::string> expected = {"F0 sky sunny_mat", "F3 sky rainy_mat",
                                               "F3 sky None", "F3 sky sunny_mat"};
    EXPECT_EQ(trace, expected);
}

// Keeps the last frame it was given, by the names of what is in it.
class RecordingBackend : public RenderBackend {
  public:
    const char* name() const override { return "recording"; }
    bool draws() const override { return true; }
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
    RecordingBackend& recording = *backend;
    engine.ensureService<Renderer>().setBackend(std::move(backend));

    auto mesh = std::make_shared<Mesh>();
    auto addRenderer = [&](const std::string& name) -> MeshRenderer& {
        auto& renderer = engine.createObject(name).addComponent<MeshRenderer>();
        renderer.setMesh(mesh);
        return renderer;
    };
    addRenderer("Ball");
    addRenderer("Flag").setEnabled(false);
    addRenderer("Golfer").object().setActive(false);
    engine.createObject("Empty").addComponent<MeshRenderer>();  // no mesh
    addRenderer("Green");
    auto addCamera = [&](const std::string& name, float depth) -> Camera& {
        auto& camera = engine.createObject(name).addComponent<Camera>();
        camera.setDepth(depth);
        return camera;
    };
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
