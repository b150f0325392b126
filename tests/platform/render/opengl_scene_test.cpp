// The OpenGL backend's drawing of the world, rendered offscreen: a scene is drawn (lit faces,
// the sun's shadow where it falls, its map kept while the camera moves a little), the sky shows
// its colours and differs between skies, cameras clear as they are told, and particles are quads
// facing the camera, stretched along their movement when their material asks for it, drawn out to
// their edges (a faint one too, and one whose centre is outside the view) and fading without
// visible steps however large. Shader programs are built only for what a frame draws, and the
// particles share the interface's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenRendering.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/opengl/MeshShader.h"

namespace platform {
namespace {

Light& addSun(Engine& engine, Vector3 eulerDegrees, LightShadows shadows) {
    SceneObject& object = engine.createObject("Sun");
    object.node().setEulerAngles(eulerDegrees);
    auto& sun = object.addComponent<Light>();
    sun.setShadows(shadows);
    return sun;
}

class OpenGLSceneTest : public OffscreenRendering {
  protected:
    // The shadow tests' stage: a camera behind the origin looking at it over black, and a sun
    // straight above with hard shadows under a fifth of ambient light.
    Camera& addShadowStage() {
        Camera& camera = addCamera({0, 6, -12}, {0, 0, 0});
        camera.setClearMode(CameraClear::SolidColor);
        camera.setBackgroundColor(Color::black());
        addSun(engine(), {90, 0, 0}, LightShadows::Hard);
        RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
        return camera;
    }
    // The particle tests' stage: a camera behind the origin looking at it over black, and an
    // emitter of plain white dots, in a world whose clock stands still.
    struct DotStage {
        Camera& camera;
        ParticleEmitter& dots;
        MaterialHandle material;
    };
    DotStage addDotStage() {
        Camera& camera = addCamera({0, 0, -10}, {0, 0, 0});
        camera.setClearMode(CameraClear::SolidColor);
        camera.setBackgroundColor(Color::black());
        auto& dots = engine().createObject("Dots").addComponent<ParticleEmitter>();
        dots.setPlayOnAwake(false);
        dots.setSimulationSpace(SimulationSpace::World);
        auto material = colored("DotMaterial", Color::white(), "Particles/Alpha Blended");
        dots.renderer().material = material;
        engine().clock().setTimeScale(0);
        return {camera, dots, material};
    }
    // The stage's only dot, `size` wide, at `position`.
    static void placeDot(ParticleEmitter& dots, Vector3 position, float size) {
        dots.clear();
        dots.emit({.position = position,
                   .velocity = Vector3{},
                   .startLifetime = 5,
                   .startSize = size,
                   .startColor = Color::white()});
    }
    // Half the width on the screen, in pixels, of a dot `size` wide at the origin.
    static float halfWidth(const Camera& camera, float size) {
        return camera.worldToScreenPoint({size / 2, 0, 0}).x - camera.worldToScreenPoint({}).x;
    }
    // Whether the ground at `ground` lies in a shadow in `frame`, drawn by `camera`.
    static bool shaded(const FramePixels& frame, const Camera& camera, Vector3 ground) {
        const Vector3 screen = camera.worldToScreenPoint(ground);
        return brightness(pixelAt(frame, {screen.x, screen.y})) < 0.3f;
    }
};

TEST_F(OpenGLSceneTest, ASceneIsDrawnLitAndTheSunsShadowFallsWhereItShould) {
    Camera& camera = addCamera({0, 6, -12}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor(Color::black());
    const Color grass{0.3f, 0.7f, 0.3f, 1};
    // The ground's normals are left for the renderer to work out from its triangles.
    auto ground = std::make_shared<Mesh>(*boxMesh({40, 0.1f, 40}));
    ground->normals.clear();
    addBox("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, grass).setMesh(ground);
    addBox("Slab", {0, 3, 0}, {3, 0.2f, 3}, {0.8f, 0.2f, 0.2f, 1});
    Light& sun = addSun(engine(), {90, 0, 0}, LightShadows::Hard);
    ASSERT_EQ(sun.node().forward(), Vector3::down()) << "the sun shines straight down";
    RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});

    FramePixels frame = draw();
    ASSERT_FALSE(frame.empty());
    ASSERT_EQ(frame.width, kWidth);
    auto at = [&](Vector3 world) {
        const Vector3 screen = camera.worldToScreenPoint(world);
        return pixelAt(frame, {screen.x, screen.y});
    };
    const Color underSlab = at({0, 0, 0});
    const Color open = at({6, 0, 0});
    const Color slabTop = at({0, 3.1f, 0.5f});
    // Lit from straight above with full intensity: ambient plus the whole colour.
    EXPECT_TRUE(near(open, {0.3f * 1.2f, 0.7f * 1.2f, 0.3f * 1.2f, 1}, 0.03f));
    EXPECT_GT(slabTop.r, 0.7f);
    EXPECT_LT(slabTop.g, 0.35f);
    EXPECT_LT(brightness(underSlab), brightness(open) * 0.4f) << "the slab's shadow";
    EXPECT_GT(underSlab.g, underSlab.r) << "the shadow is still grass: ambient light";

    sun.setShadows(LightShadows::None);
    frame = draw();
    EXPECT_TRUE(near(at({0, 0, 0}), open, 0.02f)) << "no shadow without shadows on";
    sun.setShadows(LightShadows::Soft);
    sun.setShadowStrength(0.5f);
    frame = draw();
    EXPECT_TRUE(near(at({0, 0, 0}), {0.3f * 0.7f, 0.7f * 0.7f, 0.3f * 0.7f, 1}, 0.03f))
        << "half the sunlight kept: ambient 0.2 and half of 1";
    sun.setShadowStrength(0);
    frame = draw();
    EXPECT_TRUE(near(at({0, 0, 0}), open, 0.02f)) << "a strength of 0 casts no shadow";
}

TEST_F(OpenGLSceneTest, StillShadowsAreDrawnOnceAndAMovingCastersShadowFollowsIt) {
    const Camera& camera = addShadowStage();
    addBox("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, {0.3f, 0.7f, 0.3f, 1});
    addBox("Roof", {0, 3, 6}, {2, 0.2f, 2}, {0.5f, 0.5f, 0.5f, 1});
    MeshRenderer& slab = addBox("Slab", {0, 3, 0}, {3, 0.2f, 3}, {0.8f, 0.2f, 0.2f, 1});

    FramePixels frame;
    auto shadedAt = [&](Vector3 ground) { return shaded(frame, camera, ground); };
    frame = draw();
    const int allCasters = renderer().lastDrawCalls().shadows;
    ASSERT_GT(allCasters, 0);
    EXPECT_TRUE(shadedAt({0, 0, 0}));
    frame = draw();
    EXPECT_EQ(renderer().lastDrawCalls().shadows, 0) << "nothing moved: the map is kept";
    EXPECT_TRUE(shadedAt({0, 0, 0})) << "and still shows the shadows";

    // The slab moves in every frame from here on.
    for (const float x : {-5.0f, 5.0f, -5.0f}) {
        SCOPED_TRACE(x);
        slab.node().setPosition({x, 3, 0});
        frame = draw();
        EXPECT_TRUE(shadedAt({x, 0, 0})) << "the shadow is under the slab";
        EXPECT_FALSE(shadedAt({-x, 0, 0})) << "and not where it was";
        EXPECT_FALSE(shadedAt({0, 0, 0})) << "nor where it started";
        EXPECT_TRUE(shadedAt({0, 0, 6})) << "the roof's shadow stays";
    }
    EXPECT_GT(renderer().lastDrawCalls().shadows, 0);
    EXPECT_LT(renderer().lastDrawCalls().shadows, allCasters) << "the moving slab alone";
}

TEST_F(OpenGLSceneTest, TheStillShadowsAreKeptWhileTheCameraMovesALittleAndRedrawnFarAway) {
    Camera& camera = addShadowStage();
    addBox("Ground", {100, -0.05f, 0}, {600, 0.1f, 200}, {0.3f, 0.7f, 0.3f, 1});
    addBox("Slab", {0, 3, 0}, {3, 0.2f, 3}, {0.8f, 0.2f, 0.2f, 1});
    addBox("FarSlab", {200, 3, 0}, {3, 0.2f, 3}, {0.8f, 0.2f, 0.2f, 1});

    FramePixels frame;
    auto shadedAt = [&](Vector3 ground) { return shaded(frame, camera, ground); };
    frame = draw();
    ASSERT_GT(renderer().lastDrawCalls().shadows, 0);
    // A chase camera's step and a turn about the ball stay inside the light's view.
    camera.node().setPosition({2, 6, -11});
    camera.node().lookAt({4, 0, 0});
    frame = draw();
    EXPECT_EQ(renderer().lastDrawCalls().shadows, 0) << "the map is kept";
    EXPECT_TRUE(shadedAt({0, 0, 0})) << "and its shadow stays under the slab";
    EXPECT_FALSE(shadedAt({5, 0, 0}));

    camera.node().setPosition({200, 6, -12});
    camera.node().lookAt({200, 0, 0});
    frame = draw();
    EXPECT_GT(renderer().lastDrawCalls().shadows, 0) << "the light's view follows the camera";
    EXPECT_TRUE(shadedAt({200, 0, 0})) << "the far slab's shadow";
    EXPECT_FALSE(shadedAt({205, 0, 0}));
}

TEST_F(OpenGLSceneTest, TheSkyShowsItsZenithAndHorizonAndDiffersBetweenSkies) {
    Camera& camera = addCamera({0, 1, 0}, {0, 1, 10});
    const Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    struct SkyCase {
        const char* name;
        Color zenith, horizon;
    };
    const SkyCase skies[] = {
        {"sunny", {0.25f, 0.5f, 0.9f, 1}, {0.75f, 0.85f, 0.95f, 1}},
        {"cloudy", {0.55f, 0.58f, 0.62f, 1}, {0.75f, 0.76f, 0.78f, 1}},
        {"rainy", {0.25f, 0.27f, 0.32f, 1}, {0.4f, 0.42f, 0.45f, 1}},
    };
    std::vector<Color> seen;
    for (const SkyCase& sky : skies) {
        SCOPED_TRACE(sky.name);
        auto material = colored(sky.name, sky.zenith, "Skybox/Gradient");
        material->setColor("_HorizonColor", sky.horizon);
        RenderSettings::setSkybox(material);

        camera.node().setEulerAngles({0, 0, 0});
        const Color horizon = pixelAt(draw(), middle);
        EXPECT_TRUE(near(horizon, sky.horizon, 0.02f));
        camera.node().setEulerAngles({-90, 0, 0});  // straight up
        const Color zenith = pixelAt(draw(), middle);
        EXPECT_TRUE(near(zenith, sky.zenith, 0.02f));
        seen.push_back(zenith);
    }
    EXPECT_FALSE(near(seen[0], seen[1], 0.1f));
    EXPECT_FALSE(near(seen[1], seen[2], 0.1f));

    // A sky without a horizon colour pales towards white at the horizon.
    RenderSettings::setSkybox(colored("plain", {0.2f, 0.4f, 0.8f, 1}));
    camera.node().setEulerAngles({0, 0, 0});
    const Color plain = pixelAt(draw(), middle);
    EXPECT_GT(plain.r, 0.3f);
    EXPECT_GT(plain.b, plain.r);

    // A camera that clears to its background colour shows no sky.
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor({0.9f, 0.1f, 0.5f, 1});
    EXPECT_TRUE(near(pixelAt(draw(), middle), {0.9f, 0.1f, 0.5f, 1}, 0.01f));
}

TEST_F(OpenGLSceneTest, TheSkyGlowsAroundTheSunAndShowsItsDisc) {
    // One colour from the horizon up, so that only the sun's light changes a pixel.
    const Color blue{0.2f, 0.3f, 0.5f, 1};
    auto sky = colored("sky", blue, "Skybox/Gradient");
    sky->setColor("_HorizonColor", blue);
    RenderSettings::setSkybox(sky);
    // Shining down and forward: the sun stands 30 degrees up, behind the origin's forward view.
    Light& sun = addSun(engine(), {30, 0, 0}, LightShadows::None);
    sun.setIntensity(1);
    Camera& camera = addCamera({0, 1, 0}, {0, 1, 10});
    const Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    struct GlowCase {
        const char* name;
        float pitch;  // degrees up from the horizon, looking back towards the sun
        float added;  // sun glow 0.35 times (facing^8 / 4 + facing^400)
    };
    const GlowCase cases[] = {
        {"straight at the sun", 30, 0.35f * 1.25f},
        {"20 degrees above it", 50, 0.35f * 0.25f * 0.6111f},  // cos(20)^8 = 0.611
        {"straight up, 60 degrees from it", 90, 0.35f * 0.25f * 0.0039f},
    };
    for (const GlowCase& glow : cases) {
        SCOPED_TRACE(glow.name);
        camera.node().setEulerAngles({-glow.pitch, 180, 0});
        EXPECT_TRUE(near(pixelAt(draw(), middle),
                         {blue.r + glow.added, blue.g + glow.added, blue.b + glow.added, 1},
                         0.02f));
    }
}

TEST_F(OpenGLSceneTest, ParticlesFaceTheCameraAndStreakAlongTheirMovement) {
    Camera& camera = addCamera({0, 0, -10}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor(Color::black());
    SceneObject& object = engine().createObject("Rain");
    auto& rain = object.addComponent<ParticleEmitter>();
    rain.setPlayOnAwake(false);
    rain.setSimulationSpace(SimulationSpace::World);
    auto material = colored("RainMaterial", Color::white(), "Particles/Alpha Blended");
    rain.renderer().material = material;
    // One drop falling fast, which the frame moves hardly at all at time scale 0.
    engine().clock().setTimeScale(0);
    EmitParams drop;
    drop.position = Vector3{0, 0, 0};
    drop.velocity = Vector3{0, -10, 0};
    drop.startSize = 0.4f;
    drop.startLifetime = 5;
    rain.emit(drop, 1);

    // The extent of the lit pixels, in pixels.
    auto extent = [&](const FramePixels& frame) {
        int left = frame.width, right = -1, bottom = frame.height, top = -1;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at(x, y)[0] < 40) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
        return Vector2{static_cast<float>(right - left + 1), static_cast<float>(top - bottom + 1)};
    };
    const Vector2 dot = extent(draw());
    ASSERT_GT(dot.x, 3.0f) << "the drop is drawn";
    EXPECT_NEAR(dot.x / dot.y, 1.0f, 0.25f) << "a plain particle is a square facing the camera";

    material->setFloat("_VelocityScale", 0.2f);  // a streak 2 m long at 10 m/s
    const Vector2 streak = extent(draw());
    EXPECT_NEAR(streak.x, dot.x, 2.0f) << "as wide as the drop";
    EXPECT_GT(streak.y, dot.y * 4.0f) << "and stretched along its fall";

    rain.renderer().enabled = false;
    EXPECT_LT(extent(draw()).x, 0.0f) << "a disabled particle renderer draws nothing";
}

TEST_F(OpenGLSceneTest, ParticlesShowOutToTheirEdgesFaintOrHalfOutOfView) {
    const DotStage stage = addDotStage();
    constexpr float kSize = 4;
    const float half = halfWidth(stage.camera, kSize);
    ASSERT_GT(half, 20.0f);
    auto emitAt = [&](Vector3 position) { placeDot(stage.dots, position, kSize); };
    // The lit pixels of the row through a point of the screen.
    auto litInRow = [](const FramePixels& frame, int row) {
        int lit = 0;
        for (int x = 0; x < frame.width; ++x)
            lit += frame.at(x, row)[0] > 0;
        return lit;
    };

    // A faint dot (mist) still tints the black as far out as its fade gives a whole step of
    // colour: at a twentieth, out to four fifths of its half width.
    stage.material->setColor({1, 1, 1, 0.05f});
    emitAt({});
    const Vector3 middle = stage.camera.worldToScreenPoint({});
    EXPECT_GE(litInRow(draw(), static_cast<int>(middle.y)), static_cast<int>(2 * 0.8f * half));

    // A dot whose centre is a quarter of its width beyond the right edge still shows its left
    // part inside.
    stage.material->setColor(Color::white());
    const Vector3 beyond = stage.camera.screenToWorldPoint(
        {static_cast<float>(kWidth) + 0.5f * half, middle.y, middle.z});
    emitAt(beyond);
    const FramePixels frame = draw();
    EXPECT_GT(frame.at(kWidth - 1, static_cast<int>(middle.y))[0], 100);
    EXPECT_GT(litInRow(frame, static_cast<int>(middle.y)), static_cast<int>(0.3f * half));
}

TEST_F(OpenGLSceneTest, ADotDrawnLargeFadesWithoutVisibleSteps) {
    const DotStage stage = addDotStage();
    // About ten pixels a texel of the dot's 32: drawn from its nearest texels, a dot's fade
    // would climb in steps of a tenth of its alpha.
    constexpr float kSize = 10;
    ASSERT_GT(2 * halfWidth(stage.camera, kSize), 300.0f);
    placeDot(stage.dots, {}, kSize);
    const int row = static_cast<int>(stage.camera.worldToScreenPoint({}).y);
    // The largest step of red between neighbouring pixels of the row through the middle.
    auto steepest = [&] {
        const FramePixels frame = draw();
        int step = 0;
        for (int x = 1; x < frame.width; ++x)
            step = std::max(step, std::abs(frame.at(x, row)[0] - frame.at(x - 1, row)[0]));
        return step;
    };
    struct Case {
        float alpha;
        int steepestStep;  // levels of 255
    };
    // Faint (the mist) to opaque.
    for (const Case test : {Case{0.03f, 1}, Case{0.25f, 2}, Case{1, 6}}) {
        stage.material->setColor({1, 1, 1, test.alpha});
        EXPECT_LE(steepest(), test.steepestStep) << "alpha " << test.alpha;
    }
}

TEST_F(OpenGLSceneTest, ProgramsAreBuiltForWhatAFrameDrawsAndTheParticlesShareTheInterfaces) {
    Camera& camera = addCamera({0, 6, -12}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    addBox("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, {0.3f, 0.7f, 0.3f, 1});
    addBox("Slab", {0, 3, 0}, {3, 0.2f, 3}, {0.8f, 0.2f, 0.2f, 1});
    // Rain: a sun that casts no shadows, particles and an interface over them.
    Light& sun = addSun(engine(), {50, 30, 0}, LightShadows::Soft);
    sun.setShadowStrength(0);
    auto& rain = engine().createObject("Rain").addComponent<ParticleEmitter>();
    rain.setPlayOnAwake(false);
    rain.renderer().material = colored("RainMaterial", Color::white(), "Particles/Alpha Blended");
    engine().clock().setTimeScale(0);
    EmitParams drop;
    drop.startSize = 0.4f;
    drop.startLifetime = 5;
    rain.emit(drop, 1);
    addImage(addCanvas(), "Panel", {0, 0}, {200, 100}, Color::white());
    auto built = [&](const std::string& name) {
        const std::vector<std::string> programs = renderer().programsBuilt();
        return std::count(programs.begin(), programs.end(), name);
    };

    draw();
    ASSERT_GT(renderer().lastDrawCalls().particles, 0);
    ASSERT_GT(renderer().lastDrawCalls().interface, 0);
    EXPECT_EQ(built("tinted texture"), 1) << "one program for the particles and the interface";
    EXPECT_EQ(built("shadow"), 0) << "no shadows cast, no shadow program";
    EXPECT_EQ(built("stretch"), 0) << "the world is drawn at full size";
    EXPECT_EQ(built("sky"), 0) << "the camera clears to a colour";

    sun.setShadowStrength(1);
    draw();
    ASSERT_GT(renderer().lastDrawCalls().shadows, 0);
    draw();
    EXPECT_EQ(built("shadow"), 1) << "built on the first frame with shadows, and kept";
    EXPECT_EQ(built("tinted texture"), 1);
}

TEST_F(OpenGLSceneTest, ASmallUnlitTexturedMeshSharesTheParticlesProgramUnlessFarInTheFog) {
    Camera& camera = addCamera({0, 0, -10}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor(Color::black());
    // A card like the aim arrow: a texture of white and grey quarters under a tint.
    auto texture = Texture::solid("Checks", 2, 2, Color::white());
    texture->setPixel(1, 0, {0.5f, 0.5f, 0.5f, 1});
    texture->setPixel(0, 1, {0.5f, 0.5f, 0.5f, 1});
    auto material = colored("Card", {1, 0.5f, 0.25f, 1}, "Unlit/Texture");
    material->setTexture(texture);
    addBox("Card", {}, {4, 4, 0.1f}, Color::white()).setMaterial(material);
    auto meshPrograms = [&] {
        const std::vector<std::string> programs = renderer().programsBuilt();
        return std::count(programs.begin(), programs.end(), std::string("mesh"));
    };
    // The red of the card's lower quarters on the screen, the brighter first.
    auto halves = [&](const FramePixels& frame) {
        const Vector3 left = camera.worldToScreenPoint({-1, -1, 0});
        const Vector3 right = camera.worldToScreenPoint({1, -1, 0});
        const float one = pixelAt(frame, {left.x, left.y}).r;
        const float other = pixelAt(frame, {right.x, right.y}).r;
        return std::pair{std::max(one, other), std::min(one, other)};
    };

    const auto [lit, shaded] = halves(draw());
    EXPECT_EQ(meshPrograms(), 0) << "no mesh program for the card";
    EXPECT_NEAR(lit, 1.0f, 0.02f) << "the texture times the tint";
    EXPECT_NEAR(shaded, 0.5f, 0.02f);

    // Grey fog half way in at the card: the mesh shader's fog, with the program that has it.
    FogSettings fog;
    fog.enabled = true;
    fog.mode = FogMode::Linear;
    fog.start = 0;
    fog.end = 20;
    RenderSettings::setFog(fog);
    const auto [foggedLit, foggedShaded] = halves(draw());
    EXPECT_EQ(meshPrograms(), 1) << "the card is too far in the fog";
    EXPECT_NEAR(foggedLit, 0.75f, 0.03f);
    EXPECT_NEAR(foggedShaded, 0.5f, 0.03f);
}

TEST_F(OpenGLSceneTest, TheRichestMeshShaderVariantsBuild) {
    // Variants are built when a surface first needs them: this check stands in for the build of
    // every one at the start.
    MeshShaders shaders;
    EXPECT_EQ(shaders.check(), "");
}

TEST_F(OpenGLSceneTest, SoftwareRenderersKeepAnisotropicFilteringOff) {
    const OpenGLRendererInfo& info = renderer().info();
    EXPECT_FALSE(info.renderer.empty());
    if (info.software) {
        EXPECT_EQ(info.anisotropy, 1.0f) << info.renderer;
        EXPECT_EQ(info.shadowMapSize, 640);
    }
}

}  // namespace
}  // namespace platform
