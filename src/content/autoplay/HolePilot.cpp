#include "content/autoplay/HolePilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/hole/AirDrag.h"
#include "gameplay/BallControl.h"
#include "gameplay/Rotateclub.h"
#include "gameplay/SelectShots.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace content {

namespace {

// Water volumes are widened by this much, metres: the ball's radius and a little ground that a
// resting ball may still creep over.
constexpr float kWaterMargin = 2;
// The ball faces a line when its rotation is this close to it, degrees.
constexpr float kFacingTolerance = 0.5f;
// A drag is tried again while the ball's line is further than this from the plan, degrees.
constexpr float kAimTolerance = 1;
constexpr int kDragAttempts = 3;
// Pointer movement of one drag frame, pixels: a mainly sideways movement turns the arrow by its
// turn rate times the movement ("Mouse X", a tenth of the pixels).
constexpr float kDragPixels = 4;
constexpr float kAxisPerPixel = 0.1f;
// Seconds of game time a release may take to launch before the shot is taken as lost.
constexpr float kLaunchWait = 3;
// Friction of a shape that says none, and the most that two frictions make together (the
// physics clamps their product there).
constexpr float kDefaultFriction = 0.6f;
constexpr float kMostCombinedFriction = 10;
// The ground under the ball is looked for this far above and below it, metres.
constexpr float kGroundProbe = 2;
// A fall faster than this, m/s, that stops or turns is the first bounce.
constexpr float kBounceFall = 0.5f;

template <typename T>
T* alive(const std::shared_ptr<T>& instance) {
    return instance && !instance->isDestroyed() ? instance.get() : nullptr;
}

int numberIn(const platform::Ref<platform::Text>& text) {
    const platform::Text* label = text.get();
    if (!label) return 0;
    int value = 0;
    const std::string& shown = label->text();
    platform::parseNumber(shown, value);
    return value;
}

// Signed degrees from one yaw (0 to 360) to another, -180 to 180.
float turnedBy(float yaw, float from) {
    return std::fmod(yaw - from + 540.0f, 360.0f) - 180.0f;
}

platform::Vector3 flat(const platform::Vector3& v) {
    return platform::Vector3{v.x, 0, v.z}.normalized();
}

}  // namespace

HolePilot::HolePilot(uint64_t seed, ScoreCard& card) : hand_(seed), card_(card) {}

void HolePilot::tapIfVisible(platform::Engine& engine, PointerGestures& gestures,
                             const char* control) {
    if (gestures.reaches(engine, control)) gestures.tap(control);
}

void HolePilot::decide(platform::Engine& engine, PointerGestures& gestures, BallControl& ball) {
    if (ball_.lock().get() != &ball) {
        // A new hole scene: the next hole, or this one again after a restart.
        ball_ = ball.sharedAs<BallControl>();
        phase_ = Phase::Opening;
        plan_.reset();
        if (!holeOpen_) {
            record_ = HoleRecord{};
            wetLandings_.clear();
            lostShots_.clear();
            restarts_ = 0;
        }
        holeOpen_ = true;
    }
    if (dismissPanels(engine, gestures)) return;
    if (phase_ == Phase::Leaving) return;

    if (ball.isLevelclear) {
        // The cup: the hole-cleared window follows eight seconds later.
        if (gestures.tapOnce(engine, "Next")) {
            enterOnCard(ball, true);
            phase_ = Phase::Leaving;
        }
        return;
    }
    if (gestures.reaches(engine, "YesVideo")) {
        if (record_.strokes >= kStrokesBeforeGivingUp) {
            abandoned_ = gestures.tapOnce(engine, "NoVideo") || abandoned_;
        } else if (gestures.tapOnce(engine, "YesVideo")) {
            ++record_.continues;
        }
        return;
    }
    if (abandoned_) {
        gestures.tapOnce(engine, "Home");
        return;
    }
    if (!ball.ishole) return;

    const double now = engine.clock().time();
    switch (phase_) {
        case Phase::Opening:
            phase_ = Phase::Ready;
            [[fallthrough]];
        case Phase::Ready:
            ready(engine, gestures, ball);
            break;
        case Phase::Launching:
            if (ball.int_Shot < shotsAtPress_) {
                ++record_.strokes;
                launchPoint_ = ball.node().position();
                launchLine_ = flat(ball.node().forward());
                drownedAtLaunch_ = ball.drowned_int;
                carry_.reset();
                landing_.reset();
                previousFall_ = 0;
                phase_ = Phase::Flying;
                phaseStart_ = now;
            } else if (now - phaseStart_ > kLaunchWait) {
                phase_ = Phase::Ready;  // the press never reached the button
            }
            break;
        case Phase::Flying:
            watchFlight(engine, gestures, ball);
            break;
        case Phase::Drowned:
            if (now - phaseStart_ >= kWaterSettling && !ball.iswater_drowned && ball.isground)
                phase_ = Phase::Ready;
            break;
        case Phase::Leaving:
            break;
    }
}

