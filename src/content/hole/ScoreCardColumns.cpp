#include "content/hole/ScoreCardColumns.h"

#include <array>
#include <cmath>

namespace content {

namespace {

using Digits = std::array<int, kScoreCardEntries>;

// The blanks before each entry of a row, as the cleared window writes it.
constexpr std::array<int, kScoreCardEntries> kBlanksBefore{6, 14, 16, 22, 30, 22};
// Advances of the interface font, in ems.
constexpr float kBlankAdvance = 0.318f;
constexpr float kDigitAdvance = 0.636f;

constexpr Digits kTypicalRow{3, 3, 1, 1, 1, 3};
constexpr Digits kLongestRow{4, 3, 1, 2, 2, 4};

// Ems from the row's left edge to the start of entry `column`.
float entryStart(const Digits& digits, size_t column) {
    float pen = 0;
    for (size_t entry = 0; entry < column; ++entry)
        pen += static_cast<float>(kBlanksBefore[entry]) * kBlankAdvance +
               static_cast<float>(digits[entry]) * kDigitAdvance;
    return pen + static_cast<float>(kBlanksBefore[column]) * kBlankAdvance;
}

}  // namespace

float scoreColumnCentre(size_t column, float fontSize) {
    if (column >= kScoreCardEntries) return 0;
    const float middle = entryStart(kTypicalRow, column) +
                         static_cast<float>(kTypicalRow[column]) * kDigitAdvance * 0.5f;
    return middle * fontSize;
}

int scoreRowFontSize(float width) {
    const size_t last = kScoreCardEntries - 1;
    const float ems =
        entryStart(kLongestRow, last) + static_cast<float>(kLongestRow[last]) * kDigitAdvance;
    return static_cast<int>(std::floor(width / ems));
}

}  // namespace content
