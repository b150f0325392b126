#include "content/hole/HoleScene.h"

#include <string>

#include "cameras/CameraDirection.h"
#include "cameras/CameraRotation.h"
#include "cameras/CelebrationFraming.h"
#include "cameras/HoleFlyover.h"
#include "content/assets/SpriteLibrary.h"
#include "content/hole/AirDrag.h"
#include "content/hole/ArrowLie.h"
#include "content/hole/BallTrail.h"
#include "content/hole/CarryReadout.h"
#include "content/hole/CourseLabel.h"
#include "content/hole/FlagSight.h"
#include "content/hole/GroundGrip.h"
#include "content/hole/HoleMap.h"
#include "content/hole/HoleMeshes.h"
#include "content/hole/HoleWeather.h"
#include "content/hole/InterfaceBuilder.h"
#include "content/hole/PinMarker.h"
#include "content/hole/WeatherLight.h"
#include "content/meshes/GolfMeshes.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/scenes/SceneSounds.h"
#include "gameplay/BallControl.h"
#include "gameplay/Rotateclub.h"
#include "menus/CharacterSelections.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::Color;
using platform::Engine;
using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Height of the flag pole and the aim arrow's length, in metres; its width keeps the proportions
// of its sprite.
constexpr float kPoleHeight = 2.5f;
constexpr float kArrowLength = 3.0f;
// The water sheets drawn on flat ground: a little see-through.
constexpr Color kWaterTint{0.15f, 0.35f, 0.85f, 0.8f};
// Sideways steps of the cameras that circle the golfer once the hole ends, metres per frame: the
// orbit rig 4 m from the golfer turns about 13 degrees a second at 60 frames a second, the main
// camera (after a failure) about 8.
constexpr float kOrbitRigStep = 0.015f;
constexpr float kMainCameraStep = 0.025f;
// Where each golfer's orbit rig starts, in the golfer's own axes: in front of it, at eye height.
constexpr Vector3 kOrbitRigPlace{0, 1.6f, 4};

platform::MaterialHandle colored(const std::string& name, Color color) {
    auto material = std::make_shared<platform::Material>(name);
    material->setColor(color);
    return material;
}

void addRenderer(SceneObject& object, platform::MeshHandle mesh,
                 platform::MaterialHandle material) {
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    renderer.setMaterial(std::move(material));
}

// Circles the chosen golfer once the hole ends (disabled until then), framed whole, clear of the
// ground, with the flag and the cup out of the way.
void addCircling(SceneObject& camera, const BallControl& controller, const HoleObjects& hole,
                 float step) {
    auto& circling = camera.addComponent<CameraRotation>();
    circling.target = {controller.varlo, controller.denrik};
    circling.speed = step;
    circling.setEnabled(false);
    auto& framing = camera.addComponent<CelebrationFraming>();
    // The flagstick would cross the golfer, the cup's dark disc fill the foreground.
    for (SceneObject* hidden : {hole.flag, hole.cup}) {
        if (hidden) framing.hiddenWhileCircling.emplace_back(*hidden);
    }
}

// The splash copied where the ball drops into water: a short upward spray of droplets.
platform::Template splashTemplate() {
    return {"Splash", [](Engine& engine) -> SceneObject& {
                auto& splash = engine.createObject("Splash");
                auto& emitter = splash.addComponent<platform::ParticleEmitter>();
                emitter.setMaxParticles(60);
                emitter.setStartLifetime({0.5f, 0.9f});
                emitter.setStartSpeed({2, 4});
                emitter.setStartSize({0.04f, 0.08f});
                emitter.setStartColor({0.75f, 0.85f, 1, 0.9f});
                emitter.setGravityModifier(1);
                emitter.setSimulationSpace(platform::SimulationSpace::World);
                emitter.emission().rateOverTime = 60;
                emitter.shape().type = platform::ParticleShapeType::Cone;
                emitter.shape().angle = 30;
                emitter.shape().radius = 0.1f;
                emitter.shape().rotation = {-90, 0, 0};  // the cone opens upward
                return splash;
            }};
}

