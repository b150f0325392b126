// The table of script commands: for each, its name, how its arguments are read and what it does to
// the coming frames. A new command is one more entry here. Every number a script gives is finite
// and within the limits below; anything else is an error that names the file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Script.h"

namespace platform {

class ScriptRunner;

namespace scriptlimits {
// Frame counts (frames, hold, drag, axis, until): up to a little over two days at 60 frames a
// second.
constexpr long long kMaxFrames = 10'000'000;
// seconds S: from 0 up to a little over a day.
constexpr double kMaxSeconds = 100'000;
// drag DX DY: pixels of the 1280 x 720 reference screen, either way.
constexpr double kMaxDragPixels = 10'000;
// axis V: either way.
constexpr double kMaxAxisValue = 1'000;
}  // namespace scriptlimits

// The words after a command's name (a word in double quotes may hold blanks) and the raw rest of
// the line, for commands that take text.
struct ScriptArguments {
    std::vector<std::string> words;
    std::string rest;
};

// What a command does before a frame: wait for the next frame, go on to the next command in this
// one, end the run, or fail it (the runner holds the reason).
enum class ScriptStep { Wait, Next, Finish, Fail };

struct ScriptCommandType {
    std::string_view name;
    ScriptCommand::Kind kind;
    // Fills the command from its arguments; empty on success, otherwise the reason.
    std::string (*parse)(const ScriptArguments& arguments, ScriptCommand& command);
    // Applies the command's input before a frame; step counts the calls for this command so far
    // (0 on the first).
    ScriptStep (*run)(ScriptRunner& runner, const ScriptCommand& command, long long step);
};

// The text without blanks (spaces, tabs, carriage returns) at either end.
std::string trimBlanks(const std::string& text);

// The entry of that name or kind; null for a name no command has.
const ScriptCommandType* findScriptCommand(std::string_view name);
const ScriptCommandType& scriptCommandType(ScriptCommand::Kind kind);

}  // namespace platform
