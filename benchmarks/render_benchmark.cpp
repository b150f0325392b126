// Frames per second of a small scene at 1280 x 720 drawn by the OpenGL backend on whatever
// OpenGL the machine gives offscreen (Mesa's llvmpipe on a machine without a graphics card, with
// two rasteriser threads unless LP_NUM_THREADS says otherwise): rolling ground with vertex
// colours, thirty trees, the sun with soft shadows, a gradient sky, 1,500 rain streaks and an
// interface of a dozen images and texts. A frame is the engine's whole frame plus waiting for
// the drawing to finish; besides frames per second it reports the processor time a frame takes
// over all threads (cpu_ms), which holds still on a busy machine.
#include <benchmark/benchmark.h>
#include "platform/render/opengl/OpenGLApi.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/host/BenchHost.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OpenGLRenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

// A square of ground, side metres across, cells a side, gently rolling, in fairway greens.
MeshHandle ground(float side, int cells) {
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float px = (static_cast<float>(x) / cells - 0.5f) * side;
            const float pz = (static_cast<float>(z) / cells - 0.5f) * side;
            mesh->vertices.push_back({px, std::sin(px * 0.1f) * std::cos(pz * 0.13f) * 1.5f, pz});
            const bool stripe = (x / 4 + z / 4) % 2 == 0;
            mesh->colors.push_back(stripe ? Color{0.35f, 0.7f, 0.3f, 1}
                                          : Color{0.3f, 0.62f, 0.27f, 1});
        }
    }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // Counter-clockwise seen from above.
            mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
        }
    }
    return mesh;
}

// A tree: a box trunk and a box crown; the faces' normals come from the renderer.
MeshHandle box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back(
            {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Counter-clockwise seen from outside, two triangles a face: -z, +z, -y, +y, -x, +x.
    mesh->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                     2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
    return mesh;
}

MaterialHandle colored(const std::string& name, Color color,
                       const std::string& shader = "Standard") {
    auto material = std::make_shared<Material>(name, shader);
    material->setColor(color);
    return material;
}

void buildScene(Engine& engine) {
    SceneObject& eye = engine.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.node().setPosition({0, 4, -30});
    eye.node().lookAt({0, 0, 20});
    eye.addComponent<Camera>().setFarClip(400);

    auto sky = colored("RainySky", {0.35f, 0.38f, 0.45f, 1}, "Skybox/Gradient");
    sky->setColor("_HorizonColor", {0.6f, 0.62f, 0.66f, 1});
    RenderSettings::setSkybox(sky);
    RenderSettings::setAmbientLight({0.35f, 0.37f, 0.4f, 1});
    SceneObject& sunObject = engine.createObject("Sun");
    sunObject.node().setEulerAngles({50, -30, 0});
    auto& sun = sunObject.addComponent<Light>();
    sun.setShadows(LightShadows::Soft);
    sun.setIntensity(0.9f);

    auto& field = engine.createObject("Fairway").addComponent<MeshRenderer>();
    field.setMesh(ground(200, 96));
    field.setMaterial(colored("Grass", Color::white()));
    // Gently rolling ground hardly shades itself; leaving it out of the shadow map, as a course
    // does, leaves the map to the trees.
    field.setCastShadows(false);
    const MeshHandle trunk = box({0.5f, 3, 0.5f}), crown = box({3, 3, 3});
    const MaterialHandle bark = colored("Bark", {0.4f, 0.28f, 0.15f, 1});
    const MaterialHandle leaves = colored("Leaves", {0.15f, 0.45f, 0.18f, 1});
    for (int i = 0; i < 30; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * (12.0f + static_cast<float>(i % 5) * 4.0f);
        // Rows of two trees. NOLINTNEXTLINE(bugprone-integer-division)
        const float z = static_cast<float>(i / 2) * 9.0f - 20.0f;
        SceneObject& tree = engine.createObject("Tree");
        tree.node().setPosition({x, 1.5f, z});
        auto& stem = tree.addComponent<MeshRenderer>();
        stem.setMesh(trunk);
        stem.setMaterial(bark);
        SceneObject& top = engine.createObject("Crown", &tree.node());
        top.node().setLocalPosition({0, 3, 0});
        auto& crownRenderer = top.addComponent<MeshRenderer>();
        crownRenderer.setMesh(crown);
        crownRenderer.setMaterial(leaves);
    }

    SceneObject& cloud = engine.createObject("Rain");
    cloud.node().setPosition({0, 15, 0});
    auto& rain = cloud.addComponent<ParticleEmitter>();
    rain.setSimulationSpace(SimulationSpace::World);
    rain.setMaxParticles(1500);
    rain.shape() = ParticleShape{.type = ParticleShapeType::Box, .boxSize = {60, 1, 60}};
    rain.setStartSpeed(MinMax::constant(0));
    rain.setStartSize({0.03f, 0.05f});
    rain.setStartLifetime(MinMax::constant(1.6f));
    rain.setGravityModifier(1);
    rain.emission().rateOverTime = 1500 / 1.6f;
    auto drops = colored("RainMaterial", {0.8f, 0.85f, 0.9f, 0.6f}, "Particles/Alpha Blended");
    drops->setFloat("_VelocityScale", 0.05f);
    rain.renderer().material = drops;

    SceneObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < 8; ++i) {
        SceneObject& icon = engine.createObject("Button", &canvas.node());
        icon.addComponent<Image>().setColor({0.1f, 0.3f, 0.6f, 0.85f});
        UiRect& rect = UiRect::of(icon);
        rect.setAnchoredPosition({-560.0f + static_cast<float>(i) * 160.0f, -300});
        rect.setSizeDelta({140, 70});
        SceneObject& label = engine.createObject("Label", &icon.node());
        UiRect::of(label).stretchToParent();
        auto& text = label.addComponent<Text>("Club " + std::to_string(i + 1));
        text.setFontSize(22);
        text.setAlignment(TextAlignment::MiddleCenter);
    }
    SceneObject& bar = engine.createObject("PowerBar", &canvas.node());
    auto& fill = bar.addComponent<Image>();
    fill.setType(Image::Type::Filled);
    fill.setFillAmount(0.5f);
    fill.setColor({1, 0.7f, 0.1f, 1});
    UiRect::of(bar).setSizeDelta({500, 40});
}

void SmallRainySceneAt720p(benchmark::State& state) {
    // Two rasteriser threads, as on a small laptop, unless the caller chose otherwise.
    setenv("LP_NUM_THREADS", "2", 0);
    Screen::setSize(1280, 720);
    OpenGLWindowSettings hidden;
    hidden.visible = false;
    hidden.resizable = false;
    hidden.offscreen = true;
    std::string reason;
    auto window = OpenGLWindow::open(hidden, &reason);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + reason).c_str());
        return;
    }
    OpenGLRenderSettings drawing;
    drawing.presentToWindow = false;
    auto backend = OpenGLRenderBackend::create(drawing, &reason);
    if (!backend) {
        state.SkipWithError(reason.c_str());
        return;
    }
    state.SetLabel(backend->info().renderer);
    auto engine = std::make_unique<Engine>();
    engine->ensureService<Renderer>().setBackend(std::move(backend));
    buildScene(*engine);
    for (int i = 0; i < 120; ++i)  // the rain fills up, every upload is made
        engine->tick(kFrame);
    glFinish();
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        engine->tick(kFrame);
        glFinish();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // The rasteriser's threads included: what a frame costs the machine, whatever its load.
    state.counters["cpu_ms"] = (processCpuSeconds() - cpuBefore) * 1000.0 / frames;
    engine.reset();
}
BENCHMARK(SmallRainySceneAt720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
