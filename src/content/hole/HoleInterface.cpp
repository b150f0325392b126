/*
 * Builds the hole's interface under one canvas and returns a HoleInterface with handles to the
 * parts that change during play. Small helpers place, dress and connect single elements; one
 * builder per area uses them and records its elements in the shared HoleInterface. Shot, pause and
 * window buttons call the BallControl passed in, while the club buttons call a SelectShots that is
 * created here on the canvas. The builders run in a fixed order, because later ones read handles
 * that earlier ones stored and because later siblings are drawn over earlier ones.
 */
#include "content/hole/HoleInterface.h"

#include <array>
#include <string>

#include "content/assets/SpriteLibrary.h"
#include "content/hole/CanvasFit.h"
#include "content/hole/HoleGolfers.h"
#include "content/hole/InterfaceBuilder.h"
#include "content/hole/ScoreCardColumns.h"
#include "content/hole/StrokesToPar.h"
#include "gameplay/BallControl.h"
#include "gameplay/ClearWindowCall.h"
#include "gameplay/SelectShots.h"
#include "platform/ui/Canvas.h"

namespace content {

using platform::Color;
using platform::Engine;
using platform::Node;
using platform::SceneObject;
using platform::Vector2;

namespace {

// The flat colours of the hole's interface; everything else is drawn with the sprite library's
// pictures, untinted.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
// Translucent, so that the button's own sprite still shows through the highlight of the chosen
// distance.
constexpr Color kHighlight{0.55f, 0.95f, 0.35f, 0.60f};

// The sprites of the interface's frames.
constexpr const char* kPanelSprite = "panel";
constexpr const char* kWindowSprite = "window";
constexpr const char* kButtonSprite = "button";
constexpr const char* kRoundButtonSprite = "round_button";

// The power bar's frame (256 x 64 pixels) drawn 1.25 canvas units a pixel, its fill 8 pixels in
// from the frame's edges.
constexpr Vector2 kPowerBarSize{320, 80};
// 8 pixels at 1.25 units each, taken off on both sides: the fill comes to 300 x 60 inside the 320
// x 80 frame.
constexpr float kPowerFillInset = 10;

// Anchors are fractions of the parent's size, with x running to the right and y upwards.
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};

// Uses the anchor as the pivot too, so `position` is the offset between the same corner of parent
// and element. Offsets from a right or top edge are therefore negative to go inwards:
// at(kTopRight, {-20, -20}, {90, 90}) leaves 20 units free above and to the right of the element.
Placement at(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchor = anchor, .pivot = anchor, .position = position, .size = size};
}

// Draws the element with a sprite of the library instead of a flat colour.
platform::Image& dress(platform::Image& image, const char* sprite) {
    // The colour tints the sprite, so it is set back to white whatever the element was made with.
    // The same image is returned, which lets a call wrap the making of an element.
    image.setSprite(SpriteLibrary::shared().get(sprite));
    image.setColor(Color::white());
    return image;
}

// A panel drawn with the translucent "panel" sprite, or a window with another frame sprite.
platform::Image& makeFrame(Engine& engine, Node& parent, const std::string& name,
                           const Placement& placement, bool catchesPresses = true,
                           const char* sprite = kPanelSprite) {
    return dress(makePanel(engine, parent, name, placement, Color::white(), catchesPresses),
                 sprite);
}

// A pop-up whose panel is drawn with the "panel" sprite.
Popup makeFramedPopup(Engine& engine, Node& parent, const std::string& name,
                      const std::string& showTrigger, const std::string& hideTrigger,
                      const Placement& panelPlacement) {
    // The two trigger names go to makePopup, whose controller comes back in the Popup beside the
    // panel. The panel is dressed afterwards, since makePopup takes only a colour for it.
    Popup popup =
        makePopup(engine, parent, name, showTrigger, hideTrigger, panelPlacement, Color::white());
    dress(*popup.panel->getComponent<platform::Image>(), kPanelSprite);
    return popup;
}

