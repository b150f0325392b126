/*
 * Turns values into the text of log lines and labels. Single floats and doubles pass through
 * shortest, which spells the special values itself and leaves the rest to numberText; vector and
 * quaternion components go through twoDecimals instead.
 */
#include "platform/core/TextFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/core/NumberText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Quaternion.h"

namespace platform {

namespace {

// Halves round away from zero before printing: 0.125 gives "0.13", where "%.2f" alone would give
// "0.12".
std::string twoDecimals(float value) {
    char buffer[64];
    // Avoid printing "-0.00" for tiny negative values.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // Negative zero compares equal to 0.0, so -0.004, rounded to -0.0, becomes positive zero here.
    if (rounded == 0.0) rounded = 0.0;
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    return buffer;
}

template <typename Number>
std::string shortest(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also negative zero, as the vectors' components read
    // The argument keeps its own type, so 0.9f takes the float overload and gives "0.9" rather
    // than the longer digits of its double value.
    return numberText(value);
}

}  // namespace

std::string describe(const Component& component) {
    return component.object().name() + " (" + component.kindName() + ")";
}

std::string toText(bool value) {
    return value ? "True" : "False";
}
std::string toText(int value) {
    return std::to_string(value);
}
std::string toText(long long value) {
    return std::to_string(value);
}
std::string toText(float value) {
    return shortest(value);
}
std::string toText(double value) {
    return shortest(value);
}

std::string toText(const Vector2& value) {
    return "(" + twoDecimals(value.x) + ", " + twoDecimals(value.y) + ")";
}

std::string toText(const Vector3& value) {
    return "(" + twoDecimals(value.x) + ", " + twoDecimals(value.y) + ", " + twoDecimals(value.z) +
           ")";
}

std::string toText(const Quaternion& value) {
    return "(" + twoDecimals(value.x) + ", " + twoDecimals(value.y) + ", " + twoDecimals(value.z) +
           ", " + twoDecimals(value.w) + ")";
}

}  // namespace platform
