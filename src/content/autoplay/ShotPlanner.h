// Chooses the next shot from where the ball lies: the line (the flag line as the ball faces it,
// or a yaw inside the aim band that a drag of the arrow reaches), the carry distance on the club
// panel and the forward force, which the shot button gives after a number of held frames. Every
// reachable shot is scored by how near the flag it should come to rest, counting the prediction's
// uncertainty and a little for each degree off the flag line; a putt that should roll over the
// cup scores best; a shot that may come down or roll into water is taken only when every shot
// may, and so is a shot like one that was lost from the same spot. A little seeded noise then moves
// the line or the force by one step, as a person's hand would, when that stays dry.
#pragma once

#include <vector>

#include "content/autoplay/ClubOptions.h"
#include "content/autoplay/HazardMap.h"
#include "content/autoplay/ShotModel.h"
#include "platform/core/Random.h"
#include "platform/core/math/Vector3.h"

namespace content {

// A shot of this hole that ended in the water or never came to rest; played again from about the
// same spot it would most likely do the same (the ground may turn a ball the model cannot see).
struct LostShot {
    platform::Vector3 from;
    float yaw = 0;
    float force = 0;
    float lift = 0;
};

struct ShotSituation {
    platform::Vector3 ball;
    platform::Vector3 flag;
    float flagYaw = 0;  // degrees, 0 to 360: the yaw of the flag line, centre of the aim band
    // The yaws a drag of the arrow can hold, as plain numbers (the band never wraps).
    float lowestDragYaw = 0;
    float highestDragYaw = 0;
    bool facesFlag = true;  // the ball faces the flag already, so its line needs no drag
    float startForce = 0;   // the forward force before the press
    const ClubOption* chosen = nullptr;
    std::vector<LostShot> lost;
};

struct ShotPlan {
    const ClubOption* option = nullptr;
    float force = 0;  // the forward force wanted at the release
    float yaw = 0;    // degrees
    bool drag = false;
    bool holing = false;      // a putt that should roll over the cup
    float expectedMiss = 0;   // metres from the flag at rest, as predicted
    float expectedTotal = 0;  // metres the ball should travel
    float spread = 0;         // relative uncertainty of that
    bool awkward = false;     // leaves the ball too far for a putt, too near for a lofted shot
    float wetShare = 0;       // of the landing and rolling stretch; 0 unless nothing is dry
};

class ShotPlanner {
  public:
    // Turns of one drag frame are about a degree; the line is chosen in steps of this.
    static constexpr float kYawStep = 1;
    // The widest turn from the flag line that is considered, degrees.
    static constexpr float kWidestTurn = 35;

    ShotPlan plan(const ShotSituation& situation, const HazardMap& hazards, const ShotModel& model,
                  platform::Random& hand) const;

    // Whether the shot's carry stands a small tilt of the ball: a lob with little forward force,
    // or one whose lift leans back up a slope towards the flag, does not. Putts always do.
    static bool steadyLoft(const ShotSituation& situation, const ClubOption& option, float force);
    // Held frames that take the force from `startForce` to `force` (at least one).
    static int heldFrames(float startForce, float force);
    // Ground direction of a yaw: yaw 0 looks along +z, 90 along +x.
    static platform::Vector3 direction(float yawDegrees);
    static float yawOf(const platform::Vector3& direction);
    // Degrees above level of the ball's forward axis when it faces the flag, on any line: the
    // arrow, whose rotation a drag gives the ball, faces the flag too.
    static float pitchTowards(const ShotSituation& situation);

  private:
    // Where a shot should go; towards a point short of the flag the ground climbs in proportion.
    static ShotPrediction predict(const ShotSituation& situation, const ShotModel& model,
                                  const ClubOption& option, float force);
    static ShotPlan evaluate(const ShotSituation& situation, const ClubOption& option, float force,
                             const ShotPrediction& prediction, float yaw, bool drag);
    static void measureWetness(const ShotSituation& situation, const HazardMap& hazards,
                               const ShotModel& model, ShotPlan& plan);
    // Lower is better; the club in hand and the undragged line win ties.
    static float cost(const ShotSituation& situation, const ShotPlan& plan);
};

}  // namespace content