platform::Button& makeDressedButton(Engine& engine, Node& parent, const std::string& name,
                                    const std::string& label, const Placement& placement,
                                    const char* sprite) {
    // The background image sits on the button's own object, so dressing it leaves the label alone.
    auto& button = makeButton(engine, parent, name, label, placement, Color::white());
    dress(*button.object().getComponent<platform::Image>(), sprite);
    return button;
}

// The centre of button `index` of a row of three, from the panel's centre.
float rowX(size_t index) {
    // Gives -230, 0 and 230. Buttons 200 wide then stand 30 apart and reach 330 from the centre,
    // which leaves 50 on each side of the 760 wide club panel.
    return -230.0f + 230.0f * static_cast<float>(index);
}

// A button named after the method of `Behaviour` that its click calls.
template <typename Behaviour>
struct ButtonSpec {
    // Becomes the name of the button's object. For the distance buttons the highlight's name is
    // cut from it as well, so it is more than a free label.
    const char* name;
    const char* label;
    void (Behaviour::*method)();
};

// The spec and the target share one type parameter, so a method can only be connected to an object
// of the class it belongs to.
template <typename Behaviour>
platform::Button& addButton(Engine& engine, Node& parent, const ButtonSpec<Behaviour>& spec,
                            const Placement& placement, const std::shared_ptr<Behaviour>& target,
                            const char* sprite = kButtonSprite) {
    auto& button = makeDressedButton(engine, parent, spec.name, spec.label, placement, sprite);
    connect(button.onClick(), target, spec.method);
    return button;
}

// A window that a trigger shows, with a message above two buttons side by side.
platform::AnimationController* addChoiceWindow(Engine& engine, Node& canvas, const char* name,
                                               const char* showTrigger, const char* hideTrigger,
                                               const char* message,
                                               const ButtonSpec<BallControl>& left,
                                               const ButtonSpec<BallControl>& right,
                                               const std::shared_ptr<BallControl>& ball) {
    // The two buttons below are each 220 wide and set in 40 from their edge, which leaves 40
    // between them in the 560 wide panel. The message hangs from the top and ends 110 down, above
    // the buttons, whose tops are 200 down.
    auto window = makeFramedPopup(engine, canvas, name, showTrigger, hideTrigger,
                                  at(kCentre, {0, 0}, {560, 320}));
    Node& panel = window.panel->node();
    makeText(engine, panel, std::string(name) + "Text", message, at(kTop, {0, -30}, {520, 80}), 36);
    addButton(engine, panel, left, at(kBottomLeft, {40, 30}, {220, 90}), ball);
    addButton(engine, panel, right, at(kBottomRight, {-40, 30}, {220, 90}), ball);
    return window.controller;
}

