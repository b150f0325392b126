// The autoplay: plays a whole course through the game's own controls, as a player would, from
// the logo through the menus (MenuPilot) and every hole (HolePilot) until the course ends and the
// game returns to "Home". Like the script runner it feeds the engine's input before each frame
// and never calls into the game; it reads the game's state to decide. It keeps a score card of
// the holes played. The window host will run it as the attract mode.
//
//     content::Autoplay autoplay({.course = 2, .seed = 7});
//     loop.setInputDriver([&] {
//         return autoplay.beforeFrame(engine) == content::Autoplay::Status::Running;
//     });
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/autoplay/HolePilot.h"
#include "content/autoplay/MenuPilot.h"
#include "content/autoplay/PointerGestures.h"
#include "content/autoplay/ScoreCard.h"
#include "platform/core/Engine.h"

namespace content {

struct AutoplaySettings {
    int course = 1;                            // 1 or 2
    std::optional<int> golfer = std::nullopt;  // 0 or 1; the stored golfer when not given
    std::string weather = {};  // "sunny", "rainy" or "cloudy"; the stored weather when empty
    uint64_t seed = 1;         // of the hand's small errors
};

class Autoplay {
  public:
    enum class Status { Running, Finished, Failed };
    // Seconds of unscaled time without a gesture after which the run is stuck.
    static constexpr double kStallSeconds = 120;

    explicit Autoplay(const AutoplaySettings& settings);

    // Decides and applies the coming frame's input. Finished once a course has been played to
    // its end; Failed when nothing could be done for kStallSeconds or the course was abandoned.
    Status beforeFrame(platform::Engine& engine);
    // What the last beforeFrame answered.
    Status status() const { return status_; }
    // Enters the hole under way on the card (when the run ends early).
    void closeCard();
    const ScoreCard& scoreCard() const { return card_; }
    // One line saying why the run failed.
    const std::string& failure() const { return failure_; }

  private:
    Status fail(std::string reason);

    ScoreCard card_;
    PointerGestures gestures_;
    MenuPilot menus_;
    HolePilot holes_;
    Status status_ = Status::Running;
    bool onCourse_ = false;
    double lastGesture_ = 0;
    std::string failure_;
};

}  // namespace content
