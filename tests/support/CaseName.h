// Names for the cases of parameterised tests: gtest accepts only letters, digits and underscores,
// and without a name a case is known by its index and, in ctest, by the raw bytes of its value
// (which hold pointers, so they differ between two builds).
#pragma once

#include <cctype>
#include <optional>
#include <string>

namespace testsupport {

// The text with each run of other characters made one underscore ("Pebble Beach" ->
// "Pebble_Beach", "Stored-1" -> "Storedminus1").
inline std::string caseName(const std::string& text) {
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            name += "minus";
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "none" : name;
}

inline std::string caseName(const std::string& label, int number) {
    return caseName(label + std::to_string(number));
}

inline std::string caseName(const std::string& label, const std::optional<int>& number) {
    return number ? caseName(label, *number) : caseName(label + "None");
}

}  // namespace testsupport
