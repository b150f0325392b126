// The outcome of a hole: the ball's trigger volume reports the cup, water and the "camrot"
// markers; the cup hands the view to the golfer's orbit rig and opens the hole-cleared window 8 s
// later with game time stopped; water splashes, counts the entry and puts the ball back on the tee
// 2 s later; with no shots left the continue offer grants two more shots or fails the hole, and
// game time stops 5 s after a failure. Every wait counts scaled time, so a pause holds it.
#include <algorithm>
#include <string>

#include "ads/QuorbixSdk.h"
#include "audio/Sound.h"
#include "cameras/CameraDirection.h"
#include "cameras/CameraRotation.h"
#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "gameplay/Rotateclub.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

using platform::log;
using platform::toText;

namespace {

constexpr const char* kOwner = "BallControl";

// Seconds of scaled time.
constexpr float kClearedWindowDelay = 8;
constexpr float kFailedStopDelay = 5;
constexpr float kWaterMessageDelay = 1;
constexpr float kWaterCloseDelay = 2;
constexpr float kWaterResetDelay = 2;
constexpr float kSplashLifetime = 1;

// Shots granted by the continue offer's yes button.
constexpr int kContinueShots = 2;

// Sound-player indices of the cup: the drop, then the cheer that replaces it on the one source.
constexpr int kCupDropSound = 1;
constexpr int kCupCheerSound = 3;

const char* golferAnimationField(int golfer) {
    return golfer == 0 ? "varlogolf_anim" : "denrikgolf_anim";
}

void stopTime() {
    platform::engine()->clock().setTimeScale(0);
}

// The chase camera on the hole's main camera turns off when the hole ends.
void disableChase(platform::SceneObject& camera) {
    if (auto* chase = camera.getComponent<CameraDirection>()) {
        chase->setEnabled(false);
    } else {
        game::reportMissing(kOwner, "camera_obj's CameraDirection");
    }
}

}  // namespace

void BallControl::onTriggerEnter(platform::Collider& other) {
    const platform::SceneObject& entering = other.object();
    if (entering.compareTag("camrot")) {
        iscamrot = true;
        return;
    }
    // While the continue offer is open, and after its no button, the cup is ignored.
    if (entering.compareTag("cup")) {
        if (!isvideo) enterCup();
        return;
    }
    if (entering.compareTag("water")) enterWater();
}

void BallControl::enterCup() {
    log("cup");
    if (auto* sound = game::require(Sound::instance, kOwner, "Sound.instance")) {
        sound->PlaySound(kCupDropSound);
        sound->PlaySound(kCupCheerSound);
    }
    // The shots left are not consulted: a ball that drops in on the last shot clears the hole.
    isLevelclear = true;
    setActive(arrow, false, "arrow");
    setActive(btngolf, false, "btngolf");
    setActive(healthbar_obj, false, "healthbar_obj");
    setActive(forceBtn, false, "forceBtn");
    startRoutine(delay_LevelCleared());

    // The record's distance is where the ball dropped in, measured before the ball is moved.
    measureDistance();
    // The ball goes to the first golfer's place whichever golfer plays, and stays there: with
    // the speed it dropped in with it would roll on through the countdown, into water or off the
    // ground.
    if (auto* firstGolfer = game::require(varlo, kOwner, "varlo"))
        restBallAt(firstGolfer->position());

    const int golfer = golferIndex();
    if (golfer == 0 || golfer == 1) {
        fire(golferAnimation(golfer), "iscleared", golferAnimationField(golfer));
        const auto element = static_cast<size_t>(golfer);
        const char* field = golfer == 0 ? "camRot[0]" : "camRot[1]";
        platform::SceneObject* rig = element < camRot.size() ? camRot[element].get() : nullptr;
        if (rig) {
            rig->setActive(true);
            enableCircling(*rig, field);
        } else {
            game::reportMissing(kOwner, field);
        }
    }

    if (auto* camera = game::require(camera_obj, kOwner, "camera_obj")) disableChase(*camera);
    if (auto* renderer = object().getComponent<platform::MeshRenderer>()) {
        renderer->setEnabled(false);
    } else {
        game::reportMissing(kOwner, "the ball's MeshRenderer");
    }
}

void BallControl::restBallAt(const platform::Vector3& point) {
    platform::Vector3 place = point;
    // The golfer's node is at its feet, which may be below the ground's surface where the
    // ground slopes: the ball sits on the first solid surface under a point high above.
    const auto* shape = object().getComponent<platform::SphereCollider>();
    const auto* world = platform::engine()->service<platform::PhysicsWorld>();
    if (shape && world) {
        constexpr float kProbeHeight = 50;
        const platform::Ray down{place + platform::Vector3{0, kProbeHeight, 0}, {0, -1, 0}};
        for (const platform::RaycastHit& hit : world->raycastAll(down, 2 * kProbeHeight)) {
            if (&hit.collider->object() == &object()) continue;
            place.y = std::max(place.y, hit.point.y + shape->radius());
            break;
        }
    }
    node().setPosition(place);
    if (auto* body = ballBody()) {
        body->setVelocity(platform::Vector3::zero());
        body->setAngularVelocity(platform::Vector3::zero());
        body->setConstraints(platform::RigidBodyConstraints::FreezeAll);
    }
}