// Builds what stays on screen during play. The texts and sprites given here are starting values;
// the elements that change are stored in `hole` so that they can be rewritten. It must run before
// buildClubPanel, which needs the club button stored here.
void buildHeadsUpDisplay(Engine& engine, Node& canvas, const std::shared_ptr<BallControl>& ball,
                         const WeatherSprites& sprites, HoleInterface& hole) {
    // The false makes this a panel that does not catch presses, as with the other display panels
    // here. Its four rows are 45 apart and 40 high, so the last one ends 185 down in a panel of
    // 195.
    auto& info = makeFrame(engine, canvas, "HoleInfo", at(kTopLeft, {20, -20}, {300, 195}), false);
    makeText(engine, info.node(), "HoleLabel", "HOLE", at(kTopLeft, {16, -10}, {120, 40}), 24);
    hole.holeNumber =
        &makeText(engine, info.node(), "HoleText", "1", at(kTopLeft, {140, -10}, {60, 40}), 30);
    makeText(engine, info.node(), "ParLabel", "PAR", at(kTopLeft, {16, -55}, {120, 40}), 24);
    hole.par =
        &makeText(engine, info.node(), "ParText", "03", at(kTopLeft, {140, -55}, {60, 40}), 30);
    makeText(engine, info.node(), "ShotLabel", "SHOTS", at(kTopLeft, {16, -100}, {120, 40}), 24);
    hole.shots =
        &makeText(engine, info.node(), "ShotText", "7", at(kTopLeft, {140, -100}, {60, 40}), 30);
    makeText(engine, info.node(), "ToParLabel", "TO PAR", at(kTopLeft, {16, -145}, {120, 40}), 24);
    hole.toPar =
        &makeText(engine, info.node(), "ToParText", "E", at(kTopLeft, {140, -145}, {80, 40}), 30);
    makeImage(engine, info.node(), "HoleIcon", SpriteLibrary::shared().get("flag"),
              at(kTopRight, {-12, -8}, {56, 56}));
    makeImage(engine, info.node(), "ShotIcon", SpriteLibrary::shared().get("ball"),
              at(kTopRight, {-20, -98}, {40, 40}));

    auto& points =
        makeFrame(engine, canvas, "ScorePanel", at(kTopLeft, {340, -20}, {200, 60}), false);
    makeText(engine, points.node(), "ScoreLabel", "SCORE", at(kTopLeft, {10, -10}, {90, 40}), 22);
    hole.score =
        &makeText(engine, points.node(), "ScoreText", "0", at(kTopLeft, {100, -10}, {90, 40}), 28);

    // Wide enough for the longer course name on one line, between the score and the pause button.
    auto& weather =
        makeFrame(engine, canvas, "WeatherPanel", at(kTop, {150, -20}, {440, 70}), false);
    // On the reference width of 1280 the weather panel spans 570 to 1010, between the score
    // panel's end at 540 and the pause button's start at 1170. A wider canvas only widens these
    // gaps. Inside, the icon ends at 74, the word runs from 80 to 210 and the course name from 214
    // to 430 of 440.
    hole.weatherIcon = &makeImage(engine, weather.node(), "WeatherIcon", sprites.sunny,
                                  at(kTopLeft, {10, -3}, {64, 64}));
    hole.weatherWord = &makeText(engine, weather.node(), "WeatherText", "Sunny",
                                 at(kTopLeft, {80, -5}, {130, 60}), 26);
    hole.courseName = &makeText(engine, weather.node(), "CourseText", "Pebble Beach",
                                at(kTopLeft, {214, -5}, {216, 60}), 22);

    // The three shot controls: the club panel's button, the shot button and the power bar.
    auto& club = makeDressedButton(engine, canvas, "ShotActive", "CLUB",
                                   at(kBottomLeft, {40, 40}, {200, 110}), kButtonSprite);
    // Its click is connected in buildClubPanel, because the SelectShots that handles it does not
    // exist yet.
    hole.clubButton = &club.object();

    auto& shot = makeDressedButton(engine, canvas, "ShotButton", "HOLD TO SHOOT",
                                   at(kBottomRight, {-40, 40}, {200, 200}), kRoundButtonSprite);
    // Press and release are connected separately instead of the click, since the shot depends on
    // how long the button is held.
    connect(shot.onPress(), ball, &BallControl::OnPointerDown);
    connect(shot.onRelease(), ball, &BallControl::OnPointerUp);
    hole.shotButton = &shot.object();

    // Left of the shot button along the bottom edge, below the centred panels and windows
    // (whose lowest edge is 150 units up), filling from green on the left to red on the right.
    auto& bar = dress(makePanel(engine, canvas, "PowerBar",
                                at(kBottomRight, {-260, 40}, kPowerBarSize), Color::white(), false),
                      "power_bar_frame");
    // Derived from the frame's size, so that a change to the bar or its inset keeps the fill
    // centred with an even border.
    const Vector2 fillSize = kPowerBarSize - Vector2{2 * kPowerFillInset, 2 * kPowerFillInset};
    hole.powerFill = &dress(makePanel(engine, bar.node(), "PowerFill",
                                      at(kCentre, {0, 0}, fillSize), Color::white(), false),
                            "power_bar_fill");
    // The filled type shows only a share of the sprite, measured here from its left edge. It
    // starts at 0, so the frame is empty until the fill amount is raised.
    hole.powerFill->setType(platform::Image::Type::Filled);
    hole.powerFill->setFillMethod(platform::Image::FillMethod::Horizontal);
    hole.powerFill->setFillOrigin(platform::Image::FillOrigin::Left);
    hole.powerFill->setFillAmount(0);
    hole.powerBar = &bar.object();

    // Ends 110 below the top edge, so that the map, which starts 125 below it, keeps clear.
    addButton(engine, canvas, ButtonSpec<BallControl>{"Pause", "II", &BallControl::Pause},
              at(kTopRight, {-20, -20}, {90, 90}), ball, kRoundButtonSprite);
    // Under the pause button, clear of the shot button below it.
    hole.map = &makeGroup(engine, canvas, "HoleMap", at(kTopRight, {-20, -125}, {170, 290}));
}

