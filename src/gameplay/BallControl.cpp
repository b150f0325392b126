// The ball controller's creation, its per-frame sequence, the re-arm once the ball rests, putter
// mode, golfer placement and the two opening routines.
#include "gameplay/BallControl.h"
#include "common/StoreKeys.h"

#include <array>
#include <string>

#include "audio/BGSoundScript.h"
#include "cameras/CameraDirection.h"
#include "common/EditorReference.h"
#include "common/SetupChoice.h"
#include "gameplay/Rotateclub.h"
#include "gameplay/SelectShots.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/RigidBody.h"

using platform::log;
using platform::toText;

namespace {

constexpr const char* kOwner = "BallControl";

// What the banner and the heads-up display show for each hole number; the pars are the same on
// both courses.
struct HoleLabels {
    const char* number;
    const char* title;
    const char* par;
};
constexpr std::array<HoleLabels, 10> kHoleLabels{{
    {"1", "Hole 1", "03"},
    {"2", "Hole 2", "02"},
    {"3", "Hole 3", "03"},
    {"4", "Hole 4", "04"},
    {"5", "Hole 5", "02"},
    {"6", "Hole 6", "03"},
    {"7", "Hole 7", "03"},
    {"8", "Hole 8", "04"},
    {"9", "Hole 9", "02"},
    {"10", "Hole 10", "03"},
}};

}  // namespace

void BallControl::awake() {
    isground = true;
    instance = sharedAs<BallControl>();
    next_int = 0;

    setActive(btngolf, false, "btngolf");
    setActive(forceBtn, false, "forceBtn");
    setActive(healthbar_obj, false, "healthbar_obj");

    // A hole is played without the menu's music; Home resumes it.
    if (auto* music =
            game::require(BGSoundScript::bginstance, kOwner, "BGSoundScript.bginstance")) {
        if (auto* source = game::require(music->audio_source, kOwner, "BGSoundScript.audio_source"))
            source->pause();
    }

    if (auto* flag = game::require(Flag, kOwner, "Flag")) faceFlag(*flag);

    // Defaults until the weather presentation and the cleared window write the stored choice.
    show(sunnycloudy_Text, "Sunny", "sunnycloudy_Text");
    show(golfcource1_Text, "Pebble Beach", "golfcource1_Text");
    show(sunnyleveltext, "Sunny", "sunnyleveltext");
    show(golfcourcelevelText, "Pebble Beach", "golfcourcelevelText");
    if (auto* image = game::require(sunnycloudyLevelc_img, kOwner, "sunnycloudyLevelc_img"))
        image->setSprite(sunnysprite);
    if (auto* image = game::require(sunnycloudy_img, kOwner, "sunnycloudy_img"))
        image->setSprite(sunnysprite);

    int_Shot = 7;
    show(shotText, toText(int_Shot), "shotText");
    if (auto* text = shotText.get()) log("Shot " + platform::describe(*text));

    // The instructions panel opens once per installation, before the very first hole. A stored
    // value other than 0 or 1 (a damaged store) counts as a first visit: otherwise the hole
    // would wait for a close button that nothing shows.
    const bool seen = store::instructionsSeen();
    if (!seen && !isinstrctn) {
        store::markInstructionsSeen();
        instructionsOpen_ = true;
        fire(InstAnim, "isinstrct", "InstAnim");
    } else if (seen) {
        log("Help11111");
        isinstrctn = true;
    }
}

