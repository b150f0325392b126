// Numbers to text and back, the same on every standard library: log lines, traces and the
// store's file depend on the exact text, and not every library has floating-point
// std::to_chars and std::from_chars.
//
// numberText gives the shortest decimal that reads back as the same value, in plain notation
// unless scientific notation is shorter ("0.9", "150", "1e+20", "1.5e-07"), as std::to_chars
// does with no format. Parsing takes the whole text or nothing: no blanks, no leading '+', no
// hexadecimal; a value out of range fails and leaves the target as it was.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string numberText(float value);
std::string numberText(double value);
// The shortest decimal that reads back as the same value, always in plain notation (1e+20 as
// "100000000000000000000").
std::string plainNumberText(double value);

bool parseNumber(std::string_view text, int& out);
bool parseNumber(std::string_view text, long long& out);
bool parseNumber(std::string_view text, unsigned long long& out);
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace platform