// Builds the club chooser in two levels, first the club and then one of its three distances, and
// hands each part that is shown or hidden to SelectShots through its fields. That behaviour
// decides what is visible; this function only sets the starting state.
void buildClubPanel(Engine& engine, Node& canvas, HoleInterface& hole) {
    // The behaviour goes on the canvas's object and not on the shot panel, because that panel
    // starts inactive while the club button must still reach its handler.
    auto& panelObject = canvas.object().addComponent<SelectShots>();
    auto clubs = panelObject.sharedAs<SelectShots>();
    hole.clubPanel = clubs;

    // Sits 15 above the club button, whose top is at 150, and has the same width of 200.
    auto& yardage =
        makeFrame(engine, canvas, "YardPanel", at(kBottomLeft, {40, 165}, {200, 50}), false);
    clubs->yd_text = makeText(engine, yardage.node(), "YardText", "228 YD", Placement::fill(), 26);

    // Catches presses, unlike the display panels, so that a press between its buttons does not go
    // through to what lies behind it.
    auto& shot = makeFrame(engine, canvas, "ShotPanel", at(kCentre, {0, 0}, {760, 420}));
    shot.object().setActive(false);
    clubs->shot = shot.object();
    // A child of the shot panel itself and not of a group inside it, so it stays in place
    // whichever of the groups below is showing.
    addButton(engine, shot.node(), ButtonSpec<SelectShots>{"Back", "BACK", &SelectShots::Back},
              at(kTopLeft, {16, -16}, {130, 60}), clubs);

    // The choice of club and the three distance groups all fill the same panel and put their
    // buttons in the same places, so no two of them may be active together. This one starts active
    // and the others start hidden.
    auto& choice = makeGroup(engine, shot.node(), "ClubChoice", Placement::fill());
    clubs->shotclosed = choice;
    const std::array<ButtonSpec<SelectShots>, 3> clubButtons{{
        {"WoodClub_Active", "WOOD", &SelectShots::WoodClub_Active},
        {"IronClub_Active", "IRON", &SelectShots::IronClub_Active},
        {"Putter_Active", "PUTTER", &SelectShots::Putter_Active},
    }};
    for (size_t i = 0; i < clubButtons.size(); ++i) {
        addButton(engine, choice.node(), clubButtons[i], at(kCentre, {rowX(i), -30}, {200, 160}),
                  clubs);
    }

    // One sub-panel per club with its three distances; each distance button carries its
    // highlight, shown while that distance is the chosen one.
    struct Distance {
        ButtonSpec<SelectShots> button;
        // A pointer to the member of SelectShots that receives this button's highlight. It lets
        // one loop fill nine different fields.
        platform::Ref<SceneObject> SelectShots::*highlight;
    };
    struct Club {
        const char* panel;
        // The member of SelectShots that receives the club's whole group.
        platform::Ref<SceneObject> SelectShots::*field;
        std::array<Distance, 3> distances;
    };
    // Each entry ties together a button's name, its label, its handler and its highlight field,
    // and nothing checks that the four agree. A new distance needs a method and a field in
    // SelectShots, and a fourth in a row would also need a larger array and another spacing than
    // rowX gives.
    const std::array<Club, 3> subPanels{{
        {"WoodPanel",
         &SelectShots::wood,
         {{{{"YD_228", "228 YD", &SelectShots::YD_228}, &SelectShots::green_228},
           {{"YD_250", "250 YD", &SelectShots::YD_250}, &SelectShots::green_250},
           {{"YD_274", "274 YD", &SelectShots::YD_274}, &SelectShots::green_274}}}},
        {"IronPanel",
         &SelectShots::iron,
         {{{{"YD_142", "142 YD", &SelectShots::YD_142}, &SelectShots::green_142},
           {{"YD_170", "170 YD", &SelectShots::YD_170}, &SelectShots::green_170},
           {{"YD_195", "195 YD", &SelectShots::YD_195}, &SelectShots::green_195}}}},
        {"PutterPanel",
         &SelectShots::putter,
         {{{{"YD_5_5", "5.5 YD", &SelectShots::YD_5_5}, &SelectShots::green_5_5},
           {{"YD_8_5", "8.5 YD", &SelectShots::YD_8_5}, &SelectShots::green_8_5},
           {{"YD_13", "13 YD", &SelectShots::YD_13}, &SelectShots::green_13}}}},
    }};
    for (const Club& club : subPanels) {
        auto& sub = makeGroup(engine, shot.node(), club.panel, Placement::fill());
        sub.setActive(false);
        (*clubs).*club.field = sub;
        for (size_t i = 0; i < club.distances.size(); ++i) {
            // The highlight's name below skips the first three characters of the button's name, so
            // "YD_5_5" gives "green_5_5". Every name in the table must therefore start with the
            // prefix "YD_".
            const Distance& distance = club.distances[i];
            auto& button = addButton(engine, sub.node(), distance.button,
                                     at(kCentre, {rowX(i), -30}, {200, 160}), clubs);
            // "YD_228" carries "green_228", under the button's label so that the label stays
            // white on it.
            auto& highlight =
                makePanel(engine, button.node(), std::string("green_") + (distance.button.name + 3),
                          Placement::fill(), kHighlight, false);
            // The label was made together with the button, so the new panel comes after it and
            // would cover it; index 0 moves the panel in front of it in the drawing order.
            highlight.node().setSiblingIndex(0);
            highlight.object().setActive(false);
            (*clubs).*distance.highlight = highlight.object();
        }
    }
    // Relies on buildHeadsUpDisplay having stored the club button; the pointer and its Button
    // component are used unchecked.
    connect(hole.clubButton->getComponent<platform::Button>()->onClick(), clubs,
            &SelectShots::ShotActive);
}

