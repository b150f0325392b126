// One non-blocking frame function for every host: the headless loop calls it back to back with a
// fixed length, the window host once per displayed frame, a browser from its main-loop callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/ScriptRunner.h"

namespace platform {

class Engine;

class FrameLoop {
  public:
    FrameLoop(Engine& engine, std::optional<Script> script, std::optional<long long> maxFrames);

    void setControlLocator(ScriptRunner::ControlLocator locator);
    // Where the script's `screenshot` command writes from (none: the command fails the run).
    void setScreenshotWriter(ScriptRunner::ScreenshotWriter writer);
    // Called before each frame, after the script, to feed that frame's input: a player program
    // (the autoplay) in place of a script. Returning false ends the run before that frame.
    void setInputDriver(std::function<bool()> driver) { driver_ = std::move(driver); }
    // Gathers the script's input and runs one frame; false once the run is over (quit, the end of
    // the script, the frame limit, a failed check), in which case no frame ran.
    bool frame(float seconds);
    // 0, or 1 after a failed script check.
    int exitStatus() const { return failure_.empty() ? 0 : 1; }
    const std::string& failure() const { return failure_; }
    long long framesRun() const { return framesRun_; }

  private:
    Engine& engine_;
    std::unique_ptr<ScriptRunner> script_;
    std::function<bool()> driver_;
    std::optional<long long> maxFrames_;
    long long framesRun_ = 0;
    bool over_ = false;
    std::string failure_;
};

}  // namespace platform
