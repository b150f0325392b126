#include "platform/host/Script.h"

#include <fstream>
#include <sstream>

#include "platform/core/NumberText.h"

namespace platform {

namespace {

constexpr long long kDefaultUntilFrames = 20000;

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Words separated by blanks; a word in double quotes may hold blanks.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= text.size()) break;
        if (text[i] == '"') {
            size_t end = text.find('"', i + 1);
            if (end == std::string::npos) end = text.size();
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = text.find_first_of(" \t", i);
            if (end == std::string::npos) end = text.size();
            words.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

template <typename Number>
bool toNumber(const std::string& text, Number& out) {
    return parseNumber(text, out);
}

std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::string axisName(const std::string& word) {
    std::string name = word;
    for (char& c : name) {
        if (c == '_') c = ' ';
    }
    return name;
}

}  // namespace

ParsedScript parseScript(const std::string& text, const std::string& path) {
    ParsedScript parsed;
    parsed.script.path = path;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        auto fail = [&](const std::string& reason) {
            parsed.error = path + ":" + std::to_string(number) + ": " + reason;
            return parsed;
        };
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
        auto words = splitWords(rest);
        ScriptCommand command;
        command.line = number;
        auto needWords = [&](size_t count) { return words.size() == count; };
        if (verb == "frames" || verb == "seconds") {
            if (!needWords(1)) return fail(verb + " takes one number");
            if (verb == "frames") {
                command.kind = ScriptCommand::Kind::Frames;
                if (!toNumber(words[0], command.count) || command.count < 0) {
                    return fail("frames needs a whole number, 0 or more");
                }
            } else {
                command.kind = ScriptCommand::Kind::Seconds;
                if (!toNumber(words[0], command.number) || command.number < 0) {
                    return fail("seconds needs a number of seconds, 0 or more");
                }
            }
        } else if (verb == "tap" || verb == "press") {
            if (!needWords(1)) return fail(verb + " takes a control name");
            command.kind = verb == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Press;
            command.name = words[0];
        } else if (verb == "release") {
            if (!needWords(0)) return fail("release takes nothing");
            command.kind = ScriptCommand::Kind::Release;
        } else if (verb == "hold") {
            if (!needWords(2) || !toNumber(words[1], command.count) || command.count < 1) {
                return fail("hold takes a control name and a number of frames, 1 or more");
            }
            command.kind = ScriptCommand::Kind::Hold;
            command.name = words[0];
        } else if (verb == "drag") {
            if (!needWords(4) || !toNumber(words[1], command.dx) ||
                !toNumber(words[2], command.dy) || !toNumber(words[3], command.count) ||
                command.count < 1) {
                return fail("drag takes a control name, DX, DY and a number of frames, 1 or more");
            }
            command.kind = ScriptCommand::Kind::Drag;
            command.name = words[0];
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            if (!needWords(1)) return fail(verb + " takes one key");
            auto key = keyFromName(words[0]);
            if (!key) return fail("unknown key " + words[0]);
            command.kind = verb == "key"       ? ScriptCommand::Kind::KeyTap
                           : verb == "keydown" ? ScriptCommand::Kind::KeyDown
                                               : ScriptCommand::Kind::KeyUp;
            command.key = *key;
        } else if (verb == "axis") {
            if (!needWords(3) || !toNumber(words[1], command.number) ||
                !toNumber(words[2], command.count) || command.count < 1) {
                return fail("axis takes an axis name, a value and a number of frames, 1 or more");
            }
            command.kind = ScriptCommand::Kind::Axis;
            command.name = axisName(words[0]);
            if (command.name != "Mouse X" && command.name != "Mouse Y" &&
                command.name != "Mouse ScrollWheel") {
                return fail("unknown axis " + words[0]);
            }
        } else if (verb == "until") {
            command.kind = ScriptCommand::Kind::Until;
            command.count = kDefaultUntilFrames;
            std::string target = rest;
            size_t lastSpace = rest.find_last_of(" \t");
            long long limit = 0;
            if (lastSpace != std::string::npos && toNumber(rest.substr(lastSpace + 1), limit)) {
                if (limit < 1) return fail("until needs a frame limit of 1 or more");
                command.count = limit;
                target = trim(rest.substr(0, lastSpace));
            }
            command.name = unquote(target);
            if (command.name.empty()) return fail("until needs a log line to wait for");
        } else if (verb == "expect") {
            command.kind = ScriptCommand::Kind::Expect;
            command.name = unquote(rest);
            if (command.name.empty()) return fail("expect needs a log line");
        } else if (verb == "prefs") {
            if (words.size() < 2) return fail("prefs takes a key and a value");
            command.kind = ScriptCommand::Kind::Prefs;
            command.name = words[0];
            // The value is the rest of the line after the key, which may itself be quoted.
            size_t keyEnd = rest[0] == '"' ? rest.find('"', 1) : rest.find_first_of(" \t");
            size_t valueStart = keyEnd == std::string::npos ? rest.size() : keyEnd + 1;
            command.value = unquote(trim(rest.substr(valueStart)));
        } else if (verb == "screenshot") {
            command.kind = ScriptCommand::Kind::Screenshot;
            command.name = unquote(rest);
            if (command.name.empty()) return fail("screenshot needs a file to write");
        } else if (verb == "quit") {
            if (!needWords(0)) return fail("quit takes nothing");
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command " + verb);
        }
        parsed.script.commands.push_back(command);
    }
    return parsed;
}

ParsedScript loadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ParsedScript parsed;
        parsed.error = path + ": cannot read the script";
        return parsed;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parseScript(text.str(), path);
}

}  // namespace platform
