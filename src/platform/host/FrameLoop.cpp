/*
 * Decides before each tick whether the run goes on. frame checks the quit request and the frame
 * limit, then lets the script and the input driver act, and only then ticks the engine. Once over_
 * is set, later calls return false without touching any of them.
 */
#include "platform/host/FrameLoop.h"

#include "platform/core/Engine.h"

namespace platform {

FrameLoop::FrameLoop(Engine& engine, std::optional<Script> script,
                     std::optional<long long> maxFrames)
    : engine_(engine), maxFrames_(maxFrames) {
    if (script) script_ = std::make_unique<ScriptRunner>(std::move(*script), engine);
}

void FrameLoop::setControlLocator(ScriptRunner::ControlLocator locator) {
    if (script_) script_->setControlLocator(std::move(locator));
}

void FrameLoop::setScreenshotWriter(ScriptRunner::ScreenshotWriter writer) {
    if (script_) script_->setScreenshotWriter(std::move(writer));
}

bool FrameLoop::frame(float seconds) {
    if (over_) return false;
    // The limit is tested before the tick, so a limit of 0 runs no frame.
    if (engine_.quitRequested() || (maxFrames_ && framesRun_ >= *maxFrames_)) {
        over_ = true;
        return false;
    }
    if (script_) {
        auto status = script_->beforeFrame();
        if (status != ScriptRunner::Status::Running) {
            if (status == ScriptRunner::Status::Failed) failure_ = script_->failure();
            over_ = true;
            return false;
        }
    }
    if (driver_ && !driver_()) {
        over_ = true;
        return false;
    }
    engine_.tick(seconds);
    ++framesRun_;
    return true;
}

}  // namespace platform
