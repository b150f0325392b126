// The hole's golfers: each of the two figures ("varlo", "denrik") standing at its standing point
// beside the ball and turned as the re-arm turns it, so that its driver addresses the ball; and
// their proud figures in the hole-cleared window, placed and scaled in the window's own space.
//
// A figure inside the interface is a 3D mesh under a UI element, whose node sits wherever the
// interface's nodes do (the world's origin) and is scaled to canvas units: the interface draws it
// in the window's own space, and the world's views leave it out. It is also put on
// kInterfaceLayer, which the hole's cameras leave out.
#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Camera.h"

namespace content {

// Degrees the re-arm turns golfer 0 and golfer 1 from the ball's heading.
inline constexpr float kFirstGolferTurn = 80;
inline constexpr float kSecondGolferTurn = 60;

// The object layer of 3D figures shown in the interface.
inline constexpr int kInterfaceLayer = 5;

// Where golfer `index` (0 or 1) stands in the ball's axes, on the ball's centre height: turned
// by its re-arm turn it meets the ball with the driver.
platform::Vector3 golferStand(int index);

// Builds golfer `index` under `parent`, standing at `stand` and turned from `ball`'s heading by
// its re-arm turn; returns its animation controller.
platform::AnimationController& buildHoleGolfer(platform::Engine& engine, int index,
                                               platform::Node& parent, const platform::Node& stand,
                                               const platform::Node& ball);

// The two figures of the cleared window under `window`, hidden until the window shows the
// chosen golfer's. `window`'s own space is canvas units with its origin at the window's centre.
struct ClearedPoses {
    platform::SceneObject* first = nullptr;
    platform::SceneObject* second = nullptr;
};
ClearedPoses buildClearedPoses(platform::Engine& engine, platform::Node& window);

// Keeps the camera from drawing kInterfaceLayer.
void leaveOutInterfaceFigures(platform::Camera& camera);

}  // namespace content
