/*
 * Assembles the menu and course scenes object by object in the engine passed in, from the game's
 * own behaviours and interface builders. The build list pairs scene names with builder functions;
 * a builder creates its objects, attaches the behaviours, points their fields at the objects they
 * work on and connects button clicks to their methods. A behaviour is created before the buttons
 * that call it, because the click handlers take a pointer to it. The four scene builders end with
 * the same sound and back-key services.
 */
#include "support/MenuScenes.h"

#include <memory>
#include <string>

#include "audio/Sound.h"
#include "content/hole/InterfaceBuilder.h"
#include "menus/CharacterSelections.h"
#include "menus/Escape.h"
#include "menus/HomeButns.h"
#include "menus/Load_Level.h"
#include "menus/LoadingScreen.h"
#include "menus/PreLoader.h"
#include "menus/WeatherSelection.h"
#include "menus/levle_page.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Scrollbar.h"
#include "support/TestHole.h"

namespace test_support {

using content::Placement;
using platform::Color;
using platform::Engine;
using platform::Node;
using platform::SceneObject;

namespace {

const Color kButtonFace{0.2f, 0.5f, 0.8f, 1};
const Color kMarker{1, 0.85f, 0.2f, 1};

// A button `size` units large centred `position` units from the canvas centre.
Placement at(platform::Vector2 position, platform::Vector2 size = {200, 80}) {
    return {.position = position, .size = size};
}

// The scene's sound player, effects by index (2 the click); every clip it starts is traced.
void buildSoundPlayer(Engine& engine) {
    // The order of the names below is the index: "click" is the third, hence 2, so a clip inserted
    // before it would shift the click to another number. The clips are silent and need no audio
    // files.
    auto& object = engine.createObject("Sound");
    object.addComponent<platform::AudioSource>();
    auto& sound = object.addComponent<Sound>();
    for (const char* clip : {"stroke", "cupDrop", "click", "cupCheer"})
        sound.audioclip.push_back(platform::AudioClip::silent(clip, 0.2));
}

SceneObject& buildCanvas(Engine& engine, const std::string& name) {
    auto& canvas = engine.createObject(name);
    canvas.addComponent<platform::Canvas>();
    return canvas;
}

// A new scene builder has to call this too, or its scene has neither click sounds nor the back
// key.
void buildSceneServices(Engine& engine) {
    buildSoundPlayer(engine);
    engine.createObject("Escape").addComponent<Escape>();
}

// A marker that the menu shows for one choice, hidden until it does.
SceneObject& buildMarker(Engine& engine, Node& parent, const std::string& name,
                         platform::Vector2 position) {
    // At 220 by 100 the marker is a little larger than a default 200 by 80 button. Callers put it
    // at y 0 and its button at y -150, so the marker ends at -50 and the button starts at -110,
    // without overlap.
    auto& marker =
        content::makePanel(engine, parent, name, at(position, {220, 100}), kMarker, false).object();
    marker.setActive(false);
    return marker;
}

// A panel fills its whole parent, so sibling panels lie on top of each other and one at a time
// should be shown.
SceneObject& buildPanel(Engine& engine, Node& parent, const std::string& name, bool shown) {
    auto& panel = content::makeGroup(engine, parent, name, Placement::fill());
    panel.setActive(shown);
    return panel;
}

// Hands the new component back through `selection`, overwriting what the caller had there. The
// golfer models hang under their own root object, while the markers and buttons go into the
// interface panel.
void buildGolfers(Engine& engine, CharacterSelections*& selection, Node& panel) {
    auto& golfers = engine.createObject("Golfers");
    selection = &golfers.addComponent<CharacterSelections>();
    engine.createObject("varlo", &golfers.node()).node().setLocalPosition({-1, 0, 0});
    engine.createObject("denrik", &golfers.node()).node().setLocalPosition({1, 0, 0});
    selection->select_character1 = buildMarker(engine, panel, "Golfer1Marker", {-250, 0});
    selection->select_character2 = buildMarker(engine, panel, "Golfer2Marker", {250, 0});
    // A weak pointer keeps the buttons from prolonging the component's life.
    std::weak_ptr<CharacterSelections> weak = selection->sharedAs<CharacterSelections>();
    for (int index : {0, 1}) {
        auto& button =
            content::makeButton(engine, panel, "Select" + std::to_string(index), "Golfer",
                                at({index == 0 ? -250.0f : 250.0f, -150}), kButtonFace);
        // Runs long after this function has returned, so it copies both values. Locking alone is
        // not enough: a component can be destroyed while something else still holds it, hence the
        // second check.
        button.onClick().add([weak, index] {
            if (auto golfer = weak.lock(); golfer && !golfer->isDestroyed()) golfer->Select(index);
        });
    }
}

// Nests the handle in the bar and the bar in the panel, then stores panel and scrollbar in
// `loading`, which must already exist.
void buildLoadingPanel(Engine& engine, Node& canvas, LoadingScreen& loading) {
    auto& panel =
        content::makePanel(engine, canvas, "LoadingPanel", Placement::fill(), {0, 0, 0, 0.8f})
            .object();
    auto& bar =
        content::makePanel(engine, panel.node(), "ProgressBar", at({0, -200}, {800, 40}), {})
            .object();
    auto& handle = content::makeGroup(engine, bar.node(), "Handle", Placement::fill());
    handle.addComponent<platform::Image>().setColor({0.3f, 0.9f, 0.3f, 1});
    auto& scrollbar = bar.addComponent<platform::Scrollbar>();
    scrollbar.setHandle(platform::UiRect::of(handle));
    // The handle fills the bar, and its size stands for the progress, so 0 starts the bar empty.
    scrollbar.setSize(0);
    panel.setActive(false);
    loading.LoadScreenObj = panel;
    loading.slider = scrollbar;
}

}  // namespace

// A scene's position here is its build index, so reordering the entries renumbers the scenes. Both
// modes use one builder and differ in name alone.
std::vector<platform::SceneDefinition> menuBuildList() {
    return {
        {"Logo", buildLogoScene},    {"Home", buildHomeScene},    {"Course", buildSetupMenuScene},
        {"Mode1", buildCourseScene}, {"Mode2", buildCourseScene},
    };
}

void buildLogoScene(Engine& engine) {
    auto& canvas = buildCanvas(engine, "LogoCanvas");
    auto& cover =
        content::makePanel(engine, canvas.node(), "Cover", Placement::fill(), {0, 0, 0, 1})
            .object();
    // Gives the cover a single opacity for the fade to work on.
    cover.addComponent<platform::CanvasGroup>();
    engine.createObject("PreLoader").addComponent<PreLoader>();
    buildSceneServices(engine);
}

void buildHomeScene(Engine& engine) {
    auto& canvas = buildCanvas(engine, "HomeCanvas");
    auto& page = engine.createObject("LevelPage", &canvas.node());
    std::weak_ptr<levle_page> weak = page.addComponent<levle_page>().sharedAs<levle_page>();
    // The number goes into the button's name and on to SceneChange: 1 sits at y 100, 2 at y -100.
    for (int scene : {1, 2}) {
        auto& button =
            content::makeButton(engine, canvas.node(), "SceneChange" + std::to_string(scene),
                                "Play", at({0, scene == 1 ? 100.0f : -100.0f}), kButtonFace);
        button.onClick().add([weak, scene] {
            if (auto levels = weak.lock(); levels && !levels->isDestroyed())
                levels->SceneChange(scene);
        });
    }
    buildSceneServices(engine);
}

void buildSetupMenuScene(Engine& engine) {
    auto& canvas = buildCanvas(engine, "CourseCanvas");
    auto& menuObject = engine.createObject("Menu");
    auto menu = menuObject.addComponent<HomeButns>().sharedAs<HomeButns>();
    auto loading = menuObject.addComponent<LoadingScreen>().sharedAs<LoadingScreen>();

    // The tab row and the next button along the top.
    using Method = void (HomeButns::*)();
    // One string serves as both object name and label, so renaming an entry also changes the name
    // by which a test finds the button.
    const std::pair<const char*, Method> tabs[] = {
        {"Select_Character", &HomeButns::Select_Character},
        {"Select_Weather", &HomeButns::Select_Weather},
        {"Select_GolfCource", &HomeButns::Select_GolfCource},
        {"Next", &HomeButns::Next},
    };
    // Steps of 300 put the four tabs at -450, -150, 150 and 450, leaving 100 units between buttons
    // 200 wide.
    float x = -450;
    for (const auto& [name, method] : tabs) {
        content::connect(
            content::makeButton(engine, canvas.node(), name, name, at({x, 280}), kButtonFace)
                .onClick(),
            menu, method);
        x += 300;
    }

    // The golfer panel shows first; the weather and course panels wait for their tabs.
    auto& golferPanel = buildPanel(engine, canvas.node(), "GolferPanel", true);
    auto& weatherPanel = buildPanel(engine, canvas.node(), "WeatherPanel", false);
    auto& coursePanel = buildPanel(engine, canvas.node(), "CoursePanel", false);
    menu->characterobj = golferPanel;
    menu->weatherobj = weatherPanel;
    menu->golffobj = coursePanel;
    CharacterSelections* selection = nullptr;
    buildGolfers(engine, selection, golferPanel.node());

    const std::pair<const char*, Method> weathers[] = {
        {"Sunny", &HomeButns::Sunny}, {"Rainy", &HomeButns::Rainy}, {"Cloudy", &HomeButns::Cloudy}};
    // Runs parallel to `weathers` and must keep its order: index 1 pairs the Rainy button with
    // rainyobj, both at x 0.
    platform::Ref<SceneObject>* markers[] = {&menu->sunnyobj, &menu->rainyobj, &menu->cloudyobj};
    x = -300;
    for (size_t i = 0; i < 3; ++i) {
        // A std::string, because "Marker" is appended to it below.
        const std::string name = weathers[i].first;
        *markers[i] = buildMarker(engine, weatherPanel.node(), name + "Marker", {x, 0});
        content::connect(
            content::makeButton(engine, weatherPanel.node(), name, name, at({x, -150}), kButtonFace)
                .onClick(),
            menu, weathers[i].second);
        x += 300;
    }

    menu->select1 = buildMarker(engine, coursePanel.node(), "Course1Marker", {-200, 0});
    menu->select2 = buildMarker(engine, coursePanel.node(), "Course2Marker", {200, 0});
    content::connect(content::makeButton(engine, coursePanel.node(), "Golfcource_1", "Pebble Beach",
                                         at({-200, -150}), kButtonFace)
                         .onClick(),
                     menu, &HomeButns::Golfcource_1);
    content::connect(content::makeButton(engine, coursePanel.node(), "Golfcource_2", "High Meadows",
                                         at({200, -150}), kButtonFace)
                         .onClick(),
                     menu, &HomeButns::Golfcource_2);

    auto popup = content::makePopup(engine, canvas.node(), "FirstVisitPopup", "ispopup",
                                    "ispopupclose", at({0, 0}, {600, 400}), {0.1f, 0.1f, 0.1f, 1});
    menu->popupanim = *popup.controller;
    // The button is a child of the popup's panel, so it shows and hides along with it.
    content::connect(content::makeButton(engine, popup.panel->node(), "popupClose", "Close",
                                         at({0, -120}), kButtonFace)
                         .onClick(),
                     menu, &HomeButns::popupClose);

    buildLoadingPanel(engine, canvas.node(), *loading);
    buildSceneServices(engine);
}

void buildCourseScene(Engine& engine) {
    auto& levels = engine.createObject("Load_Level").addComponent<Load_Level>();
    for (int i = 0; i < 10; ++i) {
        const std::string name = "HoleTemplate" + std::to_string(i);
        // Nothing is built here; the hole comes into being when the template's function is called.
        // Name and index are copied because both change with each turn of the loop.
        levels.scenePrefab.push_back(
            {name, [name, i](Engine& built) -> SceneObject& {
                 auto& marker = built.createObject(name);
                 // The ten holes share one layout, so the marker tells them apart: template 3
                 // stands at x = 30.
                 marker.node().setPosition({kHoleTemplateSpacing * static_cast<float>(i), 0, 0});
                 buildTestHole(built);
                 return marker;
             }});
    }
    // Starts hidden and is handed to WeatherSelection as its rain object.
    auto& rain = engine.createObject("Rain");
    rain.setActive(false);
    engine.createObject("WeatherSelection").addComponent<WeatherSelection>().Raining_obj = rain;
    buildSceneServices(engine);
}

}  // namespace test_support
