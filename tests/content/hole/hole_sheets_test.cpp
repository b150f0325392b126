// The sheets lying on the hole: a water volume's surface drawn where the ground meets the water,
// at the top of the water its volume holds, in the renderer's moving-water style (as the sea of a
// course hole), and the aim arrow in the proportions of its sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/assets/SpriteLibrary.h"
#include "content/courses/Courses.h"
#include "content/hole/HoleMeshes.h"
#include "gameplay/HoleFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/opengl/SurfaceStyle.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Vector3;

struct Extent {
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 high = low * -1.0f;
};

// The world extent of a renderer's mesh (the hole's sheets are neither turned nor scaled).
Extent worldExtent(const platform::SceneObject& object) {
    const auto* renderer = object.getComponent<platform::MeshRenderer>();
    Extent extent;
    if (!renderer || !renderer->mesh()) return extent;
    const Vector3 origin = object.node().position();
    for (const Vector3& vertex : renderer->mesh()->vertices) {
        const Vector3 world = origin + object.node().rotation() * vertex;
        extent.low = {std::min(extent.low.x, world.x), std::min(extent.low.y, world.y),
                      std::min(extent.low.z, world.z)};
        extent.high = {std::max(extent.high.x, world.x), std::max(extent.high.y, world.y),
                       std::max(extent.high.z, world.z)};
    }
    return extent;
}

bool movingWater(const platform::SceneObject& object) {
    const auto* renderer = object.getComponent<platform::MeshRenderer>();
    return renderer && renderer->material() &&
           platform::SurfaceStyle::of(*renderer->material()).water;
}

class HoleSheetsTest : public HoleTest {};

TEST_F(HoleSheetsTest, WaterSheetLiesOnTheWaterAtTheTopOfItsVolume) {
    // A water level of its own, 0.6 m under the green's top, 2 m deep.
    content::HoleLayout layout = test_support::testHoleLayout();
    content::WaterVolume& water = layout.water[0];
    water.centre.y = -0.6f;
    water.depth = 2;
    hole = test_support::buildTestHole(engine, layout);
    frames(1);
    const platform::SceneObject& volume = *hole.water[0];

    const Extent sheet = worldExtent(volume);
    EXPECT_NEAR(sheet.low.y, water.centre.y, content::kWaterSheetLift + 1e-4f);
    EXPECT_NEAR(sheet.high.y, water.centre.y, content::kWaterSheetLift + 1e-4f);
    EXPECT_NEAR(sheet.low.x, water.centre.x - water.size.x / 2, 1e-4f);
    EXPECT_NEAR(sheet.high.x, water.centre.x + water.size.x / 2, 1e-4f);
    EXPECT_NEAR(sheet.low.z, water.centre.z - water.size.y / 2, 1e-4f);
    EXPECT_NEAR(sheet.high.z, water.centre.z + water.size.y / 2, 1e-4f);

    // The volume holds the water from its depth up to the sheet, and reaches a ball's height
    // above it so that a ball rolling in touches it.
    const platform::Bounds bounds = volume.getComponent<platform::BoxCollider>()->bounds();
    EXPECT_NEAR(bounds.min().y, water.centre.y - water.depth, 1e-4f);
    EXPECT_NEAR(bounds.max().y, water.centre.y + 2 * layout.ball.radius, 1e-4f);
    EXPECT_NEAR(bounds.min().x, sheet.low.x, 1e-4f);
    EXPECT_NEAR(bounds.max().z, sheet.high.z, 1e-4f);
    EXPECT_TRUE(movingWater(volume));
}

TEST_F(HoleSheetsTest, CourseSeaMovesAndUndrawnVolumesStayUndrawn) {
    const content::DesignedHole designed = content::designCourseHole(1, 0);
    hole = test_support::buildTestHole(engine, designed.layout);
    for (const char* sheet : {"Sea", "SeaHorizon"}) {
        platform::Node* found = hole.terrain->node().find(sheet);
        ASSERT_TRUE(found) << sheet;
        EXPECT_TRUE(movingWater(found->object())) << sheet;
    }
    for (const platform::SceneObject* volume : hole.water)
        EXPECT_FALSE(volume->getComponent<platform::MeshRenderer>()) << volume->name();
}

TEST_F(HoleSheetsTest, AimArrowHasItsSpritesProportions) {
    buildHole();
    const platform::SceneObject& shape = hole.arrow->node().find("ArrowShape")->object();
    const Extent extent = worldExtent(shape);
    const float width = extent.high.x - extent.low.x;
    const float length = extent.high.z - extent.low.z;
    const auto sprite = content::SpriteLibrary::shared().get("arrow");
    ASSERT_TRUE(sprite);
    EXPECT_NEAR(width / length,
                static_cast<float>(sprite->pixelWidth) / static_cast<float>(sprite->pixelHeight),
                1e-4f);
    // The grip that catches the aim drag covers the sheet.
    const Vector3 grip = hole.arrow->getComponent<platform::BoxCollider>()->size();
    EXPECT_NEAR(grip.x, width, 1e-4f);
    EXPECT_NEAR(grip.z, length, 1e-4f);
}

}  // namespace
