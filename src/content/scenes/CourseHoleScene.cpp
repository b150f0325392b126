#include "content/scenes/CourseHoleScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/courses/Courses.h"
#include "content/scenes/SceneSounds.h"
#include "menus/Load_Level.h"
#include "menus/RainScript.h"
#include "menus/WeatherSelection.h"
#include "platform/render/Light.h"

namespace content {

namespace {

// The hole template, and then the scene's weather presentation pointed at the hole's rain. The
// hole brings its artwork, sounds and rain effect (following its own cameras); as the scene is
// loaded again for every hole, each hole's rain is the only one of its scene.
platform::Template courseHole(platform::Template hole, std::weak_ptr<WeatherSelection> weather) {
    const std::string name = hole.name;
    return {name,
            [hole = std::move(hole),
             weather = std::move(weather)](platform::Engine& engine) -> platform::SceneObject& {
                platform::SceneObject& root = hole.build(engine);
                // The hole's rain is the newest; it is built inactive.
                const std::vector<RainScript*> rains = engine.findComponents<RainScript>(true);
                if (auto presentation = weather.lock(); presentation && !rains.empty())
                    presentation->Raining_obj = rains.back()->object();
                return root;
            }};
}

}  // namespace

std::vector<platform::Template> courseTemplates(int course) {
    return courseHoleTemplates(course);
}

void buildCourseHoleScene(platform::Engine& engine, int course) {
    // A low afternoon sun from behind the tee's left, casting the shadows that give the ground its
    // shape.
    auto& sun = engine.createObject("Sun");
    sun.node().setEulerAngles({50, 35, 0});
    auto& light = sun.addComponent<platform::Light>();
    light.setIntensity(1.1f);
    light.setShadows(platform::LightShadows::Soft);

    auto& weather = engine.createObject("WeatherSelection").addComponent<WeatherSelection>();
    std::weak_ptr<WeatherSelection> presentation = weather.sharedAs<WeatherSelection>();
    // Builds the stored hole as soon as the scene's objects exist, before anything starts.
    auto& levels = engine.createObject("Load_Level").addComponent<Load_Level>();
    for (platform::Template& hole : courseTemplates(course))
        levels.scenePrefab.push_back(courseHole(std::move(hole), presentation));
    buildBackKey(engine);
}

}  // namespace content
