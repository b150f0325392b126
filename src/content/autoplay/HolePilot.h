// The autoplay on a hole, as a player plays it: it closes the instructions and help panels, waits
// for the hole's opening, and then for every shot picks the line, the carry distance and the force
// (ShotPlanner), sets the distance through the club panel, drags the aim arrow when the line is not
// the one the ball faces, and holds the shot button for the frames that give the force. It watches
// the ball fly to learn how far its shots really go, waits out a water reset, takes the continue
// offer when the shots run out, and once the hole-cleared window shows it enters the hole on the
// score card and presses the next-hole button. It reads the hole's state (the ball controller, the
// club panel, the aim arrow, the water volumes) but acts only through the pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/autoplay/PointerGestures.h"
#include "content/autoplay/ScoreCard.h"
#include "content/autoplay/ShotModel.h"
#include "content/autoplay/ShotPlanner.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

class BallControl;
class SelectShots;

namespace content {

class HolePilot {
  public:
    // The ball's mass, drag and air drag, the physics step and gravity, and the friction of the
    // ground it lies on (the hole's power bar reads it too).
    static BallPhysics physicsOf(platform::Engine& engine, BallControl& ball);
    // Strokes on one hole after which the continue offer is refused and the course abandoned.
    static constexpr int kStrokesBeforeGivingUp = 40;
    // Seconds of game time a ball may take to come to rest before the hole is restarted, and
    // how often a hole is restarted so at the most (then the ball is waited for).
    static constexpr float kLongestFlight = 30;
    static constexpr int kMostRestarts = 3;
    // Seconds of game time from a water entry until the last water reset is surely over.
    static constexpr float kWaterSettling = 4.5f;
    // Metres around where a shot came down before it ended in the water (or never came to rest)
    // that later shots of the hole keep clear of: the ground there drains into the water.
    static constexpr float kDrainingGround = 10;

    HolePilot(uint64_t seed, ScoreCard& card);

    // Picks the next gesture on the running hole, if any.
    void decide(platform::Engine& engine, PointerGestures& gestures, BallControl& ball);
    // The course was abandoned: a hole went on past kStrokesBeforeGivingUp.
    bool abandoned() const { return abandoned_; }
    // Entered on the card when the run ends before the hole did.
    void recordUnfinishedHole(const BallControl* ball);
    const ShotModel& model() const { return model_; }

  private:
    enum class Phase { Opening, Ready, Launching, Flying, Drowned, Leaving };

    // Closes the instructions or the help panel when one is open.
    static bool dismissPanels(platform::Engine& engine, PointerGestures& gestures);
    void ready(platform::Engine& engine, PointerGestures& gestures, BallControl& ball);
    // One step through the club panel towards the distance; false once it is chosen and the
    // panel closed.
    bool chooseDistance(platform::Engine& engine, PointerGestures& gestures, SelectShots& panel,
                        const ClubOption& option);
    void dragArrow(platform::Engine& engine, PointerGestures& gestures, float yaw);
    void shoot(platform::Engine& engine, PointerGestures& gestures, BallControl& ball);
    void watchFlight(platform::Engine& engine, PointerGestures& gestures, BallControl& ball);
    // Where the ball lies and what the hole allows; none until the hole's behaviours have started.
    static std::optional<ShotSituation> situation(BallControl& ball);
    // Keeps the ground where the shot in the air came down, and the shot, off later plans.
    void loseShot(const platform::Vector3& position);
    void enterOnCard(const BallControl& ball, bool cleared);
    static void tapIfVisible(platform::Engine& engine, PointerGestures& gestures,
                             const char* control);

    platform::Random hand_;
    ShotModel model_;
    ShotPlanner planner_;
    ScoreCard& card_;

    // The hole scene's controller; a new one means a new hole or a restart of this one.
    std::weak_ptr<BallControl> ball_;
    Phase phase_ = Phase::Opening;
    bool holeOpen_ = false;
    HoleRecord record_;
    int restarts_ = 0;
    bool abandoned_ = false;

    std::optional<ShotPlan> plan_;
    float planPitch_ = 0;  // degrees: the ball's forward axis above level for the plan
    int drags_ = 0;
    double phaseStart_ = 0;  // game time the phase began

    // The shot in the air.
    ShotPlan flown_;
    float flownPitch_ = 0;
    int shotsAtPress_ = 0;
    int drownedAtLaunch_ = 0;
    platform::Vector3 launchPoint_;
    platform::Vector3 launchLine_;
    std::optional<float> carry_;
    std::optional<platform::Vector3> landing_;
    // Where the hole's shots came down before they ended in the water or never came to rest, and
    // those shots.
    std::vector<platform::Vector3> wetLandings_;
    std::vector<LostShot> lostShots_;
    float previousFall_ = 0;
};

}  // namespace content
