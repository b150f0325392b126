#include "platform/host/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

ScriptRunner::ScriptRunner(Script script, Engine& engine)
    : script_(std::move(script)), engine_(engine) {}

ScriptRunner::Status ScriptRunner::fail(const ScriptCommand& command, const std::string& reason) {
    failure_ = script_.path + ":" + std::to_string(command.line) + ": " + reason;
    return Status::Failed;
}

bool ScriptRunner::consumeLogLine(const std::string& text) {
    auto found = log_.find(text, logPosition_);
    if (!found) return false;
    logPosition_ = *found + 1;
    return true;
}

bool ScriptRunner::pressControl(const std::string& name) {
    std::optional<Vector2> point = locator_ ? locator_(name) : std::nullopt;
    if (!point) return false;
    engine_.input().warpPointer(*point);
    engine_.input().setPointerHeld(true);
    return true;
}

ScriptRunner::Status ScriptRunner::beforeFrame() {
    using Kind = ScriptCommand::Kind;
    Input& input = engine_.input();
    while (index_ < script_.commands.size()) {
        const ScriptCommand& command = script_.commands[index_];
        const long long step = step_++;
        switch (command.kind) {
            case Kind::Frames:
                if (step < command.count) return Status::Running;
                break;
            case Kind::Seconds:
                if (step == 0) secondsTarget_ = engine_.clock().unscaledTime() + command.number;
                // Frame lengths add up in floating point: a hair short of the target is there.
                if (engine_.clock().unscaledTime() + Clock::kTimeTolerance < secondsTarget_) {
                    return Status::Running;
                }
                break;
            case Kind::Tap:
            case Kind::Press:
            case Kind::Hold:
                if (step == 0) {
                    if (!pressControl(command.name)) {
                        return fail(command, "no visible control named " + command.name);
                    }
                    return Status::Running;
                }
                if (command.kind == Kind::Press) break;
                if (command.kind == Kind::Tap ? step == 1 : step == command.count) {
                    input.setPointerHeld(false);
                    return Status::Running;
                }
                if (command.kind == Kind::Hold && step < command.count) return Status::Running;
                break;
            case Kind::Release:
                if (step == 0) {
                    input.setPointerHeld(false);
                    return Status::Running;
                }
                break;
            case Kind::Drag:
                if (step == 0) {
                    if (!pressControl(command.name)) {
                        return fail(command, "no visible control named " + command.name);
                    }
                    return Status::Running;
                }
                if (step <= command.count) {
                    float share = 1.0f / static_cast<float>(command.count);
                    input.movePointer(input.pointerPosition() +
                                      Vector2{command.dx * share, command.dy * share});
                    return Status::Running;
                }
                if (step == command.count + 1) {
                    input.setPointerHeld(false);
                    return Status::Running;
                }
                break;
            case Kind::KeyTap:
                if (step <= 1) {
                    input.setKey(command.key, step == 0);
                    return Status::Running;
                }
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                if (step == 0) {
                    input.setKey(command.key, command.kind == Kind::KeyDown);
                    return Status::Running;
                }
                break;
            case Kind::Axis:
                if (step < command.count) {
                    input.setAxisOverride(command.name, static_cast<float>(command.number));
                    return Status::Running;
                }
                input.clearAxisOverride(command.name);
                break;
            case Kind::Until:
                if (consumeLogLine(command.name)) break;
                if (step >= command.count) {
                    return fail(command, "the log line \"" + command.name +
                                             "\" was not written within " +
                                             std::to_string(command.count) + " frames");
                }
                return Status::Running;
            case Kind::Expect:
                if (!consumeLogLine(command.name)) {
                    return fail(command, "expected the log line \"" + command.name + "\"");
                }
                break;
            case Kind::Prefs: {
                int number = 0;
                if (parseNumber(command.value, number)) {
                    engine_.prefs().setInt(command.name, number);
                } else {
                    engine_.prefs().setString(command.name, command.value);
                }
                break;
            }
            case Kind::Screenshot: {
                if (!screenshotWriter_)
                    return fail(command,
                                "screenshots need a renderer (the window host, or an "
                                "OpenGL context for headless runs)");
                const std::string problem = screenshotWriter_(command.name);
                if (!problem.empty())
                    return fail(command, "screenshot " + command.name + ": " + problem);
                break;
            }
            case Kind::Quit:
                index_ = script_.commands.size();
                engine_.quit();
                return Status::Finished;
        }
        next();
    }
    return Status::Finished;
}

}  // namespace platform
