#include "content/scenes/CourseScene.h"

#include <array>
#include <memory>
#include <string>

#include "content/assets/SpriteLibrary.h"
#include "content/scenes/MenuGolfers.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneSounds.h"
#include "menus/CharacterSelections.h"
#include "menus/HomeButns.h"
#include "menus/LoadingScreen.h"
#include "menus/levle_page.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"

namespace content {

using platform::Engine;
using platform::Node;
using platform::SceneObject;
using platform::Vector2;

namespace {

// Build index of the title menu "Home".
constexpr int kTitleMenuScene = 1;

using MenuMethod = void (HomeButns::*)();

// One choice of a panel: its button, the marker that shows it is chosen and its picture.
struct Choice {
    const char* name;  // the button, named after the method its click calls
    const char* label;
    const char* marker;
    platform::Ref<SceneObject> HomeButns::*markerField;
    MenuMethod method;
    const char* sprite;
};

// The layout keeps every control apart on the reference canvas (1280 x 720), which a wider phone
// only widens (CanvasFit): the tabs along the top, the panels' cards and the golfers' frames in
// the middle, the golfer buttons and NEXT along the bottom, NEXT in the corner right of the second
// golfer's button.
constexpr Vector2 kCardSize{1040, 380};
constexpr float kCardY = -10;
constexpr float kChoiceY = -40;
constexpr platform::Color kOpenTab = platform::Color::fromBytes(255, 205, 60);

// Draws a marker as a gold frame, clear inside, instead of a flat tint: the upright or the wide
// frame sprite, whichever is nearer the marker's proportions.
void frameMarker(const platform::Ref<SceneObject>& marker) {
    auto* image = marker ? marker->getComponent<platform::Image>() : nullptr;
    if (!image) return;
    const Vector2 size = platform::UiRect::of(image->object()).rect().size();
    image->setSprite(SpriteLibrary::shared().get(size.x > size.y * 1.2f ? "frame_wide" : "frame"));
    image->setColor(platform::Color::white());
}

// The tabs along the top: the centre of tab `index`, and its size.
constexpr Vector2 kTabSize{260, 90};
constexpr float kTabTop = -30;
float tabX(size_t index) {
    return 300.0f * (static_cast<float>(index) - 1.0f);
}

// A gold bar under the tab of the panel that holds it: shown and hidden with its panel, it tells
// which tab is open.
void markOpenTab(Engine& engine, SceneObject& panel, size_t tab) {
    makePanel(engine, panel.node(), panel.name() + "Tab",
              pinned({0.5f, 1}, {tabX(tab), kTabTop - kTabSize.y - 8}, {200, 10}), kOpenTab, false);
}

// A panel shown by its tab: full screen, with a card behind its choices (which hides the golfers
// standing behind the interface) and a heading.
SceneObject& buildPanel(Engine& engine, Node& canvas, const std::string& name,
                        const std::string& heading, size_t tab) {
    auto& panel = makeGroup(engine, canvas, name, Placement::fill());
    markOpenTab(engine, panel, tab);
    auto& card =
        makePanel(engine, panel.node(), name + "Card", centred({0, kCardY}, kCardSize), kMenuCard);
    makeMenuText(engine, card.node(), "Heading", heading, pinned({0.5f, 1}, {0, -14}, {800, 52}),
                 36);
    return panel;
}

// The choices side by side across the panel's card, each a picture over its label on a button,
// with its marker just around it.
void buildChoices(Engine& engine, SceneObject& panel, const std::shared_ptr<HomeButns>& menu,
                  const Choice* choices, size_t count, Vector2 buttonSize) {
    const float spacing = buttonSize.x + 60;
    for (size_t i = 0; i < count; ++i) {
        const Choice& choice = choices[i];
        const float x = spacing * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f);
        // The frame's line runs just around the button, its glow beyond.
        auto& marker = makeMarker(engine, panel.node(), choice.marker,
                                  centred({x, kChoiceY}, buttonSize + Vector2{44, 44}));
        (*menu).*choice.markerField = marker;
        frameMarker(marker);
        auto& button = makeMenuButton(engine, panel.node(), choice.name, choice.label,
                                      centred({x, kChoiceY}, buttonSize));
        if (Node* label = button.node().find("Label"))
            platform::UiRect::of(label->object())
                .setLayout(pinned({0.5f, 0}, {0, 16}, {buttonSize.x - 20, 50}).layout());
        makeImage(engine, button.node(), "Picture", SpriteLibrary::shared().get(choice.sprite),
                  centred({0, 28}, {140, 140}));
        connect(button.onClick(), menu, choice.method);
    }
}

void buildTopBar(Engine& engine, Node& canvas, const std::shared_ptr<HomeButns>& menu) {
    auto levels =
        engine.createObject("LevelPage").addComponent<levle_page>().sharedAs<levle_page>();
    connectWith(makeIconButton(engine, canvas, "SceneChange1", nullptr, "<",
                               pinned({0, 1}, {30, -30}, {100, 100}))
                    .onClick(),
                levels, &levle_page::SceneChange, kTitleMenuScene);

    const std::array<std::pair<const char*, MenuMethod>, 3> tabs{{
        {"Select_Character", &HomeButns::Select_Character},
        {"Select_Weather", &HomeButns::Select_Weather},
        {"Select_GolfCource", &HomeButns::Select_GolfCource},
    }};
    const std::array<const char*, 3> labels{"GOLFER", "WEATHER", "COURSE"};
    for (size_t i = 0; i < tabs.size(); ++i) {
        connect(makeMenuButton(engine, canvas, tabs[i].first, labels[i],
                               pinned({0.5f, 1}, {tabX(i), kTabTop}, kTabSize))
                    .onClick(),
                menu, tabs[i].second);
    }
    connect(makeMenuButton(engine, canvas, "Next", "NEXT", pinned({1, 0}, {-30, 24}, {210, 90}), 36)
                .onClick(),
            menu, &HomeButns::Next);
}

void buildWelcomePopup(Engine& engine, Node& canvas, const std::shared_ptr<HomeButns>& menu) {
    auto popup = makeMenuPopup(engine, canvas, "FirstVisitPopup", "ispopup", "ispopupclose",
                               {720, 400}, "Welcome!");
    makeMenuText(engine, popup.window->node(), "Text",
                 "Pick your golfer, the weather and a course, then press NEXT to tee off.",
                 centred({0, 10}, {620, 140}), 30, kMenuWindowText);
    connect(makeMenuButton(engine, popup.window->node(), "popupClose", "LET'S PLAY",
                           pinned({0.5f, 0}, {0, 30}, {280, 90}))
                .onClick(),
            menu, &HomeButns::popupClose);
    menu->popupanim = *popup.controller;
}

// Above everything else; hidden until the course load begins.
void buildLoadingPanel(Engine& engine, Node& canvas, LoadingScreen& loading) {
    auto& panel =
        makePanel(engine, canvas, "LoadingPanel", Placement::fill(), kMenuBackdrop).object();
    makeMenuText(engine, panel.node(), "LoadingText", "LOADING", centred({0, 40}, {600, 90}), 64);
    auto& bar =
        makePanel(engine, panel.node(), "ProgressBar", centred({0, -80}, {800, 36}), kMenuCard)
            .object();
    auto& handle = makeImage(engine, bar.node(), "Handle",
                             SpriteLibrary::shared().get("power_bar_fill"), Placement::fill());
    auto& scrollbar = bar.addComponent<platform::Scrollbar>();
    scrollbar.setHandle(platform::UiRect::of(handle.object()));
    scrollbar.setSize(0);
    panel.setActive(false);
    loading.LoadScreenObj = panel;
    loading.slider = scrollbar;
}

}  // namespace

