// A stress driver for the course holes: it opens every hole of both courses in turn and plays
// random shots on each through the real controls (a random club and distance on the club panel,
// a random drag of the aim arrow, a random hold of the shot button), and checks that every ball
// ends at rest, in the cup or in the water within kLongestShot seconds, and that the ball checks
// of the stress runs hold all the while. A fault is noted and the next hole opened.
//
//     content::RandomShots shots({.seed = 3});
//     loop.setInputDriver([&] { return shots.beforeFrame(engine); });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/autoplay/PointerGestures.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

class BallControl;

namespace content {

struct RandomShotsSettings {
    std::uint64_t seed = 1;
    int shotsPerHole = 5;
};

struct HoleShots {
    int course = 0;
    int hole = 0;  // 0 to 9
    int shots = 0;
    int rested = 0;
    int cups = 0;
    int water = 0;
    std::vector<std::string> faults;
};

class RandomShots {
  public:
    // Game seconds a shot may take from its launch to the ball at rest.
    static constexpr double kLongestShot = 40;
    // Game seconds a hole may take to offer its first shot, and the ball to be playable again.
    static constexpr double kLongestWait = 60;

    explicit RandomShots(const RandomShotsSettings& settings);

    // Applies the coming frame's input; false once every hole has been played.
    bool beforeFrame(platform::Engine& engine);
    const std::vector<HoleShots>& holes() const { return holes_; }

  private:
    enum class Phase { Open, Ready, Club, Aim, Shoot, Launch, Flight, Done };

    void openNextHole(platform::Engine& engine);
    void ready(platform::Engine& engine, BallControl& ball);
    void flight(platform::Engine& engine, BallControl& ball);
    void fault(const std::string& what);
    void enter(Phase phase, platform::Engine& engine);

    RandomShotsSettings settings_;
    platform::Random random_;
    PointerGestures gestures_;
    std::vector<HoleShots> holes_;
    int next_ = 0;
    Phase phase_ = Phase::Open;
    double phaseStart_ = 0;
    int clubOption_ = 0;
    int drownedAtLaunch_ = 0;
};

}  // namespace content
