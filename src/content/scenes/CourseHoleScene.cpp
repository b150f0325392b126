#include "content/scenes/CourseHoleScene.h"

#include <memory>
#include <string>
#include <utility>

#include "audio/Sound.h"
#include "content/assets/Skies.h"
#include "content/assets/SpriteLibrary.h"
#include "content/courses/Courses.h"
#include "content/hole/HoleScene.h"
#include "content/scenes/RainEffect.h"
#include "content/scenes/SceneSounds.h"
#include "gameplay/BallControl.h"
#include "menus/Load_Level.h"
#include "menus/RainScript.h"
#include "menus/WeatherSelection.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace content {

namespace {

// The course's artwork on a built hole: the weather icons, the three skies and the effects of its
// sound player by index.
void dressHole(platform::Engine& engine, BallControl& controller) {
    auto& sprites = SpriteLibrary::shared();
    controller.sunnysprite = sprites.get("sunny");
    controller.rainysprite = sprites.get("rainy");
    controller.cloudysprite = sprites.get("cloudy");
    controller.sunny_mat = makeSunnySky();
    controller.rainy_mat = makeRainySky();
    controller.cloudy_mat = makeCloudySky();
    if (auto* sound = engine.findComponent<Sound>()) sound->audioclip = effectClips();
}

// Once the ball is in the cup the rain follows the chosen golfer's orbit camera (the ball
// controller's rigs, golfer 0 first) instead of the main camera.
void giveRainItsViews(RainScript& rain, const BallControl& controller) {
    rain.camera2.clear();
    for (const auto& rig : controller.camRot)
        rain.camera2.emplace_back(rig ? rig->getComponent<platform::Camera>() : nullptr);
}

// The hole template, and then what the course scene supplies to the hole it built. It runs
// before the hole's behaviours have their creation step, so they see these values from it on.
platform::Template courseHole(platform::Template hole, std::weak_ptr<RainScript> rain) {
    return {hole.name, [hole, rain](platform::Engine& engine) -> platform::SceneObject& {
                platform::SceneObject& root = hole.build(engine);
                auto* controller = engine.findComponent<BallControl>();
                if (!controller) return root;
                dressHole(engine, *controller);
                if (auto effect = rain.lock()) giveRainItsViews(*effect, *controller);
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

    auto& rain = buildRainEffect(engine);
    std::weak_ptr<RainScript> rainScript = rain.getComponent<RainScript>()->sharedAs<RainScript>();
    // Builds the stored hole as soon as the scene's objects exist, before anything starts.
    auto& levels = engine.createObject("Load_Level").addComponent<Load_Level>();
    for (platform::Template& hole : courseTemplates(course))
        levels.scenePrefab.push_back(courseHole(std::move(hole), rainScript));
    engine.createObject("WeatherSelection").addComponent<WeatherSelection>().Raining_obj = rain;
    buildBackKey(engine);
}

}  // namespace content