// Builds the messages and questions that appear over play. Only their animation controllers are
// kept, apart from the banner's title: a window is shown by firing its trigger on the controller,
// so the names given here must match those the caller of the controller uses.
void buildPanels(Engine& engine, Node& canvas, const std::shared_ptr<BallControl>& ball,
                 HoleInterface& hole) {
    auto banner = makeFramedPopup(engine, canvas, "HoleBanner", "ishole", "isholeclose",
                                  at(kCentre, {0, 180}, {420, 110}));
    hole.holeBanner = banner.controller;
    // The title is kept as well, since its text changes with the hole.
    hole.holeTitle =
        &makeText(engine, banner.panel->node(), "HoleTitle", "Hole 1", Placement::fill(), 48);

    auto water = makeFramedPopup(engine, canvas, "WaterMessage", "iswater", "iswaterclose",
                                 at(kCentre, {0, 120}, {460, 110}));
    hole.waterMessage = water.controller;
    makeText(engine, water.panel->node(), "WaterText", "Water hazard", Placement::fill(), 40);

    // Both answers go to the ball controller, and the window itself decides nothing. The failure
    // window below has the same layout, with Retry and Home as its two ways out.
    hole.continueOffer =
        addChoiceWindow(engine, canvas, "ContinueOffer", "isvideo", "isvideoclose",
                        "Out of shots. Two more?", {"YesVideo", "YES", &BallControl::YesVideo},
                        {"NoVideo", "NO", &BallControl::NoVideo}, ball);
    hole.failed = addChoiceWindow(engine, canvas, "FailedPanel", "isfailed", "", "Hole failed",
                                  {"Retry", "RETRY", &BallControl::Retry},
                                  {"Home", "HOME", &BallControl::Home}, ball);
}

