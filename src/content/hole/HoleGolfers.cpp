#include "content/hole/HoleGolfers.h"

#include "content/golfers/Golfer.h"
#include "platform/core/math/Quaternion.h"

namespace content {

using platform::Vector3;

namespace {

// The cleared window's figures: canvas units per metre (a golfer about 130 units tall), and
// where the feet stand in the window's own space, in its bottom-left corner left of the
// buttons and below the score card's rows.
constexpr float kPoseScale = 64;
constexpr Vector3 kPoseFeet{-460, -300, 0};

float turnOf(int index) {
    return index == 1 ? kSecondGolferTurn : kFirstGolferTurn;
}

void putOnLayer(platform::Node& node, int layer) {
    node.object().setLayer(layer);
    for (platform::Node* child : node.children())
        putOnLayer(*child, layer);
}

}  // namespace

Vector3 golferStand(int index) {
    return standingOffset(turnOf(index));
}

platform::AnimationController& buildHoleGolfer(platform::Engine& engine, int index,
                                               platform::Node& parent, const platform::Node& stand,
                                               const platform::Node& ball) {
    auto& golfer = buildGolfer(engine, index, &parent);
    const Vector3 heading = ball.eulerAngles();
    golfer.node().setPositionAndRotation(
        stand.position(),
        platform::Quaternion::fromEuler({heading.x, heading.y + turnOf(index), heading.z}));
    return *golfer.getComponent<platform::AnimationController>();
}

ClearedPoses buildClearedPoses(platform::Engine& engine, platform::Node& window) {
    ClearedPoses poses;
    for (int index : {0, 1}) {
        auto& pose = buildClearedPose(engine, index, &window);
        // Figures face +z; the player looks into the screen along +z.
        pose.node().setLocalPosition(kPoseFeet);
        pose.node().setLocalEulerAngles({0, 180, 0});
        pose.node().setLocalScale({kPoseScale, kPoseScale, kPoseScale});
        putOnLayer(pose.node(), kInterfaceLayer);
        pose.setActive(false);
        (index == 0 ? poses.first : poses.second) = &pose;
    }
    return poses;
}

void leaveOutInterfaceFigures(platform::Camera& camera) {
    camera.setCullingMask(camera.cullingMask() & ~(1u << kInterfaceLayer));
}

}  // namespace content