bool HolePilot::dismissPanels(platform::Engine& engine, PointerGestures& gestures) {
    return gestures.tapOnce(engine, "CloseInstruct") || gestures.tapOnce(engine, "CloseHelp");
}

std::optional<ShotSituation> HolePilot::situation(BallControl& ball) {
    Rotateclub* aim = alive(Rotateclub::instance);
    SelectShots* panel = alive(SelectShots::instance);
    platform::Node* flag = aim ? aim->flag.get() : nullptr;
    if (!aim || !panel || !flag) return std::nullopt;
    ShotSituation situation;
    situation.ball = ball.node().position();
    situation.flag = flag->position();
    situation.flagYaw = aim->Rotation.eulerAngles().y;
    const Rotateclub::AimBand band = Rotateclub::bandFor(situation.flagYaw);
    situation.lowestDragYaw = band.lower * situation.flagYaw;
    situation.highestDragYaw = band.upper * situation.flagYaw;
    situation.facesFlag = platform::Quaternion::angle(ball.node().rotation(),
                                                      aim->node().rotation()) < kFacingTolerance &&
                          std::abs(ShotPlanner::yawOf(flat(ball.node().forward())) -
                                   situation.flagYaw) < kFacingTolerance;
    situation.startForce = ball.zforce;
    situation.chosen = chosenOption(*panel);
    return situation;
}

BallPhysics HolePilot::physicsOf(platform::Engine& engine, BallControl& ball) {
    BallPhysics physics;
    platform::SceneObject& object = ball.object();
    auto* body = object.getComponent<platform::RigidBody>();
    if (body) {
        physics.mass = body->mass();
        physics.drag = body->drag();
    }
    if (auto* air = object.getComponent<AirDrag>()) {
        physics.airDrag = air->coefficient;
        physics.airDragExponent = air->exponent;
    }
    physics.step = engine.clock().fixedDeltaTime();
    const auto* world = engine.service<platform::PhysicsWorld>();
    if (world) physics.gravity = -world->gravity().y;

    // The friction a sliding ball feels: its own times that of the ground under it.
    float ballFriction = kDefaultFriction;
    for (platform::Collider* shape : object.getComponents<platform::Collider>()) {
        if (!shape->isTrigger()) ballFriction = shape->material().friction;
    }
    float groundFriction = kDefaultFriction;
    if (world) {
        const platform::Ray down{ball.node().position() + platform::Vector3{0, kGroundProbe, 0},
                                 platform::Vector3::down()};
        for (const platform::RaycastHit& hit : world->raycastAll(down, 2 * kGroundProbe)) {
            if (hit.collider && &hit.collider->object() != &object) {
                groundFriction = hit.collider->material().friction;
                break;
            }
        }
    }
    physics.groundFriction = std::min(ballFriction * groundFriction, kMostCombinedFriction);
    return physics;
}

