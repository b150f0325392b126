// Plays a script: before each frame it applies that frame's input and checks; after the run ends
// it tells why. Pointer commands press controls by name through a locator that the event system
// provides (the centre of the topmost visible control of that name).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/math/Vector2.h"
#include "platform/host/Script.h"

namespace platform {

class Engine;

class ScriptRunner {
  public:
    // The reference-screen point at which a press reaches the named control, if it can.
    using ControlLocator = std::function<std::optional<Vector2>(const std::string& name)>;
    // Writes the last drawn frame as a PNG file; empty on success, otherwise the reason.
    using ScreenshotWriter = std::function<std::string(const std::string& path)>;
    enum class Status { Running, Finished, Failed };

    ScriptRunner(Script script, Engine& engine);

    void setControlLocator(ControlLocator locator) { locator_ = std::move(locator); }
    // Without a writer, `screenshot` fails the run.
    void setScreenshotWriter(ScreenshotWriter writer) { screenshotWriter_ = std::move(writer); }
    // Applies the input of the coming frame. Finished or Failed means no frame should run.
    Status beforeFrame();
    // "FILE:LINE: reason" after a failure.
    const std::string& failure() const { return failure_; }

    // What the command table's actions work with.
    Engine& engine() { return engine_; }
    // Puts the pointer down on the named control; false if no visible control has that name.
    bool pressControl(const std::string& name);
    // Next log line equal to text from the read position on; moves the position past it.
    bool consumeLogLine(const std::string& text);
    // The unscaled time at which the running `seconds` command ends.
    double& secondsTarget() { return secondsTarget_; }
    // Empty on success, otherwise the reason (no writer is one).
    std::string writeScreenshot(const std::string& path);
    // The reason the running command fails the run.
    void reject(std::string reason) { rejection_ = std::move(reason); }

  private:
    Script script_;
    Engine& engine_;
    ControlLocator locator_;
    ScreenshotWriter screenshotWriter_;
    LogCapture log_;
    size_t logPosition_ = 0;
    size_t index_ = 0;
    long long step_ = 0;
    double secondsTarget_ = 0;
    std::string rejection_;
    std::string failure_;
};

}  // namespace platform
