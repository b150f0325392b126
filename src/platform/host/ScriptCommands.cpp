// Each script command's argument reading and frame-by-frame action, one table entry a command.
#include "platform/host/ScriptCommands.h"

#include <cmath>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/host/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;
namespace limits = scriptlimits;

// The limit of an `until` without MAX: about five and a half minutes at 60 frames a second.
constexpr long long kDefaultUntilFrames = 20000;

template <typename Number>
bool toNumber(const std::string& text, Number& out) {
    return parseNumber(text, out);
}

// Both ends are allowed: with least 1, the counts 1 and 10,000,000 pass and 0 does not. Out may
// already hold the refused number on false, so callers give up the command then.
bool framesIn(const std::string& text, long long& out, long long least) {
    return toNumber(text, out) && out >= least && out <= limits::kMaxFrames;
}

// A number parser may read "inf" and "nan": only finite numbers within the bound pass.
bool finiteIn(const std::string& text, double& out, double least, double most) {
    return toNumber(text, out) && std::isfinite(out) && out >= least && out <= most;
}

// The bounds as an error message shows them: least 1 gives "1 to 10000000".
std::string frameRange(long long least) {
    return std::to_string(least) + " to " + std::to_string(limits::kMaxFrames);
}

// "-N to N" for a bound that holds either way.
std::string eitherWay(double most) {
    // Goes through a whole number because to_string of a double would add six decimals: 1000 gives
    // "-1000 to 1000".
    const std::string bound = std::to_string(static_cast<long long>(most));
    return "-" + bound + " to " + bound;
}

// Takes off one outer pair of quotes. A lone quote is too short to be a pair and stays as it is.
std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Reads command.kind for its message, as the other shared parsers do, so the caller must have set
// the kind first.
std::string parseNothing(const ScriptArguments& arguments, ScriptCommand& command) {
    if (!arguments.words.empty())
        return std::string(scriptCommandType(command.kind).name) + " takes nothing";
    return "";
}

std::string parseControl(const ScriptArguments& arguments, ScriptCommand& command) {
    if (arguments.words.size() != 1)
        return std::string(scriptCommandType(command.kind).name) + " takes a control name";
    command.name = arguments.words[0];
    return "";
}

std::string parseKey(const ScriptArguments& arguments, ScriptCommand& command) {
    const std::string name(scriptCommandType(command.kind).name);
    if (arguments.words.size() != 1) return name + " takes one key";
    // Looked up while the script is read, so an unknown key is reported before a frame has run.
    auto key = keyFromName(arguments.words[0]);
    if (!key) return "unknown key " + arguments.words[0];
    command.key = *key;
    return "";
}

// A log line to wait for or to expect: the rest of the line, quotes taken off.
std::string parseLogLine(const ScriptArguments& arguments, ScriptCommand& command) {
    command.name = unquote(arguments.rest);
    if (command.name.empty())
        return std::string(scriptCommandType(command.kind).name) + " needs a log line";
    return "";
}

// Leaves the reason with the runner, so an action can return Fail straight after a false.
bool pressOrFail(ScriptRunner& runner, const ScriptCommand& command) {
    if (runner.pressControl(command.name)) return true;
    runner.reject("no visible control named " + command.name);
    return false;
}

