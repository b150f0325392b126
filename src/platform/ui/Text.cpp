/*
 * Stores a label's string and, while tracing is on, reports each change as a single line.
 */
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {

std::string oneLine(const std::string& value) {
    std::string line;
    line.reserve(value.size());
    for (char c : value) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // A destroyed label still takes the string, but its object is no longer asked for a name.
    if (isDestroyed()) return;
    Engine* engine = Engine::current();
    if (engine && engine->trace().enabled()) {
        engine->trace().event("text " + object().name() + " " + oneLine(text_));
    }
}

}  // namespace platform