// The hole-cleared window (canvas units): its title between the weather on the left and the
// course on the right (both clear of the frame's rounded corners), the score card under them and
// the three buttons at the bottom.
constexpr Vector2 kClearedWindowSize{1100, 640};
// The score card's rows start this far in from the window's left edge and leave at least the
// margin free on its right.
constexpr float kScoreRowLeft = 56;
// Together with the left inset this leaves the rows 1100 - 56 - 40 = 1004 units, the width from
// which their font size is worked out.
constexpr float kScoreRowMargin = 40;
constexpr float kHeadingsTop = -98;
constexpr float kFirstRowTop = -140;
// Ten rows of 32 from -140 end at -460. The line with the result against par takes -468 to -516,
// and the buttons' tops are at -536, so a larger pitch or another row would run into them.
constexpr float kRowPitch = 32;
constexpr Color kHeadingColour = Color::fromBytes(255, 214, 102);
constexpr Color kRuleColour{1, 1, 1, 0.25f};

// The score card: one text per hole number, under the six headings centred over the columns
// where a typical row's numbers land.
void buildScoreCard(Engine& engine, Node& window, HoleInterface& hole) {
    // The headings use this size too, because the column centres depend on the font the rows are
    // drawn in.
    const int rowFont = scoreRowFontSize(kClearedWindowSize.x - kScoreRowLeft - kScoreRowMargin);
    // The order is that of the numbers in a row: the index of a heading is the column passed to
    // scoreColumnCentre.
    const std::array<const char*, kScoreCardEntries> headings{"POINTS", "DISTANCE", "PAR",
                                                              "HOLE",   "WATER",    "TOTAL"};
    for (size_t column = 0; column < headings.size(); ++column) {
        const float x = kScoreRowLeft + scoreColumnCentre(column, static_cast<float>(rowFont));
        // Placed without at(), because anchor and pivot differ: x is measured from the window's
        // left edge but marks the middle of the heading, which centres it over its column.
        auto& heading = makeText(
            engine, window, std::string("Heading") + headings[column], headings[column],
            {.anchor = kTopLeft, .pivot = kTop, .position = {x, kHeadingsTop}, .size = {150, 36}},
            20);
        heading.setColor(kHeadingColour);
    }
    // Runs from 40 to 1060, the same distance from both edges of the window, in the gap between
    // the headings' bottom at -134 and the first row at -140.
    makePanel(engine, window, "HeadingRule",
              at(kTopLeft, {kScoreRowLeft - 16, kFirstRowTop + 4},
                 {kClearedWindowSize.x - 2 * (kScoreRowLeft - 16), 2}),
              kRuleColour, false);
    // Wide enough that the longest row never breaks at its blanks.
    const float rowWidth = kClearedWindowSize.x - kScoreRowLeft - 16;
    // The rows start empty and are appended from top to bottom, so an index in scoreRows is a
    // position on the card. Calling this twice for one HoleInterface would append ten more.
    for (int row = 0; row < 10; ++row) {
        hole.scoreRows.push_back(&makeText(
            engine, window, "Row" + std::to_string(row), "",
            at(kTopLeft, {kScoreRowLeft, kFirstRowTop - kRowPitch * static_cast<float>(row)},
               {rowWidth, kRowPitch}),
            rowFont, platform::TextAlignment::MiddleLeft));
    }
}