void buildSurfaces(Engine& engine, const HoleLayout& layout) {
    for (const Surface& surface : layout.surfaces) {
        auto& object = engine.createObject(surface.name);
        // The node sits at the box's centre, half its thickness below the top face.
        object.node().setPosition(surface.centre - Vector3{0, surface.size.y * 0.5f, 0});
        addRenderer(object, makeBoxMesh({.size = surface.size, .name = surface.name}),
                    colored(surface.name, surface.color));
        auto& collider = object.addComponent<platform::BoxCollider>(surface.size);
        collider.setMaterial({.friction = surface.friction,
                              .rollingFriction = surface.rollingFriction,
                              .spinningFriction = surface.rollingFriction});
    }
}

SceneObject& buildFlag(Engine& engine, const HoleLayout& layout, HoleObjects& hole) {
    const float ballHeight = layout.ball.radius;
    // The flag's node is at the ball's centre height, so that facing it is level.
    auto& flag = engine.createObject("Flag");
    flag.node().setPosition(layout.flag + Vector3{0, ballHeight, 0});
    auto& pole = engine.createObject("FlagPole", &flag.node());
    pole.node().setLocalPosition({0, kPoleHeight * 0.5f - ballHeight, 0});
    addRenderer(pole,
                makeCylinderMesh({.radius = 0.02f, .height = kPoleHeight, .name = "FlagPole"}),
                colored("FlagPole", {0.95f, 0.95f, 0.95f, 1}));
    // The pennant hangs from the pole's top.
    auto& cloth = engine.createObject("FlagCloth", &flag.node());
    cloth.node().setLocalPosition({0, kPoleHeight - ballHeight, 0});
    addRenderer(cloth, makePennantMesh({.name = "FlagCloth"}),
                colored("FlagCloth", Color::white()));
    flag.addComponent<FlagSight>();
    hole.flag = &flag;

    // The cup: a trigger the ball touches as it reaches the hole.
    auto& cup = engine.createObject("Cup");
    cup.setTag("cup");
    cup.node().setPosition(layout.flag + Vector3{0, ballHeight * 0.5f, 0});
    auto& volume = cup.addComponent<platform::BoxCollider>(
        Vector3{layout.cupRadius * 2, ballHeight, layout.cupRadius * 2});
    volume.setTrigger(true);
    addRenderer(cup,
                makeCylinderMesh(
                    {.radius = layout.cupRadius, .height = 0.01f, .segments = 16, .name = "Cup"}),
                colored("Cup", {0.05f, 0.05f, 0.05f, 1}));
    hole.cup = &cup;
    return flag;
}

void buildWater(Engine& engine, const HoleLayout& layout, HoleObjects& hole) {
    int index = 0;
    for (const WaterVolume& water : layout.water) {
        auto& object = engine.createObject("Water" + std::to_string(index++));
        object.setTag("water");
        // The node is on the water's surface, where the ground meets it; the volume reaches from
        // `depth` below it to a ball's height above it, so a rolling ball enters it too.
        object.node().setPosition(water.centre);
        const float top = layout.ball.radius * 2;
        auto& volume = object.addComponent<platform::BoxCollider>(
            Vector3{water.size.x, water.depth + top, water.size.y});
        volume.setCenter({0, (top - water.depth) * 0.5f, 0});
        volume.setTrigger(true);
        if (water.drawn)
            addRenderer(object, waterSheetMesh(object.name(), water.size),
                        waterMaterial(object.name(), kWaterTint));
        hole.water.push_back(&object);
    }
}

void buildCameraVolumes(Engine& engine, const HoleLayout& layout, HoleObjects& hole) {
    int index = 0;
    for (const CameraVolume& camrot : layout.cameraVolumes) {
        auto& object = engine.createObject("camrot" + std::to_string(index++));
        object.setTag("camrot");
        object.node().setPosition(camrot.centre);
        object.addComponent<platform::BoxCollider>(camrot.size).setTrigger(true);
        hole.cameraVolumes.push_back(&object);
    }
}