void BallControl::enableCircling(platform::SceneObject& rig, const char* field) {
    if (auto* circling = rig.getComponent<CameraRotation>()) {
        circling->setEnabled(true);
    } else {
        game::reportMissing(kOwner, std::string(field) + "'s CameraRotation");
    }
}

platform::Routine BallControl::delay_LevelCleared() {
    co_await platform::WaitSeconds{kClearedWindowDelay};
    // The window's ClearWindowCall closes the books on the hole once it is shown.
    setActive(LevelClear, true, "LevelClear");
    stopTime();
}

void BallControl::enterWater() {
    log("WaterCollision");
    auto& engine = *platform::engine();
    if (platform::SceneObject* splash =
            engine.instantiate(dipParticle, node().position(), platform::Quaternion::identity())) {
        engine.destroy(*splash, kSplashLifetime);
    } else {
        game::reportMissing(kOwner, "dipParticle");
    }
    // The entry costs no shot of its own: the launch already counted it.
    iswater_drowned = true;
    ++drowned_int;
    startRoutine(waterAnimDelay());
    startRoutine(waterDelay());
}

platform::Routine BallControl::waterAnimDelay() {
    co_await platform::WaitSeconds{kWaterMessageDelay};
    fire(waterAnim, "iswater", "waterAnim");
}

platform::Routine BallControl::waterDelay() {
    co_await platform::WaitSeconds{kWaterCloseDelay};
    const int golfer = golferIndex();
    if (golfer == 0 || golfer == 1)
        fire(golferAnimation(golfer), "isdrowned", golferAnimationField(golfer));
    fire(waterAnim, "iswaterclose", "waterAnim");
}

platform::Routine BallControl::Delay_Water() {
    // Asked for in every frame while the ball is drowned; the first request of a water entry
    // is the reset, the others end here.
    if (waterResetPending_) co_return;
    waterResetPending_ = true;
    co_await platform::WaitSeconds{kWaterResetDelay};
    waterResetPending_ = false;

    iswater_drowned = false;
    // Frozen until the next press of the shot button or drag of the aim arrow lifts it.
    if (auto* body = ballBody()) body->setConstraints(platform::RigidBodyConstraints::FreezeAll);
    if (auto* tee = game::require(initialpos, kOwner, "initialpos"))
        node().setPosition(tee->node().position());
    setActive(btngolf, true, "btngolf");
    setActive(arrow, true, "arrow");
    setActive(healthbar_obj, true, "healthbar_obj");
    setActive(forceBtn, true, "forceBtn");
    isground = true;

    if (auto* aim = game::require(Rotateclub::instance, kOwner, "Rotateclub.instance")) {
        if (auto* arrowNode = game::require(arrowObj, kOwner, "arrowObj"))
            arrowNode->setPosition(aim->arrow_initial_pos);
    }

    // The golfer goes back to its standing point without turning.
    const int golfer = golferIndex();
    if (golfer != 0 && golfer != 1) co_return;
    const auto& standingPoint = golfer == 0 ? camerapos : denrikpos;
    auto* golferNode =
        game::require(this->golferNode(golfer), kOwner, golfer == 0 ? "varlo" : "denrik");
    auto* point = game::require(standingPoint, kOwner, golfer == 0 ? "camerapos" : "denrikpos");
    if (golferNode && point) golferNode->setPosition(point->position());
    log("IsputterAnim");
}

void BallControl::Video() {
    isLevelclear = false;
    isvideo = true;
    fire(videoAnim, "isvideo", "videoAnim");
}

void BallControl::YesVideo() {
    // The shots are granted before the advert and whatever it does: no advert, or one closed
    // early, still grants them. The ball stays where it lies.
    int_Shot = kContinueShots;
    isvideo = false;
    show(shotText, toText(int_Shot), "shotText");
    fire(videoAnim, "isvideoclose", "videoAnim");
    if (auto* ads = game::require(QuorbixSdk::instance, kOwner, "QuorbixSdk.instance")) {
        if (ads->isVideoAdsAvailable()) ads->ShowVideoAds();
    }
}

void BallControl::NoVideo() {
    fire(videoAnim, "isvideoclose", "videoAnim");
    // isvideo stays set: the offer does not open again and the cup is ignored from now on.
    Level_Failed();
}

void BallControl::Level_Failed() {
    log("LevelFailed");
    fire(FailedAnim, "isfailed", "FailedAnim");
    startRoutine(delay_LevelFailed());
    const int golfer = golferIndex();
    if (golfer == 0 || golfer == 1)
        fire(golferAnimation(golfer), "isfailed", golferAnimationField(golfer));
}

platform::Routine BallControl::delay_LevelFailed() {
    co_await platform::WaitSeconds{kFailedStopDelay};
    // The main camera circles the golfer instead of chasing the ball.
    if (auto* camera = game::require(camera_obj, kOwner, "camera_obj")) {
        enableCircling(*camera, "camera_obj");
        disableChase(*camera);
    }
    stopTime();
}
