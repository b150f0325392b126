/*
 * Prints the hole records as a table, then the totals and a line of key and value pairs. One loop
 * writes each row and adds it up, and the total row goes through the same formatter as the holes
 * so the columns line up.
 */
#include "content/autoplay/ScoreCard.h"

#include <cstdio>

namespace content {

namespace {

// The widths match the heading in print(), so change both together. A line longer than 159
// characters would be cut, losing its newline.
std::string row(const char* hole, int par, int strokes, int water, int points,
                const std::string& result) {
    char line[160];
    std::snprintf(line, sizeof line, "%5s %4d %8d %6d %7d  %s\n", hole, par, strokes, water, points,
                  result.c_str());
    return line;
}

std::string resultOf(const HoleRecord& hole) {
    if (!hole.cleared) return "not cleared";
    // Without a continue, more than seven strokes is taken as a restart: 9 strokes and 0 continues
    // give "cleared after a restart".
    if (hole.continues == 0) return hole.strokes <= 7 ? "cleared" : "cleared after a restart";
    return "cleared after " + std::to_string(hole.continues) + " continue offer" +
           (hole.continues == 1 ? "" : "s");
}

}  // namespace

void ScoreCard::print(std::ostream& out) const {
    out << "Score card" << (title_.empty() ? "" : ": " + title_) << '\n';
    out << " Hole  Par  Strokes  Water  Points  Result\n";
    // Only par, strokes, water and points are summed here; cleared and continues keep their
    // defaults, so resultOf() must not be used on it.
    HoleRecord total;
    int cleared = 0;
    int withinSeven = 0;
    for (const HoleRecord& hole : holes_) {
        out << row(std::to_string(hole.number).c_str(), hole.par, hole.strokes, hole.water,
                   hole.points, resultOf(hole));
        total.par += hole.par;
        total.strokes += hole.strokes;
        total.water += hole.water;
        total.points += hole.points;
        cleared += hole.cleared ? 1 : 0;
        withinSeven += hole.withinSeven() ? 1 : 0;
    }
    const int played = static_cast<int>(holes_.size());
    out << row("Total", total.par, total.strokes, total.water, total.points,
               std::to_string(cleared) + " of " + std::to_string(played) + " cleared, " +
                   std::to_string(withinSeven) + " within seven shots");
    out << "summary holes " << played << " cleared " << cleared << " within_seven " << withinSeven
        << " strokes " << total.strokes << " par " << total.par << " water " << total.water
        << " points " << total.points << '\n';
}

}  // namespace content
