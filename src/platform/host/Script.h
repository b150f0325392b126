// Scripted input: one command a line, '#' starts a comment.
//
//   frames N | seconds S | tap NAME | press NAME | release | hold NAME N | drag NAME DX DY N
//   key KEY | keydown KEY | keyup KEY | axis NAME V N | until TEXT [MAX] | expect TEXT
//   prefs KEY VALUE | screenshot FILE | quit
//
// TEXT is the rest of the line. For `until`, a last word that is a whole number is MAX; put TEXT
// in double quotes to match a line that itself ends in a number. Axis names have a space
// ("Mouse X"): write them in double quotes too, or as Mouse_X.
//
// Numbers are finite and bounded (ScriptCommands.h): frame counts 0 (frames) or 1 (the others)
// up to 10,000,000; seconds 0 to 100,000; drag offsets -10,000 to 10,000 pixels; axis values
// -1,000 to 1,000. A script that breaks a bound, or names no regular file, is bad usage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Key.h"

namespace platform {

struct ScriptCommand {
    enum class Kind {
        Frames,
        Seconds,
        Tap,
        Press,
        Release,
        Hold,
        Drag,
        KeyTap,
        KeyDown,
        KeyUp,
        Axis,
        Until,
        Expect,
        Prefs,
        Screenshot,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    std::string name;   // control, axis, text, store key or screenshot file
    std::string value;  // store value
    Key key = Key::Space;
    long long count = 0;  // frames
    double number = 0;    // seconds or axis value
    float dx = 0, dy = 0;
};

struct Script {
    std::string path;
    std::vector<ScriptCommand> commands;
};

struct ParsedScript {
    Script script;
    // Empty on success; otherwise "FILE:LINE: reason".
    std::string error;
};

ParsedScript parseScript(const std::string& text, const std::string& path);
ParsedScript loadScript(const std::string& path);

}  // namespace platform
