// What tells the two golfers apart: their build (proportions) and their clothes. Golfer 0,
// "varlo", is tall and slim in a navy polo and cream trousers under a wide straw hat; golfer 1,
// "denrik", is shorter and broad, bearded, in a red polo and charcoal trousers with a black cap.
#pragma once

#include <string>

#include "platform/render/Color.h"

namespace content {

enum class Headwear { StrawHat, Cap };

struct GolferLook {
    std::string name;
    // Multipliers on the standard figure: heights and lengths, widths, and limb thickness.
    float stature = 1.0f;
    float breadth = 1.0f;
    float girth = 1.0f;
    bool belly = false;
    bool beard = false;
    Headwear headwear = Headwear::StrawHat;
    platform::Color skin;
    platform::Color hair;
    platform::Color shirt;
    platform::Color collar;
    platform::Color trousers;
    platform::Color belt;
    platform::Color shoes;
    platform::Color soles;
    platform::Color hat;
    platform::Color hatBand;
    platform::Color glove;
    platform::Color clubHead;

    bool operator==(const GolferLook&) const = default;
};

// The golfer count and the looks by index; an index outside 0 and 1 reads golfer 0's look.
inline constexpr int kGolferCount = 2;
const GolferLook& golferLook(int index);

}  // namespace content