// Builds the hole-cleared window on a dimming panel that covers the canvas. Everything hangs under
// that panel, so switching levelClear on or off shows or hides the whole window at once.
void buildClearedWindow(Engine& engine, Node& canvas, const std::shared_ptr<BallControl>& ball,
                        const WeatherSprites& sprites, HoleInterface& hole) {
    auto& dim = makePanel(engine, canvas, "LevelClear", Placement::fill(), kDim);
    // Closes the books on the hole when the cup's countdown first shows the window.
    dim.object().addComponent<ClearWindowCall>();
    dim.object().setActive(false);
    hole.levelClear = &dim.object();
    // Opaque: the display behind it must not read through the card.
    auto& window = makeFrame(engine, dim.node(), "ClearWindow",
                             at(kCentre, {0, 0}, kClearedWindowSize), true, kWindowSprite);
    makeText(engine, window.node(), "ClearedTitle", "HOLE CLEARED", at(kTop, {0, -14}, {560, 64}),
             44);
    // The window has its own weather and course elements besides those of the display, so a change
    // of weather or course has to be written to both.
    hole.clearedWeatherIcon = &makeImage(engine, window.node(), "ClearedWeatherIcon", sprites.sunny,
                                         at(kTopLeft, {64, -22}, {52, 52}));
    hole.clearedWeatherWord =
        &makeText(engine, window.node(), "ClearedWeatherText", "Sunny",
                  at(kTopLeft, {126, -22}, {200, 52}), 24, platform::TextAlignment::MiddleLeft);
    hole.clearedCourseName =
        &makeText(engine, window.node(), "ClearedCourseText", "Pebble Beach",
                  at(kTopRight, {-64, -22}, {260, 52}), 24, platform::TextAlignment::MiddleRight);
    buildScoreCard(engine, window.node(), hole);
    // Between the score card's last row and the buttons.
    hole.clearedToPar =
        &makeText(engine, window.node(), "ClearedToPar", "", at(kTop, {0, -468}, {900, 48}), 28);
    hole.clearedToPar->setColor(kHeadingColour);
    // The proud figures of both golfers in the bottom-left corner, hidden until the window shows
    // the chosen one's.
    const ClearedPoses poses = buildClearedPoses(engine, window.node());
    // Both figures come back inactive, and their handles are kept so that one can be switched on.
    hole.firstGolferPose = poses.first;
    hole.secondGolferPose = poses.second;

    const std::array<ButtonSpec<BallControl>, 3> buttons{{
        {"Retry", "RETRY", &BallControl::Retry},
        {"Home", "HOME", &BallControl::Home},
        {"Next", "NEXT HOLE", &BallControl::Next},
    }};
    // The factor of 1.1 widens the row to -253, 0 and 253, which leaves 23 between buttons 230
    // wide. The leftmost edge is then at -368, to the right of the golfers' feet at -460.
    for (size_t i = 0; i < buttons.size(); ++i) {
        addButton(engine, window.node(), buttons[i], at({0.5f, 0}, {rowX(i) * 1.1f, 24}, {230, 80}),
                  ball);
    }
}

