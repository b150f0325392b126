/*
 * Looks up a course's style and plans, designs a hole from them and wraps that work in templates.
 * Making the list of templates designs nothing; a hole is designed and its scene built when its
 * template is run.
 */
#include "content/courses/Courses.h"

#include <algorithm>
#include <string>

#include "content/courses/CourseProps.h"
#include "content/hole/HoleScene.h"
#include "platform/core/Engine.h"

namespace content {

const CourseStyle& courseStyle(int course) {
    return course == 2 ? highMeadowsStyle() : pebbleBeachStyle();
}

const HolePlan& courseHolePlan(int course, int hole) {
    const std::vector<HolePlan>& plans = course == 2 ? highMeadowsHoles() : pebbleBeachHoles();
    // With ten plans, hole 12 reads index 9 and hole -1 reads index 0. The list must not be empty,
    // or the upper bound would fall below the lower.
    return plans[static_cast<size_t>(std::clamp(hole, 0, static_cast<int>(plans.size()) - 1))];
}

DesignedHole designCourseHole(int course, int hole) {
    const std::string name = courseStyle(course).name + " " + std::to_string(hole + 1);
    return designHole(courseHolePlan(course, hole), courseStyle(course), name);
}

std::vector<platform::Template> courseHoleTemplates(int course) {
    std::vector<platform::Template> templates;
    for (int hole = 0; hole < kCourseHoleCount; ++hole) {
        const std::string name =
            "Course" + std::to_string(course) + "Hole" + std::to_string(hole + 1);
        templates.push_back(
            {name, [name, course, hole](platform::Engine& engine) -> platform::SceneObject& {
                 auto& root = engine.createObject(name);
                 const DesignedHole designed = designCourseHole(course, hole);
                 const HoleObjects built = buildHoleScene(engine, designed.layout);
                 buildCourseProps(engine, designed);
                 keepCirclingCamerasClear(built, propClearSpheres(designed));
                 return root;
             }});
    }
    return templates;
}

}  // namespace content
