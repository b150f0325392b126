/*
 * Writes floats and doubles as their shortest round-trip decimal and reads numbers back from text.
 * For writing, shortest sends zero, infinity and NaN to special; other values go through
 * shortestDigits, whose digits and exponent are laid out by plainForm and scientificForm. For
 * reading, parseInteger and parseReal convert into a local and assign the target only once the
 * whole text has been accepted.
 */
#include "platform/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The shortest decimal digits of a finite, non-zero magnitude that read back as it, and the
// power of ten of the first digit: 0.15 gives "15" and -1.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Reads at the width of the original number: "1e-01" matches 0.1f through strtof, but read as a
// double it would differ from the widened float.
template <typename Number>
bool readsBackAs(const char* text, Number value) {
    if constexpr (sizeof(Number) == sizeof(float)) {
        return std::strtof(text, nullptr) == value;
    } else {
        return std::strtod(text, nullptr) == value;
    }
}

template <typename Number>
Digits shortestDigits(Number magnitude) {
    constexpr int kMostDigits = sizeof(Number) == sizeof(float) ? 9 : 17;
    char buffer[64];
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        // Correctly rounded to `digits` significant digits: "d.ddde+XX".
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(magnitude));
        // Precision grows one digit at a time, so the first match is the shortest. 9 digits for
        // float and 17 for double always suffice, so the last try needs no check.
        if (digits == kMostDigits || readsBackAs(buffer, magnitude)) break;
    }
    Digits out;
    const char* at = buffer;
    for (; *at != 'e'; ++at) {
        if (*at != '.') out.digits += *at;
    }
    out.exponent = std::atoi(at + 1);
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// A whole number is written with all its digits, exactly (as printf's %f does, and with as many
// characters as the shortest digits padded with zeros); a fraction with its shortest digits.
std::string plainForm(const Digits& value, double magnitude) {
    const int count = static_cast<int>(value.digits.size());
    // 0.0015 has digits "15" and exponent -3, so two zeros go in before them.
    if (value.exponent < 0) return "0." + std::string(-value.exponent - 1, '0') + value.digits;
    if (value.exponent + 1 >= count) {
        // Room for the largest double, which has 309 digits.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return buffer;
    }
    // 1234.5 has digits "12345" and exponent 3, so the point goes after the fourth digit.
    return value.digits.substr(0, value.exponent + 1) + "." +
           value.digits.substr(value.exponent + 1);
}

std::string scientificForm(const Digits& value) {
    std::string text = value.digits.substr(0, 1);
    if (value.digits.size() > 1) text += "." + value.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", value.exponent < 0 ? '-' : '+',
                  std::abs(value.exponent));
    return text + exponent;
}

template <typename Number>
std::string special(Number value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return std::signbit(value) ? "-0" : "0";
}

template <typename Number>
std::string shortest(Number value, bool plainOnly) {
    if (!std::isfinite(value) || value == 0) return special(value);
    const Digits digits = shortestDigits(std::fabs(value));
    std::string text = plainForm(digits, static_cast<double>(std::fabs(value)));
    if (!plainOnly) {
        // A tie goes to the plain form.
        std::string scientific = scientificForm(digits);
        // 100000 becomes "1e+05", five characters against six, while 10000 ties at five and stays
        // plain.
        if (scientific.size() < text.size()) text = std::move(scientific);
    }
    return value < 0 ? "-" + text : text;
}

template <typename Number>
bool parseInteger(std::string_view text, Number& out) {
    Number value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops at the x and is refused; empty text, or a minus sign for the unsigned type,
    // gives an error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

template <typename Number>
bool parseReal(std::string_view text, Number& out) {
    // On empty text strtod would stop where it began, which the end check below would accept as 0.
    if (text.empty()) return false;
    // What the C library reads beyond a plain decimal.
    if (text.front() == '+' || text.find_first_of(" \t\n\r\f\vxXpP") != std::string_view::npos)
        return false;
    // A string_view need not end in a null character, which strtof and strtod rely on.
    const std::string copy(text);
    char* end = nullptr;
    // The C library does not clear errno on success, so an ERANGE left by an earlier call would
    // refuse a good number.
    errno = 0;
    Number value{};
    if constexpr (sizeof(Number) == sizeof(float)) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace

std::string numberText(float value) {
    return shortest(value, false);
}
std::string numberText(double value) {
    return shortest(value, false);
}
std::string plainNumberText(double value) {
    return shortest(value, true);
}

bool parseNumber(std::string_view text, int& out) {
    return parseInteger(text, out);
}
bool parseNumber(std::string_view text, long long& out) {
    return parseInteger(text, out);
}
bool parseNumber(std::string_view text, unsigned long long& out) {
    return parseInteger(text, out);
}
bool parseNumber(std::string_view text, float& out) {
    return parseReal(text, out);
}
bool parseNumber(std::string_view text, double& out) {
    return parseReal(text, out);
}

}  // namespace platform