// Builds the help, the instructions and the pause window. The first two are pop-ups driven by
// triggers; the pause window has no controller and is shown by making its object active.
void buildHelpAndPause(Engine& engine, Node& canvas, const std::shared_ptr<BallControl>& ball,
                       HoleInterface& hole) {
    auto help = makeFramedPopup(engine, canvas, "HelpPanel", "ishelp", "ishelpclose",
                                at(kCentre, {0, 0}, {760, 420}));
    hole.help = help.controller;
    makeText(engine, help.panel->node(), "HelpText",
             "Drag the arrow to aim. Pick a club. Hold the shot button and let go.",
             at(kTop, {0, -40}, {700, 200}), 30);
    addButton(engine, help.panel->node(),
              ButtonSpec<BallControl>{"CloseHelp", "OK", &BallControl::CloseHelp},
              at({0.5f, 0}, {0, 30}, {220, 90}), ball);

    // Covers the whole canvas, unlike the help panel, so its text and button are placed from the
    // screen's top and bottom edges.
    auto instructions = makeFramedPopup(engine, canvas, "InstructionsPanel", "isinstrct",
                                        "isinstrctclose", Placement::fill());
    hole.instructions = instructions.controller;
    makeText(engine, instructions.panel->node(), "InstructionsText",
             "Each hole allows seven shots. Hold the power bar high for points.",
             at(kTop, {0, -80}, {1000, 300}), 34);
    addButton(engine, instructions.panel->node(),
              ButtonSpec<BallControl>{"CloseInstruct", "PLAY", &BallControl::CloseInstruct},
              at({0.5f, 0}, {0, 60}, {260, 100}), ball);

    // The dimming panel is the object that is switched on and off, and the framed window comes
    // with it as its child.
    auto& pause = makePanel(engine, canvas, "PauseWindow", Placement::fill(), kDim);
    pause.object().setActive(false);
    hole.pauseWindow = &pause.object();
    auto& window = makeFrame(engine, pause.node(), "PausePanel", at(kCentre, {0, 0}, {420, 420}),
                             true, kWindowSprite);
    makeText(engine, window.node(), "PauseTitle", "PAUSED", at(kTop, {0, -20}, {380, 60}), 40);
    const std::array<ButtonSpec<BallControl>, 3> buttons{{
        {"Continue", "CONTINUE", &BallControl::Continue},
        {"Retry", "RETRY", &BallControl::Retry},
        {"Home", "HOME", &BallControl::Home},
    }};
    // The tops lie 100, 200 and 300 down, so buttons 80 high stand 20 apart; the first starts 20
    // below the title and the last ends 40 above the panel's bottom.
    for (size_t i = 0; i < buttons.size(); ++i) {
        addButton(engine, window.node(), buttons[i],
                  at(kTop, {0, -100.0f - 100.0f * static_cast<float>(i)}, {300, 80}), ball);
    }
}

}  // namespace

// The given controller becomes the target of every button except those for choosing clubs. All
// elements live under the new canvas, so the handles returned are of use only as long as it
// exists.
HoleInterface buildHoleInterface(Engine& engine, const std::shared_ptr<BallControl>& controller,
                                 const WeatherSprites& sprites) {
    HoleInterface hole;
    auto& canvas = engine.createObject("HoleCanvas");
    // Added before fitToScreen, because the fitting behaviour looks for a Canvas on its own object
    // and does nothing without one.
    canvas.addComponent<platform::Canvas>();
    fitToScreen(canvas);
    hole.canvas = &canvas;

    // The display comes first, so that the panels and windows built after it are drawn over it.
    buildHeadsUpDisplay(engine, canvas.node(), controller, sprites, hole);
    buildClubPanel(engine, canvas.node(), hole);
    buildPanels(engine, canvas.node(), controller, hole);
    buildClearedWindow(engine, canvas.node(), controller, sprites, hole);
    buildHelpAndPause(engine, canvas.node(), controller, hole);

    // Comes last, since it needs a text from the display and both a text and the panel of the
    // cleared window. It sits on the canvas, so it does not go inactive with that window.
    auto& toPar = canvas.addComponent<StrokesToPar>();
    toPar.roundText = *hole.toPar;
    toPar.clearedText = *hole.clearedToPar;
    toPar.clearedWindow = *hole.levelClear;
    return hole;
}

}  // namespace content
