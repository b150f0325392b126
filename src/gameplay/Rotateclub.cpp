// The aim arrow: facing the flag, the drag step inside the aim band and the re-arm hand-over.
#include "gameplay/Rotateclub.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "cameras/CameraDirection.h"
#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/core/math/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace {

constexpr const char* kOwner = "Rotateclub";

// A row of the aim table: the flag yaws it covers and its factors.
struct BandRow {
    bool (*covers)(float flagYaw);
    Rotateclub::AimBand band;
};

// Tested in order; the first row that covers the yaw wins (the rows overlap between 80 and 90,
// where the 45-to-90 row comes first). Yaws of 12 to 22 and 30 to 45 fall through to the default.
constexpr std::array<BandRow, 6> kBands{{
    {[](float y) { return y > 22 && y < 30; }, {"less22@@@ ", 0.6f, 2.0f, 1.0f}},
    {[](float y) { return y >= 45 && y < 90; }, {"less30@@@ ", 0.2f, 2.0f, 1.0f}},
    {[](float y) { return y >= 80 && y < 300; }, {"less100@@@ ", 0.8f, 1.1f, 1.0f}},
    {[](float y) { return y >= 9 && y < 12; }, {"less10@@@ ", 0.6f, 2.5f, 1.0f}},
    {[](float y) { return y >= 0 && y < 9; }, {"less000@@@ ", 0.6f, 4.0f, 1.0f}},
    {[](float y) { return y >= 300; }, {"less300@@@ ", 0.9f, 0.99f, 0.9f}},
}};
constexpr Rotateclub::AimBand kOtherBand{"else@@@ ", 0.5f, 1.5f, 1.0f};

}  // namespace

Rotateclub::AimBand Rotateclub::bandFor(float flagYaw) {
    for (const BandRow& row : kBands) {
        if (row.covers(flagYaw)) return row.band;
    }
    return kOtherBand;
}

void Rotateclub::start() {
    instance = sharedAs<Rotateclub>();
    aimAtFlag();
    arrow_initial_pos = node().position();
}

void Rotateclub::update() {
    // The re-arm hand-over: the ball controller showed the arrow after the ball came to rest.
    if (auto* ball = game::require(BallControl::instance, kOwner, "BallControl.instance")) {
        if (ball->isarrowactive) {
            aimAtFlag();
            ball->isarrowactive = false;
            platform::log("startY" + platform::toText(curRotationY.y));
        }
    }
    auto* player = game::require(playerRot, kOwner, "playerRot");
    auto* target = game::require(flag, kOwner, "flag");
    if (player && target)
        angleRotation = platform::Quaternion::angle(player->rotation(), target->rotation());
}

void Rotateclub::aimAtFlag() {
    auto* target = game::require(flag, kOwner, "flag");
    if (!target) return;
    direction = target->position() - node().position();
    Rotation = platform::Quaternion::lookRotation(direction, platform::Vector3::up());
    node().setRotation(Rotation);
}

void Rotateclub::onPointerDown(const platform::PointerEvent& /*event*/) {
    platform::log("Downnnnn");
}

void Rotateclub::onPointerUp(const platform::PointerEvent& /*event*/) {
    isarrowrotate = false;
}

void Rotateclub::onDrag(const platform::PointerEvent& /*event*/) {
    using platform::Vector3;
    platform::Engine& engine = *platform::engine();
    // The pause window stops time; aiming waits for it, and for every other window in the way.
    if (engine.clock().timeScale() == 0) return;
    if (const BallControl* ball = BallControl::instance.get(); ball && !ball->shotMayBePlayed())
        return;

    const platform::Vector2 pointer = engine.input().pointerPosition();
    if (platform::Camera* camera = platform::Camera::main()) {
        platform::log("MousePOs " +
                      platform::toText(camera->screenToWorldPoint({pointer.x, pointer.y, 0})));
    } else {
        game::reportMissing(kOwner, "Camera.main");
    }

    // The chase camera holds its heading while the player aims.
    if (auto* chase = game::require(CameraDirection::instance, kOwner, "CameraDirection.instance"))
        chase->rotationDamping = 0;

    rotX = engine.input().getAxis("Mouse X");
    rotY = engine.input().getAxis("Mouse Y");

    // +1 for an upright arrow; -1 once it is tipped past the world right axis.
    const Vector3 tilt = Vector3::cross(Vector3::up(), node().up());
    const float side = Vector3::dot(Vector3::right(), tilt) >= 0 ? 1.0f : -1.0f;
    // Only a mainly sideways drag turns the arrow, by as much as the pointer moved sideways: the
    // same sweep of the finger gives the same turn however fast it goes and however many frames
    // it spans.
    const float yawBefore = node().eulerAngles().y;
    if (std::abs(rotX) > std::abs(rotY)) {
        const float step = speed * std::abs(rotX);
        node().rotate(Vector3::up(), side * rotX < 0 ? step : -step, platform::Space::Self);
    }

    curRotationY = node().eulerAngles();
    // The yaw goes on past 0 or 360 instead of wrapping, so that a turn beyond one end of the
    // band stops at that end rather than jumping to the other.
    curRotationY.y = yawBefore + platform::deltaAngle(yawBefore, curRotationY.y);
    // The band is centred on the flag's direction and clamped as a plain number in [0, 360).
    const float flagYaw = Rotation.eulerAngles().y;
    const AimBand band = bandFor(flagYaw);
    platform::log(band.label + platform::toText(band.logScale * flagYaw));
    curRotationY.y = std::clamp(curRotationY.y, band.lower * flagYaw, band.upper * flagYaw);
    node().setRotation(platform::Quaternion::fromEuler(curRotationY));
    platform::log("Rot " + platform::toText(flagYaw));

    isarrowrotate = true;
    if (auto* ball = game::require(golfball, kOwner, "golfball")) {
        if (auto* body = ball->getComponent<platform::RigidBody>())
            body->setConstraints(platform::RigidBodyConstraints::None);
        else
            game::reportMissing(kOwner, "golfball's RigidBody");
    }
}