void BallControl::update() {
    // 1. The hole's opening begins once the instructions are out of the way.
    if (!ishole && isinstrctn) {
        log("isinst " + toText(isinstrctn));
        isinstrctn = false;
        startRoutine(DelayHoleAnim());
    }

    // 2. Out of shots once the last ball has stopped; Video sets isvideo, so this fires once.
    if (int_Shot < 1 && spinStopped() && !isvideo && !isLevelclear) {
        log("Failed");
        Video();
    }

    // 3. Putter mode, once the club panel is closed with a putter distance chosen.
    if (auto* shots = game::require(SelectShots::instance, kOwner, "SelectShots.instance")) {
        if (!shots->isshotclosed && !isputter_active &&
            (shots->is5_5 || shots->is8_5 || shots->is13)) {
            enterPutterMode();
        }
    }

    // 4. Once the ball is in the cup the distance stays the one it dropped in at: the cup moves
    // the ball to the golfer afterwards.
    if (!isLevelclear) measureDistance();

    // 5. A release hides the shot button one frame after the other two controls.
    if (isbtnup) {
        setActive(btngolf, false, "btngolf");
        isbtnup = false;
    }

    // 6. At rest after a launch: re-arm. Otherwise a drowned ball starts a water reset in every
    // frame until the first one has run.
    if (isarrowactive && spinStopped() && !iswater_drowned) {
        reArm();
    } else if (iswater_drowned) {
        log("waterDrowned");
        startRoutine(Delay_Water());
    }

    // 7. The ball turns with the aim arrow while it is dragged, and keeps the last turn.
    if (auto* aim = game::require(Rotateclub::instance, kOwner, "Rotateclub.instance")) {
        if (aim->isarrowrotate)
            node().setRotation(platform::Quaternion::fromEuler(aim->curRotationY));
    }

    // 8.
    powerAndPointsStep();

    // 9.
    showHoleLabels();
}

void BallControl::reArm() {
    log("Grounded");
    // After the cup the ball comes to rest where the cup put it: no shot is left to play, so
    // the shot controls stay hidden and the club panel closed.
    if (!isLevelclear) setActive(btngolf, true, "btngolf");
    if (isLevelclear) {
        log("deactive");
        setActive(arrow, false, "arrow");
    } else {
        log("active");
        setActive(arrow, true, "arrow");
        setActive(healthbar_obj, true, "healthbar_obj");
        setActive(forceBtn, true, "forceBtn");
        isground = true;
    }

    // The chase camera swings behind the ball again.
    if (auto* camera = game::require(CameraDirection::instance, kOwner, "CameraDirection.instance"))
        camera->rotationDamping = 3;

    if (auto* aim = game::require(Rotateclub::instance, kOwner, "Rotateclub.instance")) {
        if (auto* flag = game::require(aim->flag, kOwner, "Rotateclub.flag")) faceFlag(*flag);
    }
    if (auto* arrowNode = game::require(arrowObj, kOwner, "arrowObj"))
        arrowNode->setPositionAndRotation(node().position(), node().rotation());

    const int golfer = golferIndex();
    // In the cup the golfer keeps its stance for the celebration.
    if (!isLevelclear) placeGolfer(golfer, GolferMoment::ReArm);
    if (golfer == 0) log("IsputterAnim");

    zforce = 0;
    if (auto* body = ballBody()) log("btnactive " + toText(body->angularVelocity()));
}

void BallControl::enterPutterMode() {
    log("isPutter");
    isputter_active = true;
    setActive(btngolf, false, "btngolf");
    setActive(healthbar_obj, false, "healthbar_obj");
    setActive(forceBtn, false, "forceBtn");

    // With no golfer selected the controls stay hidden until the next re-arm or water reset.
    const int golfer = golferIndex();
    if (golfer != 0 && golfer != 1) return;
    placeGolfer(golfer, GolferMoment::PutterEntry);
    fire(golferAnimation(golfer), "isputter", golfer == 0 ? "varlogolf_anim" : "denrikgolf_anim");
    if (golfer == 0) {
        if (auto* golferNode = varlo.get()) log("IsputterAnim" + toText(golferNode->rotation()));
    } else {
        log("IsputterAnim");
    }
    startRoutine(DelayPutterAnim());
}

void BallControl::placeGolfer(int golfer, GolferMoment moment) {
    // Degrees added to the ball's yaw, and whether the ball's world or local rotation is read,
    // per moment and golfer.
    struct Placement {
        float yawOffset;
        bool worldRotation;
    };
    constexpr Placement kPlacements[3][2] = {
        {{20, true}, {20, true}},    // putter entry
        {{80, false}, {60, false}},  // re-arm
        {{60, true}, {60, false}},   // end of DelayPutterAnim
    };
    if (golfer != 0 && golfer != 1) return;
    const Placement& placement = kPlacements[static_cast<int>(moment)][golfer];
    auto* golferNode =
        game::require(this->golferNode(golfer), kOwner, golfer == 0 ? "varlo" : "denrik");
    if (!golferNode) return;
    platform::Vector3 ball =
        placement.worldRotation ? node().eulerAngles() : node().localEulerAngles();
    golferNode->setRotation(
        platform::Quaternion::fromEuler({ball.x, ball.y + placement.yawOffset, ball.z}));
    const auto& standingPoint = golfer == 0 ? camerapos : denrikpos;
    if (auto* point = game::require(standingPoint, kOwner, golfer == 0 ? "camerapos" : "denrikpos"))
        golferNode->setPosition(point->position());
}

