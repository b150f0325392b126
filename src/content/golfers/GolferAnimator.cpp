/*
 * Turns lists of timed poses into animation clips, one per state, and links the states with
 * transitions. A golfer's controller gets eight states, switched by triggers or by the end of a
 * clip; the cleared window's controller gets a single looping state and no transitions. Both go
 * through one cache, so figures with equal skeletons reuse the clips. Key times and transitions
 * depend on each other: a clip's length decides when its exit transition fires, and both strokes
 * must pass the ball at the shared contact time.
 */
#include "content/golfers/GolferAnimator.h"

#include <string>
#include <utility>
#include <vector>

#include "content/golfers/GolferPoses.h"
#include "content/golfers/RecentlyMade.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"

namespace content {

namespace {

std::vector<PoseKey> idleKeys(const GolferSkeleton& skeleton) {
    // The first and last keys are the same pose, so the loop closes without a jump.
    return {
        {0, addressPose(skeleton)}, {1.6f, breathPose(skeleton)}, {3.2f, addressPose(skeleton)}};
}

std::vector<PoseKey> swingKeys(const GolferSkeleton& skeleton) {
    const GolferPose address = addressPose(skeleton);
    const GolferPose top = topPose(skeleton);
    const GolferPose finish = finishPose(skeleton);
    // Equal neighbouring keys hold a pose: the top from 0.55 to 0.62 s, the finish from 1.2 to 1.7
    // s. At contact the body is back in the address pose, the one the driver was fitted in, so the
    // club head is at kDriverSpot just then.
    return {{0, address},
            {0.15f, takeawayPose(skeleton)},
            {0.35f, halfBackPose(skeleton)},
            {0.55f, top},
            {0.62f, top},
            {0.75f, downswingPose(skeleton)},
            {kSwingContactTime, address},
            {0.95f, releasePose(skeleton)},
            {1.2f, finish},
            {1.7f, finish},
            {2.3f, address}};
}

std::vector<PoseKey> puttStanceKeys(const GolferSkeleton& skeleton) {
    GolferPose start = addressPose(skeleton);
    // Set on the first key too, so the flag is already on while the body bends from address to the
    // putting stance.
    start.putter = true;
    const GolferPose stance = puttAddressPose(skeleton);
    // The second stance key at 5.5 s only lengthens the clip, which puts off the change to
    // PuttAddress by half a second.
    return {{0, start},
            {0.7f, stance},
            {1.6f, puttStrokePose(skeleton, 10)},
            {2.3f, puttStrokePose(skeleton, -10)},
            {3.0f, stance},
            {3.8f, puttStrokePose(skeleton, 8)},
            {4.5f, puttStrokePose(skeleton, -8)},
            {5.0f, stance},
            {5.5f, stance}};
}

std::vector<PoseKey> puttAddressKeys(const GolferSkeleton& skeleton) {
    const GolferPose stance = puttAddressPose(skeleton);
    GolferPose breath = stance;
    breath.chest.x -= 1.5f;
    breath.shoulderOffset = {platform::Vector3{0, 0.006f, 0}, platform::Vector3{0, 0.006f, 0}};
    return {{0, stance}, {1.6f, breath}, {3.2f, stance}};
}

std::vector<PoseKey> puttStrokeKeys(const GolferSkeleton& skeleton) {
    const GolferPose stance = puttAddressPose(skeleton);
    const GolferPose through = puttStrokePose(skeleton, -16);
    // Goes from 14 through the stance at contact to -16, then holds until 1.6 s. The putter was
    // fitted in that stance, so its sole passes kPutterSpot at contact.
    return {{0, stance},
            {0.55f, puttStrokePose(skeleton, 14)},
            {kSwingContactTime, stance},
            {1.1f, through},
            {1.6f, through},
            {2.0f, stance}};
}

std::vector<PoseKey> clearedKeys(const GolferSkeleton& skeleton) {
    const GolferPose armsUp = armsUpPose(skeleton);
    const GolferPose crouch = crouchPose(skeleton);
    const GolferPose jump = jumpPose(skeleton);
    // Each jump, at 0.8 and 1.8 s, has a crouch 0.25 s before and after it for the take-off and
    // the landing. The last key is arms up, the pose that stays, since no exit transition leaves
    // this state.
    return {{0, addressPose(skeleton)},
            {0.3f, armsUp},
            {0.55f, crouch},
            {0.8f, jump},
            {1.05f, crouch},
            {1.3f, armsUp},
            {1.55f, crouch},
            {1.8f, jump},
            {2.05f, crouch},
            {2.35f, armsUp}};
}

std::vector<PoseKey> failedKeys(const GolferSkeleton& skeleton) {
    const GolferPose slump = slumpPose(skeleton);
    return {{0, addressPose(skeleton)}, {0.7f, slump}, {3.0f, slump}};
}

std::vector<PoseKey> drownedKeys(const GolferSkeleton& skeleton) {
    const GolferPose address = addressPose(skeleton);
    return {{0, address},
            {0.35f, handsOnHeadPose(skeleton, 0)},
            {0.9f, handsOnHeadPose(skeleton, -15)},
            {1.5f, handsOnHeadPose(skeleton, 15)},
            {2.1f, handsOnHeadPose(skeleton, 0)},
            {2.6f, address}};
}

using States = std::vector<platform::AnimationState>;

platform::AnimationState state(const std::string& name, const std::vector<PoseKey>& keys,
                               const GolferSkeleton& skeleton, bool looping = false) {
    return {.name = name, .clip = makePoseClip(name, keys, skeleton, looping)};
}

States makeGolferStates(const GolferSkeleton& skeleton) {
    return {state(kIdleState, idleKeys(skeleton), skeleton, true),
            state(kSwingState, swingKeys(skeleton), skeleton),
            state(kPuttStanceState, puttStanceKeys(skeleton), skeleton),
            state(kPuttAddressState, puttAddressKeys(skeleton), skeleton, true),
            state(kPuttStrokeState, puttStrokeKeys(skeleton), skeleton),
            state(kClearedState, clearedKeys(skeleton), skeleton),
            state(kFailedState, failedKeys(skeleton), skeleton),
            state(kDrownedState, drownedKeys(skeleton), skeleton)};
}

States makeClearedPoseStates(const GolferSkeleton& skeleton) {
    return {state("Proud",
                  {{0, proudPose(skeleton, 0)},
                   {0.6f, proudPose(skeleton, 1)},
                   {1.2f, proudPose(skeleton, 0)}},
                  skeleton, true)};
}

// The states of a skeleton's controllers, their clips made once for all its figures.
void addStates(platform::AnimationController& controller, const GolferSkeleton& skeleton,
               States (*make)(const GolferSkeleton&)) {
    // The maker is part of the key because one cache serves both: a golfer and a cleared pose with
    // the same skeleton would otherwise get each other's states.
    static RecentlyMade<std::pair<GolferSkeleton, States (*)(const GolferSkeleton&)>, States> made;
    for (platform::AnimationState& kept :
         made.get({skeleton, make}, [&] { return make(skeleton); }))
        controller.addState(std::move(kept));
}

}  // namespace

platform::AnimationController& addGolferAnimator(platform::SceneObject& root,
                                                 const GolferSkeleton& skeleton) {
    auto& controller = root.addComponent<platform::AnimationController>();
    addStates(controller, skeleton, makeGolferStates);

    // From any state; these are looked at before the states' own transitions.
    controller.addTransition({.to = kPuttStanceState, .trigger = "isputter"});
    controller.addTransition({.to = kClearedState, .trigger = "iscleared"});
    controller.addTransition({.to = kFailedState, .trigger = "isfailed"});
    controller.addTransition({.to = kDrownedState, .trigger = "isdrowned"});
    // The shot: a putting stroke over the putter, a full swing from anywhere else.
    for (const char* putting : {kPuttStanceState, kPuttAddressState})
        controller.addTransition({.from = putting, .to = kPuttStrokeState, .trigger = "isgolf"});
    // Swing is in the list itself, so the trigger during a swing leads to a new one. The two
    // putting states are left out, as their own transitions above take the same trigger.
    for (const char* standing :
         {kIdleState, kSwingState, kClearedState, kFailedState, kDrownedState})
        controller.addTransition({.from = standing, .to = kSwingState, .trigger = "isgolf"});
    // Back to standing once a clip that does not loop has played out.
    controller.addTransition({.from = kSwingState, .to = kIdleState, .exitTime = 1.0f});
    // Cleared and Failed get no such transition: they hold until a trigger moves them on. The
    // putting states end in PuttAddress, not Idle, so the next shot is a putt again.
    controller.addTransition({.from = kDrownedState, .to = kIdleState, .exitTime = 1.0f});
    controller.addTransition({.from = kPuttStanceState, .to = kPuttAddressState, .exitTime = 1.0f});
    controller.addTransition({.from = kPuttStrokeState, .to = kPuttAddressState, .exitTime = 1.0f});
    return controller;
}

platform::AnimationController& addClearedPoseAnimator(platform::SceneObject& root,
                                                      const GolferSkeleton& skeleton) {
    auto& controller = root.addComponent<platform::AnimationController>();
    controller.setUpdateMode(platform::AnimationUpdateMode::UnscaledTime);
    addStates(controller, skeleton, makeClearedPoseStates);
    return controller;
}

}  // namespace content
