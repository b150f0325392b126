/*
 * Pairs each scene name with the function that builds it; Mode1 and Mode2 share one builder, the
 * lambdas passing 1 or 2, and an entry's place is its index.
 */
#include "content/BuildList.h"

#include "content/scenes/CourseHoleScene.h"
#include "content/scenes/CourseScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/LogoScene.h"

namespace content {

std::vector<platform::SceneDefinition> buildList() {
    return {
        {"Logo", buildLogoScene},
        {"Home", buildHomeScene},
        {"Course", buildCourseScene},
        {"Mode1", [](platform::Engine& engine) { buildCourseHoleScene(engine, 1); }},
        {"Mode2", [](platform::Engine& engine) { buildCourseHoleScene(engine, 2); }},
    };
}

}  // namespace content
