// The ponds of the second course: every pond a hole designs is drawn, as the course's sea is, in
// the renderer's moving-water style, with the depth tint of its mesh left as it is.
#include <gtest/gtest.h>

#include <string>

#include "content/courses/CourseProps.h"
#include "content/courses/Courses.h"
#include "gameplay/HoleFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/opengl/SurfaceStyle.h"

namespace {

using gameplay::testing::HoleTest;

class CoursePondsTest : public HoleTest {};

TEST_F(CoursePondsTest, EveryPondIsMovingWaterTintedByItsMesh) {
    int ponds = 0;
    for (int number = 0; number < content::kCourseHoleCount; ++number) {
        const content::DesignedHole designed = content::designCourseHole(2, number);
        engine.build([&] { content::buildCourseProps(engine, designed); });
        platform::SceneObject* props = engine.find("Props");
        ASSERT_TRUE(props);
        for (size_t index = 0; index < designed.ponds.size(); ++index) {
            const std::string name = "Pond" + std::to_string(index);
            platform::Node* pond = props->node().find(name);
            ASSERT_TRUE(pond) << "hole " << number + 1 << " " << name;
            const auto* renderer = pond->object().getComponent<platform::MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->material() && renderer->mesh());
            const platform::Material& material = *renderer->material();
            EXPECT_TRUE(platform::SurfaceStyle::of(material).water) << number + 1 << " " << name;
            EXPECT_EQ(material.color(), platform::Color::white()) << number + 1 << " " << name;
            EXPECT_FALSE(renderer->mesh()->colors.empty()) << number + 1 << " " << name;
            ++ponds;
        }
        engine.destroyImmediate(*props);
    }
    EXPECT_GT(ponds, 5);
}

}  // namespace
