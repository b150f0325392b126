// The game's checks for stress runs of the random player: on a hole, the shots left never go
// below 0, the ball's position is a finite point, the ball is never inside the ground, and it
// never leaves the world (there is always ground or sea bed under it).
#pragma once

#include <string>

namespace platform {
class Engine;
class Monkey;
}  // namespace platform

namespace content {

// How far the ball's centre may be below the ground's surface (metres) before it counts as
// sunk: the contact solver lets a resting ball sit a little way in.
constexpr float kGroundTolerance = 0.05f;

// Empty when the ball (if there is one) is fine, otherwise the fault in one line.
std::string checkBall(platform::Engine& engine);

void addStressChecks(platform::Monkey& monkey);

}  // namespace content