void buildCourseScene(Engine& engine) {
    buildSoundPlayer(engine);
    auto& menuObject = engine.createObject("Menu");
    auto menu = menuObject.addComponent<HomeButns>().sharedAs<HomeButns>();
    auto& loading = menuObject.addComponent<LoadingScreen>();

    auto& canvas = makeMenuCanvas(engine, "CourseCanvas");
    Node& node = canvas.node();

    // The golfer panel shows first; the weather and course panels wait for their tabs.
    auto& golferPanel = makeGroup(engine, node, "GolferPanel", Placement::fill());
    markOpenTab(engine, golferPanel, 0);
    const CharacterSelections& golfers = buildMenuGolfers(engine, golferPanel.node());
    // The chosen golfer is framed: a flat marker over the figure would tint it.
    for (const auto& marker : {golfers.select_character1, golfers.select_character2})
        frameMarker(marker);
    menu->characterobj = golferPanel;

    auto& weatherPanel = buildPanel(engine, node, "WeatherPanel", "Choose the weather", 1);
    const Choice weathers[] = {
        {"Sunny", "SUNNY", "SunnyMarker", &HomeButns::sunnyobj, &HomeButns::Sunny, "sunny"},
        {"Rainy", "RAINY", "RainyMarker", &HomeButns::rainyobj, &HomeButns::Rainy, "rainy"},
        {"Cloudy", "CLOUDY", "CloudyMarker", &HomeButns::cloudyobj, &HomeButns::Cloudy, "cloudy"},
    };
    buildChoices(engine, weatherPanel, menu, weathers, std::size(weathers), {240, 260});
    weatherPanel.setActive(false);
    menu->weatherobj = weatherPanel;

    auto& coursePanel = buildPanel(engine, node, "CoursePanel", "Choose a course", 2);
    const Choice courses[] = {
        {"Golfcource_1", "PEBBLE BEACH", "Course1Marker", &HomeButns::select1,
         &HomeButns::Golfcource_1, "flag"},
        {"Golfcource_2", "HIGH MEADOWS", "Course2Marker", &HomeButns::select2,
         &HomeButns::Golfcource_2, "flag"},
    };
    buildChoices(engine, coursePanel, menu, courses, std::size(courses), {380, 260});
    coursePanel.setActive(false);
    menu->golffobj = coursePanel;

    buildTopBar(engine, node, menu);
    buildWelcomePopup(engine, node, menu);
    buildLoadingPanel(engine, node, loading);
    buildBackKey(engine);
}

}  // namespace content
