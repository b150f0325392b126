#include "content/scenes/CourseHoleScene.h"

#include <string>

#include "content/hole/HoleScene.h"
#include "content/scenes/RainEffect.h"
#include "content/scenes/SceneSounds.h"
#include "menus/Load_Level.h"
#include "menus/WeatherSelection.h"

namespace content {

std::vector<platform::Template> courseTemplates(int course) {
    // Every hole is the flat practice hole until the courses' own layouts are in place.
    std::vector<platform::Template> templates;
    for (int hole = 0; hole < kHolesPerCourse; ++hole) {
        const std::string name =
            "Course" + std::to_string(course) + "Hole" + std::to_string(hole + 1);
        templates.push_back({name, [name](platform::Engine& engine) -> platform::SceneObject& {
                                 auto& root = engine.createObject(name);
                                 buildHoleScene(engine, flatPracticeHole());
                                 return root;
                             }});
    }
    return templates;
}

void buildCourseHoleScene(platform::Engine& engine, int course) {
    // Builds the stored hole as soon as the scene's objects exist, before anything starts.
    engine.createObject("Load_Level").addComponent<Load_Level>().scenePrefab =
        courseTemplates(course);
    auto& rain = buildRainEffect(engine);
    engine.createObject("WeatherSelection").addComponent<WeatherSelection>().Raining_obj = rain;
    buildBackKey(engine);
}

}  // namespace content
