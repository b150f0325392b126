// The game's checks for stress runs of the random player: on a hole, the shots left never go
// below 0 and are not spent when no shot may be played, the ball's position is a finite point,
// the ball is never inside the ground, and it never leaves the world (there is always ground or
// sea bed under it).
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

// Watches the shots left of the hole's ball from frame to frame: none may be spent once the ball
// is in the cup or while the continue offer is open (or after it was refused).
class ShotRules {
  public:
    std::string operator()(platform::Engine& engine);

  private:
    const void* ball_ = nullptr;
    int shots_ = 0;
    // Why no shot may be played now; empty while one may.
    std::string closed_;
};

void addStressChecks(platform::Monkey& monkey);

}  // namespace content