SceneObject& buildBall(Engine& engine, const HoleLayout& layout, const SceneObject& flag,
                       HoleObjects& hole) {
    const BallSettings& settings = layout.ball;
    auto& ball = engine.createObject("Golfball");
    ball.node().setPositionAndRotation(
        layout.tee + Vector3{0, settings.radius, 0},
        Quaternion::lookRotation(flag.node().position() - layout.tee -
                                 Vector3{0, settings.radius, 0}));
    addRenderer(ball, makeBallMesh({.radius = settings.radius}),
                colored("Golfball", Color::white()));
    auto& body = ball.addComponent<platform::RigidBody>();
    body.setMass(settings.mass);
    body.setDrag(settings.drag);
    body.setAngularDrag(settings.angularDrag);
    auto& shape = ball.addComponent<platform::SphereCollider>(settings.radius);
    shape.setMaterial({.friction = settings.friction, .bounciness = settings.bounciness});
    if (settings.airDrag > 0) {
        auto& air = ball.addComponent<AirDrag>();
        air.coefficient = settings.airDrag;
        air.exponent = settings.airDragExponent;
    }
    // The spin thresholds are those speeds at the ball's surface.
    if (settings.groundAngularDrag > 0) {
        auto& grip = ball.addComponent<GroundGrip>();
        grip.inAir = settings.angularDrag;
        grip.onGround = settings.groundAngularDrag;
        if (settings.sleepVelocity > 0) {
            grip.restSpeed = settings.sleepVelocity;
            grip.restSpin = settings.sleepVelocity / settings.radius;
        }
    }
    if (settings.sleepVelocity > 0)
        body.setSleepThresholds(settings.sleepVelocity, settings.sleepVelocity / settings.radius);
    hole.controller = ball.addComponent<BallControl>().sharedAs<BallControl>();
    hole.ball = &ball;
    hole.trail = &addBallTrail(engine, ball, settings.radius);

    // The golfers' standing points ride with the ball, beside it on the ground.
    auto& first = engine.createObject("camerapos", &ball.node());
    first.node().setLocalPosition(layout.firstGolferStand - Vector3{0, settings.radius, 0});
    auto& second = engine.createObject("denrikpos", &ball.node());
    second.node().setLocalPosition(layout.secondGolferStand - Vector3{0, settings.radius, 0});
    hole.controller->camerapos = first.node();
    hole.controller->denrikpos = second.node();
    return ball;
}

void buildGolfers(Engine& engine, BallControl& controller, HoleObjects& hole) {
    // The golfer choice shows the chosen one of its children.
    auto& golfers = engine.createObject("Golfers");
    golfers.addComponent<CharacterSelections>();
    const platform::Node& ball = controller.node();
    auto& first = buildHoleGolfer(engine, 0, golfers.node(), *controller.camerapos, ball);
    auto& second = buildHoleGolfer(engine, 1, golfers.node(), *controller.denrikpos, ball);
    controller.varlo = first.node();
    controller.denrik = second.node();
    controller.varlogolf_anim = first;
    controller.denrikgolf_anim = second;
    hole.firstGolfer = &first.object();
    hole.secondGolfer = &second.object();

    // One orbit rig per golfer, hidden until the cup shows the chosen one's; it rides with its
    // golfer and draws over the main camera.
    for (platform::SceneObject* golfer : {hole.firstGolfer, hole.secondGolfer}) {
        auto& rig = engine.createObject(golfer->name() + "OrbitCamera", &golfer->node());
        rig.node().setLocalPosition(kOrbitRigPlace);
        rig.node().lookAt(golfer->node().position() + Vector3{0, 1, 0});
        rig.addComponent<platform::Camera>().setDepth(1);
        addCircling(rig, controller, hole, kOrbitRigStep);
        rig.setActive(false);
        controller.camRot.emplace_back(rig);
        hole.orbitRigs.push_back(&rig);
    }
}

void buildCamera(Engine& engine, const HoleLayout& layout, SceneObject& ball,
                 const BallControl& controller, HoleObjects& hole) {
    auto& camera = engine.createObject("Main Camera");
    camera.setTag("MainCamera");
    const Vector3 behind = ball.node().forward() * -layout.cameraDistance;
    camera.node().setPosition(ball.node().position() + behind + Vector3{0, layout.cameraHeight, 0});
    camera.node().lookAt(ball.node().position());
    camera.addComponent<platform::Camera>();
    auto& chase = camera.addComponent<CameraDirection>();
    chase.Golfball = ball.node();
    chase.distance = layout.cameraDistance;
    chase.height = layout.cameraHeight;
    // After the chase, whose pose it takes over during the hole's opening.
    if (hole.flag) {
        auto& flyover = camera.addComponent<HoleFlyover>();
        flyover.flag = hole.flag->node();
        std::weak_ptr<BallControl> playing = hole.controller;
        flyover.playBegun = [playing] {
            const auto hub = playing.lock();
            return hub && !hub->isDestroyed() && hub->ishole;
        };
    }
    // After a failed hole the main camera circles the golfer instead.
    addCircling(camera, controller, hole, kMainCameraStep);
    hole.camera = &camera;
}

