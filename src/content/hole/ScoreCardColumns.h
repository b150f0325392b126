// Where the numbers of a score-card row land. A row of the hole-cleared window is one text: the six
// entries of a hole's record (points, distance, par, hole, water entries, total), each after a
// fixed run of blanks (6, 14, 16, 22, 30 and 22 of them), drawn left-aligned in the interface font.
// In DejaVu Sans a blank advances 0.318 em and every digit 0.636 em (two blanks), so each number
// starts where the blanks and digits before it end; its column moves with the widths of the
// numbers before it. The card's headings are centred over the numbers of a typical row: 3-digit
// points and distance, a 1-digit par, hole and water count, and a 3-digit total.
#pragma once

#include <cstddef>

namespace content {

inline constexpr size_t kScoreCardEntries = 6;

// Canvas units from a row's left edge to the middle of entry `column` (0 to 5) of a typical row
// drawn at `fontSize`.
float scoreColumnCentre(size_t column, float fontSize);

// The largest whole font size at which the longest row the card expects (4-digit points and
// total, a 3-digit distance, a 2-digit hole and water count) is no wider than `width` canvas
// units.
int scoreRowFontSize(float width);

}  // namespace content
