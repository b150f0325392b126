// Reading scripts: lines, comments and words; each command reads its own arguments
// (ScriptCommands).
#include "platform/host/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <system_error>

#include "platform/host/ScriptCommands.h"

namespace platform {

namespace {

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
            // A quote left open takes everything up to the end of the text as one word.
            if (end == std::string::npos) end = text.size();
            // The quotes are dropped, and a pair with nothing between them still gives a word, an
            // empty one.
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A quote further inside a word is an ordinary character here: a"b c" splits into a"b
            // and c".
            size_t end = text.find_first_of(" \t", i);
            if (end == std::string::npos) end = text.size();
            words.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

}  // namespace

// Stops at the first bad line. The commands read before it stay in the result, so a caller must
// look at error before using the script.
ParsedScript parseScript(const std::string& text, const std::string& path) {
    ParsedScript parsed;
    parsed.script.path = path;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank lines and comments are skipped, so the number in an error is the
        // line in the file.
        ++number;
        std::string line = trimBlanks(raw);
        // A '#' starts a comment only as the first character after the blanks; later in a line it
        // is part of the arguments.
        if (line.empty() || line[0] == '#') continue;
        size_t space = line.find_first_of(" \t");
        // With no blank in the line, space is npos and the verb is the whole line.
        std::string verb = line.substr(0, space);
        ScriptArguments arguments;
        arguments.rest = space == std::string::npos ? "" : trimBlanks(line.substr(space));
        arguments.words = splitWords(arguments.rest);
        std::string problem;
        const ScriptCommandType* type = findScriptCommand(verb);
        ScriptCommand command;
        command.line = number;
        if (!type) {
            problem = "unknown command " + verb;
        } else {
            // Set before parse runs: the shared parsers look up the command's name by its kind for
            // their messages, and the default kind is Quit.
            command.kind = type->kind;
            problem = type->parse(arguments, command);
        }
        if (!problem.empty()) {
            parsed.error.append(path)
                .append(":")
                .append(std::to_string(number))
                .append(": ")
                .append(problem);
            return parsed;
        }
        parsed.script.commands.push_back(command);
    }
    return parsed;
}

ParsedScript loadScript(const std::string& path) {
    ParsedScript parsed;
    // Opened without waiting (a FIFO would otherwise hold the start) and read only if it is a
    // regular file: a folder or a device is not a script.
    int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        parsed.error =
            path + ": cannot read the script (" + std::generic_category().message(errno) + ")";
        return parsed;
    }
    struct stat status {};
    // Asked of the open descriptor, not of the path, so the answer is about the very file that is
    // read below.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        parsed.error = path + ": cannot read the script (not a regular file)";
        return parsed;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(file, buffer, sizeof buffer);
        // A signal broke off the read before it gave data; that is no error, so it is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            parsed.error =
                path + ": cannot read the script (" + std::generic_category().message(errno) + ")";
            ::close(file);
            return parsed;
        }
        if (count == 0) break;
        // A read may fill only part of the buffer, so just the bytes it counted are added.
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(file);
    return parseScript(text, path);
}

}  // namespace platform