void buildArrow(Engine& engine, const HoleLayout& layout, SceneObject& ball, SceneObject& flag,
                HoleObjects& hole) {
    auto& arrow = engine.createObject("Arrow");
    arrow.node().setPositionAndRotation(ball.node().position(), ball.node().rotation());
    auto& shape = engine.createObject("ArrowShape", &arrow.node());
    shape.node().setLocalPosition({0, 0.01f - layout.ball.radius, 0});
    const float width = arrowWidth(kArrowLength);
    addRenderer(shape, arrowMesh("Arrow", kArrowLength, width),
                arrowMaterial("Arrow", {1, 0.85f, 0.1f, 0.9f}));
    // Catches the pointer for the aim drag; a trigger, so the ball never bumps into it. The lie
    // fits it around the picture, which it lays on the ground.
    auto& grip = arrow.addComponent<platform::BoxCollider>(Vector3{width, 0.2f, kArrowLength});
    grip.setCenter({0, 0, kArrowLength * 0.5f});
    grip.setTrigger(true);
    auto& lie = arrow.addComponent<ArrowLie>();
    lie.picture = shape;
    lie.ball = ball;
    lie.length = kArrowLength;
    lie.width = width;
    auto& aim = arrow.addComponent<Rotateclub>();
    aim.flag = flag.node();
    aim.golfball = ball;
    aim.playerRot = ball.node();
    aim.speed = kAimSpeed;
    hole.arrow = &arrow;
}

// The pin's label over the flag, under every panel and window of the interface but the first.
void buildPinMarker(Engine& engine, HoleObjects& hole) {
    platform::SceneObject* canvas = hole.interface.canvas;
    if (!canvas || !hole.flag || !hole.ball) return;
    // A small frame, its flag and its text on it.
    auto& back =
        makePanel(engine, canvas->node(), "PinMarker",
                  {.anchor = {0, 0}, .pivot = {0.5f, 0}, .size = {200, 46}}, Color::white(), false);
    back.setSprite(SpriteLibrary::shared().get("panel"));
    platform::SceneObject& marker = back.object();
    marker.node().setSiblingIndex(1);
    makeImage(engine, marker.node(), "PinMarkerFlag", SpriteLibrary::shared().get("flag"),
              {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {8, 0}, .size = {34, 34}});
    auto& text = makeText(
        engine, marker.node(), "PinMarkerText", "",
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {44, 0}, .size = {152, 40}}, 24);
    auto& pin = marker.addComponent<PinMarker>();
    pin.flag = hole.flag->node();
    pin.ball = hole.ball->node();
    pin.canvas = *canvas->getComponent<platform::Canvas>();
    pin.label = text;
    pin.shown = marker;
    pin.poleHeight = kPoleHeight;
}

// Above the power bar, and hidden with it: where a shot at the force of the moment goes.
void buildCarryReadout(Engine& engine, HoleObjects& hole) {
    platform::SceneObject* bar = hole.interface.powerBar;
    if (!bar) return;
    auto& text = makeText(
        engine, bar->node(), "CarryText", "",
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 0}, .position = {0, 6}, .size = {300, 36}}, 26);
    text.object().addComponent<CarryReadout>().text = text;
}