void HolePilot::ready(platform::Engine& engine, PointerGestures& gestures, BallControl& ball) {
    SelectShots* panel = alive(SelectShots::instance);
    // Out of shots: the continue offer is on its way.
    if (!panel || ball.int_Shot < 1 || ball.isvideo || ball.ispointer || ball.isarrowactive ||
        ball.iswater_drowned)
        return;
    if (!plan_) {
        auto now = situation(ball);
        if (!now) return;
        model_.setPhysics(physicsOf(engine, ball));
        now->lost = lostShots_;
        HazardMap hazards = HazardMap::ofScene(engine, kWaterMargin);
        for (const platform::Vector3& wet : wetLandings_) {
            hazards.addBox(wet.x - kDrainingGround, wet.z - kDrainingGround,
                           wet.x + kDrainingGround, wet.z + kDrainingGround);
        }
        plan_ = planner_.plan(*now, hazards, model_, hand_);
        planPitch_ = ShotPlanner::pitchTowards(*now);
        drags_ = 0;
    }
    if (chooseDistance(engine, gestures, *panel, *plan_->option)) return;
    // The putter's set-up hides the shot controls for a while; so may a panel in front of them.
    if (!gestures.reaches(engine, "ShotButton")) return;
    const float line = ShotPlanner::yawOf(flat(ball.node().forward()));
    const bool offLine = std::abs(line - plan_->yaw) > kAimTolerance;
    if ((plan_->drag && drags_ == 0) || (offLine && drags_ < kDragAttempts)) {
        ++drags_;
        dragArrow(engine, gestures, plan_->yaw);
        return;
    }
    shoot(engine, gestures, ball);
}

bool HolePilot::chooseDistance(platform::Engine& engine, PointerGestures& gestures,
                               SelectShots& panel, const ClubOption& option) {
    const bool subPanelOpen = panel.iswood || panel.isiron || panel.isputter;
    if (chosenOption(panel) == &option) {
        if (!panel.isshotclosed) return false;
        tapIfVisible(engine, gestures, "Back");  // a sub-panel, then the panel itself
        return true;
    }
    if (!panel.isshotclosed) {
        tapIfVisible(engine, gestures, "ShotActive");
    } else if (subPanelOpen && !(panel.*option.clubOpen)) {
        tapIfVisible(engine, gestures, "Back");
    } else if (!subPanelOpen) {
        tapIfVisible(engine, gestures, option.clubButton);
    } else {
        tapIfVisible(engine, gestures, option.distanceButton);
    }
    return true;
}

void HolePilot::dragArrow(platform::Engine& /*engine*/, PointerGestures& gestures, float yaw) {
    Rotateclub* aim = alive(Rotateclub::instance);
    if (!aim) return;
    // The arrow turns by its turn rate times the sideways movement of each drag frame.
    const float turn = std::max(aim->speed * kDragPixels * kAxisPerPixel, 0.01f);
    struct Drag {
        float lastYaw = 0;
        float lastMove = 0;
        // Moving the pointer right turns an upright arrow towards lower yaws; corrected by what
        // the first moves do.
        float rightTurns = -1;
    };
    auto drag = std::make_shared<Drag>();
    auto step = [drag, yaw, turn](int frame) -> std::optional<float> {
        Rotateclub* arrow = alive(Rotateclub::instance);
        if (!arrow) return std::nullopt;
        const float now = arrow->node().eulerAngles().y;
        // The first frame only takes hold: the arrow keeps its yaw (clamped to the band) and the
        // ball takes the arrow's rotation.
        if (frame == 1) {
            drag->lastYaw = now;
            return 0.0f;
        }
        const float moved = now - drag->lastYaw;
        if (drag->lastMove != 0 && std::abs(moved) > turn * 0.5f && std::abs(moved) < turn * 2 &&
            (moved > 0) != (drag->lastMove * drag->rightTurns > 0))
            drag->rightTurns = -drag->rightTurns;
        drag->lastYaw = now;
        const float error = yaw - now;
        if (std::abs(error) <= turn * 0.5f) return std::nullopt;
        const float towards = error > 0 ? 1.0f : -1.0f;
        drag->lastMove = towards * drag->rightTurns * kDragPixels;
        return drag->lastMove;
    };
    const float distance = std::abs(yaw - aim->node().eulerAngles().y);
    gestures.drag("Arrow", step, static_cast<int>(2 * distance / turn) + 10);
}

