// Text conversions for log lines and labels: one place so every line reads the same way.
// Booleans "True"/"False"; integers in decimal; floats in their shortest round-trip form
// (0.9 -> "0.9", 150 -> "150"); vectors "(x, y, z)" with two decimals each. Zero never shows a
// minus sign.
#pragma once

#include <string>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace platform {

struct Quaternion;
class Component;

std::string toText(bool value);
std::string toText(int value);
std::string toText(long long value);
std::string toText(float value);
std::string toText(double value);
std::string toText(const Vector2& value);
std::string toText(const Vector3& value);
// A rotation reads as its four components "(x, y, z, w)", two decimals each.
std::string toText(const Quaternion& value);
inline std::string toText(const std::string& value) {
    return value;
}
inline std::string toText(const char* value) {
    return value;
}
// A component as log lines name it: its scene object's name and its kind in parentheses,
// "ShotText (Text)".
std::string describe(const Component& component);

}  // namespace platform
