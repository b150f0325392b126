// The scrollbar indicator and the flag marker, through real frames and pointer drags.
#include <string>

#include "gameplay/Cube.h"
#include "gameplay/PointerFixture.h"
#include "gameplay/Slider.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Scrollbar.h"

namespace gameplay::testing {
namespace {

using platform::Quaternion;

// Drives the indicator by setting the scrollbar value directly and ticking frames. The bar starts
// at 1, so the first frames of each test run the reset branch unless the test changes the value
// first.
class SliderTest : public PointerTest {
  protected:
    SliderTest() {
        indicator = &place("Indicator", {});
        bar = &place("Scrollbar", {}).addComponent<platform::Scrollbar>();
        bar->setValue(1);
        slider = &place("Slider", {}).addComponent<Slider>();
        slider->arrow = *indicator;
        slider->s = *bar;
    }
    float roll() const { return indicator->node().eulerAngles().z; }

    platform::SceneObject* indicator = nullptr;
    platform::Scrollbar* bar = nullptr;
    Slider* slider = nullptr;
};

// Values strictly between 0 and 1 neither log nor turn the indicator. The flip at 0 is latched:
// four frames there log once, and a trip to 0.5 keeps the 180 degrees. Only reaching 1 restores
// identity and re-arms the flip.
TEST_F(SliderTest, FlipsOnceOnReachingZeroAndResetsEveryFrameAtOne) {
    frames(3);
    EXPECT_EQ(log.count("valueElse 1"), 3u);
    EXPECT_EQ(indicator->node().rotation(), Quaternion::identity());

    bar->setValue(0.5f);
    frames(2);
    EXPECT_EQ(log.count("valueElse 1"), 3u);

    bar->setValue(0);
    frames(4);
    EXPECT_EQ(log.count("value 0"), 1u);
    expectAngle(roll(), 180);

    bar->setValue(0.5f);
    frames(2);
    expectAngle(roll(), 180);
    bar->setValue(1);
    frames(1);
    EXPECT_EQ(indicator->node().rotation(), Quaternion::identity());

    // Each trip to 0 after a return to 1 flips it again.
    bar->setValue(0);
    frames(2);
    EXPECT_EQ(log.count("value 0"), 2u);
    expectAngle(roll(), 180);
}

// The latch and the log line do not depend on the indicator, so an empty reference gives one
// "value 0" over two frames.
TEST_F(SliderTest, ZeroWithoutAnIndicatorStillCountsAsTheFlip) {
    slider->arrow = {};
    bar->setValue(0);
    frames(2);
    EXPECT_TRUE(slider->isScroll);
    EXPECT_EQ(log.count("value 0"), 1u);
}

using MarkerTest = PointerTest;

TEST_F(MarkerTest, FacesTheFlagAndTakesItsYawFromEachDragFrame) {
    place("Flag", {10, 0, 0});
    auto& marker = place("Marker", {});
    marker.addComponent<platform::BoxCollider>();
    auto& cube = marker.addComponent<Cube>();
    cube.flag = engine.find("Flag")->node();
    cube.speed = 10;
    frames(1);
    // The flag lies along +x from the marker, which is a yaw of 90.
    expectAngle(marker.node().eulerAngles().y, 90);

    press("Marker");
    // Yaw is this frame's movement times speed, not a running sum: three frames of 0.5 give 0.5 *
    // 10 = 5, not 15.
    drag(0.5f, 0, 3);  // slow: near yaw 0, whatever the yaw before
    expectAngle(marker.node().eulerAngles().y, 5);
    drag(-20, 0, 1);  // a flick swings it far
    expectAngle(marker.node().eulerAngles().y, -200);
    drag(0, 0, 1);  // held still: back to 0
    expectAngle(marker.node().eulerAngles().y, 0);
    drag(3, 0, 1);
    release();
    frames(3);
    // Release keeps the last yaw, 3 * 10 = 30; the marker does not turn back to the flag at 90.
    expectAngle(marker.node().eulerAngles().y, 30);
    EXPECT_FLOAT_EQ(cube.rot, 30);
}

}  // namespace
}  // namespace gameplay::testing