void BallControl::showHoleLabels() {
    const int hole = store::holeNumber();
    if (hole < 0 || hole >= static_cast<int>(kHoleLabels.size())) return;
    const HoleLabels& labels = kHoleLabels[static_cast<size_t>(hole)];
    show(Holetext, labels.number, "Holetext");
    show(holeTextanim, labels.title, "holeTextanim");
    show(parText, labels.par, "parText");
}

platform::Routine BallControl::DelayHoleAnim() {
    co_await platform::WaitSeconds{2};
    fire(holeanim, "ishole", "holeanim");
    startRoutine(Delay_Hole());
}

platform::Routine BallControl::DelayPutterAnim() {
    co_await platform::WaitSeconds{5.5f};
    setActive(healthbar_obj, true, "healthbar_obj");
    setActive(forceBtn, true, "forceBtn");
    setActive(btngolf, true, "btngolf");
    const int golfer = golferIndex();
    if (golfer != 0 && golfer != 1) co_return;
    placeGolfer(golfer, GolferMoment::PutterAnimationEnd);
    log("IsputterAnim");
}

void BallControl::faceFlag(const platform::Node& flag) {
    direction = flag.position() - node().position();
    Rotation = platform::Quaternion::lookRotation(direction);
    node().setRotation(Rotation);
}

bool BallControl::shotMayBePlayed() const {
    auto& engine = *platform::engine();
    const platform::SceneObject* window = pauseWindow.get();
    const bool paused = engine.clock().timeScale() == 0 || (window && window->activeSelf());
    return ishole && isground && !launchPending_ && !isLevelclear && !isvideo && !iswater_drowned &&
           !instructionsOpen_ && !paused && !engine.held();
}

void BallControl::measureDistance() {
    if (auto* tee = game::require(initialpos, kOwner, "initialpos"))
        distance = platform::Vector3::distance(node().position(), tee->node().position());
}

int BallControl::golferIndex() const {
    auto* selection =
        game::require(game::GolferChoice::published, kOwner, "CharacterSelections.character");
    return selection ? selection->selectionIndex : -1;
}

platform::Ref<platform::Node> BallControl::golferNode(int golfer) const {
    return golfer == 0 ? varlo : denrik;
}

platform::Ref<platform::AnimationController> BallControl::golferAnimation(int golfer) const {
    return golfer == 0 ? varlogolf_anim : denrikgolf_anim;
}

platform::RigidBody* BallControl::ballBody() {
    auto* body = object().getComponent<platform::RigidBody>();
    if (!body) game::reportMissing(kOwner, "the ball's RigidBody");
    return body;
}

bool BallControl::spinStopped() {
    // Exactly zero, no threshold: the physics puts a ball that has come to a full stop to sleep
    // with zero velocities, and the launch spin keeps x away from 0 until then.
    auto* body = ballBody();
    return body && body->angularVelocity().x == 0.0f;
}

void BallControl::setActive(const platform::Ref<platform::SceneObject>& target, bool active,
                            const char* field) {
    if (auto* object = game::require(target, kOwner, field)) object->setActive(active);
}

void BallControl::fire(const platform::Ref<platform::AnimationController>& controller,
                       const char* trigger, const char* field) {
    if (auto* animation = game::require(controller, kOwner, field)) animation->setTrigger(trigger);
}

void BallControl::show(const platform::Ref<platform::Text>& text, const std::string& value,
                       const char* field) {
    if (auto* label = game::require(text, kOwner, field)) label->setText(value);
}

void BallControl::showFill(const platform::Ref<platform::Image>& image, float amount,
                           const char* field) {
    if (auto* bar = game::require(image, kOwner, field)) bar->setFillAmount(amount);
}
