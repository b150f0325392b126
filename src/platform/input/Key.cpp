/*
 * Translates keys to text names and back: the five named keys are matched one by one, while
 * letters and digits are computed from their offset within the enum.
 */
#include "platform/input/Key.h"

namespace platform {

std::optional<Key> keyFromName(std::string_view name) {
    if (name == "Escape") return Key::Escape;
    if (name == "Space") return Key::Space;
    if (name == "LeftShift") return Key::LeftShift;
    if (name == "Return") return Key::Return;
    if (name == "F11") return Key::F11;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Relies on A to Z standing consecutively in the enum, as the digits must below: "C" has
        // offset 2, so it gives Key::A + 2, which is Key::C. Lower case does not match.
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    }
    return std::nullopt;
}

std::string keyName(Key key) {
    int index = static_cast<int>(key);
    switch (key) {
        case Key::Escape:
            return "Escape";
        case Key::Space:
            return "Space";
        case Key::LeftShift:
            return "LeftShift";
        case Key::Return:
            return "Return";
        case Key::F11:
            return "F11";
        default:
            break;
    }
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('A' + index - static_cast<int>(Key::A)));
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return std::string(1, static_cast<char>('0' + index - static_cast<int>(Key::Alpha0)));
    // Reached by values outside the named keys, such as Key::Count.
    return "";
}

}  // namespace platform
