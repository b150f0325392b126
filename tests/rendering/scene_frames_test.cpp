// Each scene of the build list, as a player arrives in it, draws a frame that holds a picture:
// many colours, and no single colour over nearly all of it (a blank or cleared-only frame fails).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "rendering/SceneRendering.h"

namespace rendering {
namespace {

struct FrameShare {
    size_t colours = 0;
    double largestShare = 0;  // of the pixels, held by the most common colour
};

FrameShare shareOf(const platform::FramePixels& frame) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            ++counts[rgbAt(frame, x, y)];
    }
    int largest = 0;
    for (const auto& [colour, count] : counts)
        largest = std::max(largest, count);
    return {counts.size(), static_cast<double>(largest) / (frame.width * frame.height)};
}

class SceneFrame : public SceneRendering, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneFrame, IsNotBlank) {
    skipHoleHelp();
    enter(GetParam());
    frames(30);  // half a second: the logo is half faded in, a hole is in its opening
    const platform::FramePixels frame = drawFrame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    const FrameShare share = shareOf(frame);
    EXPECT_GE(share.colours, 200u);
    EXPECT_LT(share.largestShare, 0.97);
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneFrame,
                         ::testing::Values("Logo", "Home", "Course", "Mode1", "Mode2"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace rendering
