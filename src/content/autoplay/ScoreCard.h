// The autoplay's score card: one row per hole played, in the order played, with the hole number
// and par the hole's display showed, the strokes played (every launch, including the shots the
// continue offer granted and the shots of a restarted hole), the water entries, the points the
// hole's display gave, and how the hole ended. The printout ends with the totals and one summary
// line that scripts read:
//   summary holes 10 cleared 10 within_seven 10 strokes 34 par 30 water 1 points 5120
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace content {

struct HoleRecord {
    int number = 0;  // 1 to 10; 0 when the display showed none
    int par = 0;
    int strokes = 0;
    int water = 0;
    int points = 0;
    int continues = 0;  // times the continue offer was taken
    bool cleared = false;
    // Cleared within the hole's seven shots, without the continue offer.
    bool withinSeven() const { return cleared && continues == 0 && strokes <= 7; }
};

class ScoreCard {
  public:
    void setTitle(std::string title) { title_ = std::move(title); }
    void add(const HoleRecord& record) { holes_.push_back(record); }
    const std::vector<HoleRecord>& holes() const { return holes_; }

    void print(std::ostream& out) const;

  private:
    std::string title_;
    std::vector<HoleRecord> holes_;
};

}  // namespace content