// Connects the controller to the scene and the interface.
void wireController(BallControl& controller, const HoleObjects& hole) {
    const HoleInterface& ui = hole.interface;
    controller.Flag = hole.flag->node();
    controller.arrow = *hole.arrow;
    controller.arrowObj = hole.arrow->node();
    controller.initialpos = *hole.tee;
    controller.camera_obj = *hole.camera;
    controller.dipParticle = splashTemplate();
    controller.btngolf = *ui.clubButton;
    controller.forceBtn = *ui.shotButton;
    controller.healthbar_obj = *ui.powerBar;
    controller.content = *ui.powerFill;
    controller.shotText = *ui.shots;
    controller.scoreText = *ui.score;
    controller.Holetext = *ui.holeNumber;
    controller.parText = *ui.par;
    controller.holeTextanim = *ui.holeTitle;
    controller.sunnycloudy_Text = *ui.weatherWord;
    controller.sunnycloudy_img = *ui.weatherIcon;
    controller.golfcource1_Text = *ui.courseName;
    controller.holeanim = *ui.holeBanner;
    controller.InstAnim = *ui.instructions;
    controller.Helpanim = *ui.help;
    controller.waterAnim = *ui.waterMessage;
    controller.videoAnim = *ui.continueOffer;
    controller.FailedAnim = *ui.failed;
    controller.pauseWindow = *ui.pauseWindow;
    controller.LevelClear = *ui.levelClear;
    for (platform::Text* row : ui.scoreRows)
        controller.levArray.emplace_back(*row);
    controller.sunnyleveltext = *ui.clearedWeatherWord;
    controller.sunnycloudyLevelc_img = *ui.clearedWeatherIcon;
    controller.golfcourcelevelText = *ui.clearedCourseName;
    controller.varlo_LevelClear = *ui.firstGolferPose;
    controller.denrik_LevelClear = *ui.secondGolferPose;
}

}  // namespace

HoleObjects buildHoleScene(Engine& engine, const HoleLayout& layout) {
    HoleObjects hole;
    engine.build([&] {
        buildSoundPlayer(engine);
        buildSurfaces(engine, layout);
        if (layout.terrain) hole.terrain = &buildTerrain(engine, *layout.terrain);
        auto& tee = engine.createObject("initialpos");
        tee.node().setPosition(layout.tee + Vector3{0, layout.ball.radius, 0});
        hole.tee = &tee;
        auto& flag = buildFlag(engine, layout, hole);
        buildWater(engine, layout, hole);
        buildCameraVolumes(engine, layout, hole);
        auto& ball = buildBall(engine, layout, flag, hole);
        BallControl& controller = *hole.controller;
        buildGolfers(engine, controller, hole);
        buildCamera(engine, layout, ball, controller, hole);
        buildArrow(engine, layout, ball, flag, hole);

        hole.rain = &buildHoleRain(engine, hole);
        engine.createObject("WeatherLight").addComponent<WeatherLight>();

        const WeatherSprites sprites = holeWeatherSprites();
        dressWeather(controller, sprites);
        hole.interface = buildHoleInterface(engine, hole.controller, sprites);
        hole.map = &buildHoleMap(engine, layout, hole);
        buildPinMarker(engine, hole);
        buildCarryReadout(engine, hole);
        // The cleared window's figures stay out of the world's views.
        for (SceneObject* view : hole.orbitRigs)
            leaveOutInterfaceFigures(*view->getComponent<platform::Camera>());
        leaveOutInterfaceFigures(*hole.camera->getComponent<platform::Camera>());
        wireController(controller, hole);
        // After the controller, whose defaults it writes over.
        auto& label = engine.createObject("CourseLabel").addComponent<CourseLabel>();
        label.course = layout.course;
        label.labels = {*hole.interface.courseName, *hole.interface.clearedCourseName};
    });
    return hole;
}

void keepCirclingCamerasClear(const HoleObjects& hole, const std::vector<ClearSphere>& spheres) {
    std::vector<SceneObject*> cameras = hole.orbitRigs;
    cameras.push_back(hole.camera);
    for (SceneObject* camera : cameras) {
        if (auto* framing = camera ? camera->getComponent<CelebrationFraming>() : nullptr)
            framing->obstacles = spheres;
    }
}

HoleLayout flatPracticeHole() {
    HoleLayout layout;
    layout.name = "Practice";
    layout.surfaces = {Surface{.name = "Green", .centre = {0, 0, 40}, .size = {80, 1, 260}}};
    layout.tee = {0, 0, -70};
    layout.flag = {0, 0, 150};
    return layout;
}

}  // namespace content
