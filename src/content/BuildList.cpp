#include "content/BuildList.h"

#include "content/scenes/CourseHoleScene.h"
#include "content/scenes/CourseScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/PortraitCover.h"

namespace content {

namespace {

// Every scene makes the cover for an upright screen if the run has none yet, whichever scene the
// run starts in.
platform::SceneDefinition withPortraitCover(std::string name,
                                            std::function<void(platform::Engine&)> build) {
    return {std::move(name), [build = std::move(build)](platform::Engine& engine) {
                build(engine);
                ensurePortraitScreen(engine);
            }};
}

}  // namespace

std::vector<platform::SceneDefinition> buildList() {
    return {
        withPortraitCover("Logo", buildLogoScene),
        withPortraitCover("Home", buildHomeScene),
        withPortraitCover("Course", buildCourseScene),
        withPortraitCover("Mode1",
                          [](platform::Engine& engine) { buildCourseHoleScene(engine, 1); }),
        withPortraitCover("Mode2",
                          [](platform::Engine& engine) { buildCourseHoleScene(engine, 2); }),
    };
}

}  // namespace content
