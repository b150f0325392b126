/*
 * Plays the commands in order: beforeFrame runs the current one's action, and goes on to the next
 * until one needs a frame or ends the run. The actions call back into the runner to press
 * controls, search the log and leave a reason, which must be set before they return Fail. index_
 * and step_ keep the place between frames.
 */
#include "platform/host/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/host/ScriptCommands.h"
#include "platform/input/Input.h"

namespace platform {

ScriptRunner::ScriptRunner(Script script, Engine& engine)
    : script_(std::move(script)), engine_(engine) {}

bool ScriptRunner::consumeLogLine(const std::string& text) {
    auto found = log_.find(text, logPosition_);
    if (!found) return false;
    // One past the match, so the same line cannot satisfy two commands.
    logPosition_ = *found + 1;
    return true;
}

bool ScriptRunner::pressControl(const std::string& name) {
    // Without a locator no control is found, and the press fails.
    std::optional<Vector2> point = locator_ ? locator_(name) : std::nullopt;
    if (!point) return false;
    engine_.input().warpPointer(*point);
    engine_.input().setPointerHeld(true);
    return true;
}

std::string ScriptRunner::writeScreenshot(const std::string& path) {
    if (!screenshotWriter_) {
        return "screenshots need a renderer (the window host, or an OpenGL context for headless "
               "runs)";
    }
    const std::string problem = screenshotWriter_(path);
    return problem.empty() ? "" : "screenshot " + path + ": " + problem;
}

ScriptRunner::Status ScriptRunner::beforeFrame() {
    while (index_ < script_.commands.size()) {
        const ScriptCommand& command = script_.commands[index_];
        // Passes the count before raising it, so a command's first call gets 0.
        switch (scriptCommandType(command.kind).run(*this, command, step_++)) {
            case ScriptStep::Wait:
                return Status::Running;
            case ScriptStep::Next:
                ++index_;
                step_ = 0;
                break;
            case ScriptStep::Finish:
                // Moved to the end so that a further call also says Finished.
                index_ = script_.commands.size();
                return Status::Finished;
            case ScriptStep::Fail:
                failure_ = script_.path + ":" + std::to_string(command.line) + ": " + rejection_;
                return Status::Failed;
        }
    }
    return Status::Finished;
}

}  // namespace platform