// The actions are lambdas without captures, since the table holds plain function pointers; what
// they must remember lies in step, the command or the runner. An action that changes input returns
// Wait so that a frame runs with the change, and says Next on a later call. Next uses up no frame:
// the following command starts before the same one. Keep `quit` last, because scriptCommandType
// falls back on the last entry.
const ScriptCommandType kCommands[] = {
    {"frames", Kind::Frames,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         if (arguments.words.size() != 1) return "frames takes one number";
         if (!framesIn(arguments.words[0], command.count, 0))
             return "frames needs a whole number, " + frameRange(0);
         return "";
     },
     [](ScriptRunner&, const ScriptCommand& command, long long step) {
         // `frames 2` waits on steps 0 and 1 and goes on at step 2, after two frames; `frames 0`
         // goes on at once.
         return step < command.count ? ScriptStep::Wait : ScriptStep::Next;
     }},
    {"seconds", Kind::Seconds,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         if (arguments.words.size() != 1) return "seconds takes one number";
         if (!finiteIn(arguments.words[0], command.number, 0, limits::kMaxSeconds))
             return "seconds needs a number of seconds, 0 to " +
                    std::to_string(static_cast<long long>(limits::kMaxSeconds));
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         const Clock& clock = runner.engine().clock();
         // The end is fixed once, on the first call: `seconds 1.5` begun at 10.0 ends at 11.5,
         // however long the single frames are. Unscaled time keeps the wait independent of the
         // game's time scale.
         if (step == 0) runner.secondsTarget() = clock.unscaledTime() + command.number;
         // Frame lengths add up in floating point: a hair short of the target is there.
         return clock.unscaledTime() + Clock::kTimeTolerance < runner.secondsTarget()
                    ? ScriptStep::Wait
                    : ScriptStep::Next;
     }},
    {"tap", Kind::Tap, parseControl,
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         // Step 0 presses and step 1 lets go, with a frame after each, so the game sees the
         // pointer both down and up; step 2 hands over to the next command.
         if (step == 0) return pressOrFail(runner, command) ? ScriptStep::Wait : ScriptStep::Fail;
         if (step > 1) return ScriptStep::Next;
         runner.engine().input().setPointerHeld(false);
         return ScriptStep::Wait;
     }},
    {"press", Kind::Press, parseControl,
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step > 0) return ScriptStep::Next;
         // Nothing here lets go again: the pointer stays down over the following commands until
         // one of them releases it.
         return pressOrFail(runner, command) ? ScriptStep::Wait : ScriptStep::Fail;
     }},
    {"release", Kind::Release, parseNothing,
     [](ScriptRunner& runner, const ScriptCommand&, long long step) {
         if (step > 0) return ScriptStep::Next;
         runner.engine().input().setPointerHeld(false);
         return ScriptStep::Wait;
     }},
    {"hold", Kind::Hold,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         // The word count is tested first, so words[1] is read only when it is there.
         if (arguments.words.size() != 2 || !framesIn(arguments.words[1], command.count, 1))
             return "hold takes a control name and a number of frames, " + frameRange(1);
         command.name = arguments.words[0];
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step == 0) return pressOrFail(runner, command) ? ScriptStep::Wait : ScriptStep::Fail;
         // `hold NAME 3` presses at step 0, waits at steps 1 and 2 and lets go at step 3: three
         // frames with the pointer down, then one with it up before step 4 goes on.
         if (step < command.count) return ScriptStep::Wait;
         if (step > command.count) return ScriptStep::Next;
         runner.engine().input().setPointerHeld(false);
         return ScriptStep::Wait;
     }},
    {"drag", Kind::Drag,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         double dx = 0, dy = 0;
         const double most = limits::kMaxDragPixels;
         // The offsets are read as doubles and checked against the bound before they are narrowed
         // to float.
         if (arguments.words.size() != 4 || !finiteIn(arguments.words[1], dx, -most, most) ||
             !finiteIn(arguments.words[2], dy, -most, most) ||
             !framesIn(arguments.words[3], command.count, 1)) {
             return "drag takes a control name, DX, DY (pixels, " + eitherWay(most) +
                    ") and a number of frames, " + frameRange(1);
         }
         command.name = arguments.words[0];
         command.dx = static_cast<float>(dx);
         command.dy = static_cast<float>(dy);
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step == 0) return pressOrFail(runner, command) ? ScriptStep::Wait : ScriptStep::Fail;
         Input& input = runner.engine().input();
         if (step <= command.count) {
             // An equal part of the way for each frame: DX 100 over 4 frames moves 25 pixels on
             // each of steps 1 to 4. The count is at least 1 from parsing, so this does not divide
             // by zero.
             float share = 1.0f / static_cast<float>(command.count);
             // Added to where the pointer is now, so the drag starts from the point that the press
             // at step 0 put it on.
             input.movePointer(input.pointerPosition() +
                               Vector2{command.dx * share, command.dy * share});
             return ScriptStep::Wait;
         }
         // The release has a step of its own after the last move. With 4 frames it comes at step
         // 5, and step 6 goes on, so the whole drag takes six frames.
         if (step > command.count + 1) return ScriptStep::Next;
         input.setPointerHeld(false);
         return ScriptStep::Wait;
     }},
    {"key", Kind::KeyTap, parseKey,
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step > 1) return ScriptStep::Next;
         // Down at step 0 and up at step 1, with a frame after each.
         runner.engine().input().setKey(command.key, step == 0);
         return ScriptStep::Wait;
     }},
    {"keydown", Kind::KeyDown, parseKey,
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step > 0) return ScriptStep::Next;
         // The key stays down over the commands that follow, until a `keyup` or `key` for the same
         // key lets it go.
         runner.engine().input().setKey(command.key, true);
         return ScriptStep::Wait;
     }},
    {"keyup", Kind::KeyUp, parseKey,
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         if (step > 0) return ScriptStep::Next;
         runner.engine().input().setKey(command.key, false);
         return ScriptStep::Wait;
     }},
    {"axis", Kind::Axis,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         const double most = limits::kMaxAxisValue;
         if (arguments.words.size() != 3 ||
             !finiteIn(arguments.words[1], command.number, -most, most) ||
             !framesIn(arguments.words[2], command.count, 1)) {
             return "axis takes an axis name, a value (" + eitherWay(most) +
                    ") and a number of frames, " + frameRange(1);
         }
         // Axis names hold a space: Mouse_X stands for "Mouse X".
         command.name = arguments.words[0];
         for (char& c : command.name)
             if (c == '_') c = ' ';
         // Checked after the underscores are replaced, and by exact spelling: "mouse x" is
         // refused.
         if (command.name != "Mouse X" && command.name != "Mouse Y" &&
             command.name != "Mouse ScrollWheel") {
             // Shows the word as the script has it, before underscores became spaces.
             return "unknown axis " + arguments.words[0];
         }
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         Input& input = runner.engine().input();
         if (step < command.count) {
             // `axis NAME V 2` sets the value at steps 0 and 1. Step 2 clears it and goes on
             // without waiting, so the next command acts before a frame that no longer has the
             // override.
             input.setAxisOverride(command.name, static_cast<float>(command.number));
             return ScriptStep::Wait;
         }
         input.clearAxisOverride(command.name);
         return ScriptStep::Next;
     }},
    {"until", Kind::Until,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         const std::string& rest = arguments.rest;
         command.count = kDefaultUntilFrames;
         std::string target = rest;
         // A last word that is a whole number is the frame limit.
         size_t lastSpace = rest.find_last_of(" \t");
         long long limit = 0;
         // `until Ready 50` waits up to 50 frames for "Ready". In `until "Level 3"` the last word
         // is 3 with the closing quote on it, so it is text and the default limit stays. A number
         // alone, as in `until 30`, has no blank before it and is the text itself.
         if (lastSpace != std::string::npos && toNumber(rest.substr(lastSpace + 1), limit)) {
             if (limit < 1 || limit > limits::kMaxFrames)
                 return "until needs a frame limit, " + frameRange(1);
             command.count = limit;
             // Several blanks may stand before the number; left on, they would hide the closing
             // quote from unquote.
             target = trimBlanks(rest.substr(0, lastSpace));
         }
         command.name = unquote(target);
         if (command.name.empty()) return "until needs a log line to wait for";
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long step) {
         // The log is searched before the limit is tested, so a line written in the last allowed
         // frame still counts: with MAX 1 it looks at step 0, lets one frame run and looks again
         // at step 1. A line already in the log but not yet read past ends the wait at once.
         if (runner.consumeLogLine(command.name)) return ScriptStep::Next;
         if (step < command.count) return ScriptStep::Wait;
         runner.reject("the log line \"" + command.name + "\" was not written within " +
                       std::to_string(command.count) + " frames");
         return ScriptStep::Fail;
     }},
    {"expect", Kind::Expect, parseLogLine,
     [](ScriptRunner& runner, const ScriptCommand& command, long long) {
         // Looks once and does not wait. The search starts after the last line matched, so several
         // `expect` commands must name their lines in the order they were written.
         if (runner.consumeLogLine(command.name)) return ScriptStep::Next;
         runner.reject("expected the log line \"" + command.name + "\"");
         return ScriptStep::Fail;
     }},
    {"prefs", Kind::Prefs,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         // Two words also mean that rest is not empty, which the look at rest[0] below needs.
         if (arguments.words.size() < 2) return "prefs takes a key and a value";
         const std::string& rest = arguments.rest;
         command.name = arguments.words[0];
         // The value is the rest of the line after the key, which may itself be quoted.
         size_t keyEnd = rest[0] == '"' ? rest.find('"', 1) : rest.find_first_of(" \t");
         // One past the closing quote or the blank. For "High Score" 12 the closing quote is at
         // 11, so the value is read from 12 on and trimmed to 12.
         size_t valueStart = keyEnd == std::string::npos ? rest.size() : keyEnd + 1;
         command.value = unquote(trimBlanks(rest.substr(valueStart)));
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long) {
         // An integer if the whole value reads as one, else a string.
         int number = 0;
         // The quotes went when the line was read, so a number written in quotes is stored as an
         // integer too.
         if (toNumber(command.value, number)) {
             runner.engine().prefs().setInt(command.name, number);
         } else {
             runner.engine().prefs().setString(command.name, command.value);
         }
         return ScriptStep::Next;
     }},
    {"screenshot", Kind::Screenshot,
     [](const ScriptArguments& arguments, ScriptCommand& command) -> std::string {
         // Takes the rest of the line, so a file name with blanks works without quotes.
         command.name = unquote(arguments.rest);
         if (command.name.empty()) return "screenshot needs a file to write";
         return "";
     },
     [](ScriptRunner& runner, const ScriptCommand& command, long long) {
         // Runs no frame of its own: the picture is of the last frame drawn before this command.
         std::string problem = runner.writeScreenshot(command.name);
         if (problem.empty()) return ScriptStep::Next;
         runner.reject(problem);
         return ScriptStep::Fail;
     }},
    {"quit", Kind::Quit, parseNothing,
     [](ScriptRunner& runner, const ScriptCommand&, long long) {
         runner.engine().quit();
         // Finish ends the run here; commands after `quit` are read and checked but not played.
         return ScriptStep::Finish;
     }},
};

}  // namespace

// Carriage returns count as blanks so that a script with Windows line ends reads the same.
std::string trimBlanks(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    // Without this, substr would be given npos as its start and throw.
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Names match exactly, capitals included. The pointer leads into the static table, so callers may
// keep it.
const ScriptCommandType* findScriptCommand(std::string_view name) {
    for (const ScriptCommandType& type : kCommands)
        if (type.name == name) return &type;
    return nullptr;
}

const ScriptCommandType& scriptCommandType(ScriptCommand::Kind kind) {
    for (const ScriptCommandType& type : kCommands)
        if (type.kind == kind) return type;
    // Every kind has its entry (the script tests read each one).
    return kCommands[std::size(kCommands) - 1];
}

}  // namespace platform
