// A keys header of two keys, for the check's own test.
#pragma once
inline constexpr const char* kHoleNumber = "nextsceneload";
inline constexpr const char* kRecordPrefix = "level1score";