void HolePilot::shoot(platform::Engine& engine, PointerGestures& gestures, BallControl& ball) {
    flown_ = *plan_;
    flownPitch_ = planPitch_;
    plan_.reset();
    shotsAtPress_ = ball.int_Shot;
    const int frames = ShotPlanner::heldFrames(ball.zforce, flown_.force);
    platform::log("autoplay: " + std::string(flown_.option->distanceButton) + " held " +
                  std::to_string(frames) + " frames for force " + platform::toText(flown_.force) +
                  " on the line " + platform::toText(flown_.yaw) +
                  (flown_.holing ? ", to roll over the cup"
                                 : ", to stop " +
                                       platform::toText(std::round(flown_.expectedMiss * 10) / 10) +
                                       " m from the flag"));
    gestures.hold("ShotButton", frames);
    phase_ = Phase::Launching;
    phaseStart_ = engine.clock().time();
}

void HolePilot::watchFlight(platform::Engine& engine, PointerGestures& gestures,
                            BallControl& ball) {
    const double now = engine.clock().time();
    const platform::Vector3 position = ball.node().position();
    auto along = [&](const platform::Vector3& point) {
        const platform::Vector3 travelled = point - launchPoint_;
        return travelled.x * launchLine_.x + travelled.z * launchLine_.z;
    };
    auto* body = ball.object().getComponent<platform::RigidBody>();
    if (body && !carry_) {
        const float fall = -body->velocity().y;
        if (previousFall_ > kBounceFall && fall < previousFall_ - kBounceFall) {
            carry_ = along(position);
            landing_ = position;
        }
        previousFall_ = fall;
    }
    if (ball.iswater_drowned || ball.drowned_int > drownedAtLaunch_) {
        ++record_.water;
        loseShot(position);
        phase_ = Phase::Drowned;
        phaseStart_ = now;
        return;
    }
    const bool resting = body && body->angularVelocity().x == 0.0f;
    if (ball.isground && !ball.isarrowactive && resting) {
        platform::log(
            "autoplay: carried " +
            (carry_ ? platform::toText(std::round(*carry_ * 10) / 10) + " m"
                    : std::string("nothing")) +
            ", rested " + platform::toText(std::round(along(position) * 10) / 10) +
            " m along the line, launched " +
            platform::toText(
                std::round(turnedBy(ShotPlanner::yawOf(launchLine_), flown_.yaw) * 10) / 10) +
            " degrees off it");
        model_.learn(flown_.force, flown_.option->lift, position.y - launchPoint_.y, flownPitch_,
                     carry_, along(position));
        phase_ = Phase::Ready;
        return;
    }
    if (now - phaseStart_ > kLongestFlight && restarts_ < kMostRestarts) {
        // A ball that never settles: restart the hole from the pause window, and keep later shots
        // off the ground where it came down.
        if (gestures.tapOnce(engine, "Retry")) {
            ++restarts_;
            loseShot(position);
            phase_ = Phase::Leaving;
        } else {
            gestures.tapOnce(engine, "Pause");
        }
    }
}

void HolePilot::loseShot(const platform::Vector3& position) {
    wetLandings_.push_back(landing_.value_or(position));
    // A shot lost from where an earlier one rested: that ground may have turned the ball as it
    // woke.
    if (record_.strokes > 1 && !lostShots_.empty() &&
        platform::Vector3::distance(lostShots_.back().from, launchPoint_) < kDrainingGround)
        wetLandings_.push_back(launchPoint_);
    lostShots_.push_back({.from = launchPoint_,
                          .yaw = flown_.yaw,
                          .force = flown_.force,
                          .lift = flown_.option->lift});
}

void HolePilot::enterOnCard(const BallControl& ball, bool cleared) {
    record_.number = numberIn(ball.Holetext);
    record_.par = numberIn(ball.parText);
    record_.points = ball.score;
    record_.cleared = cleared;
    card_.add(record_);
    holeOpen_ = false;
}

void HolePilot::recordUnfinishedHole(const BallControl* ball) {
    if (!holeOpen_ || !ball) return;
    enterOnCard(*ball, false);
}

}  // namespace content
