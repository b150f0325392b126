// The paged scroll view: the page layout, the starting page, the glide, the previous and next
// buttons (off at the ends), the flick against the settle on the nearest page (by distance, time
// and the tie at half a page), the page icons and views set up wrongly. Drags go through the event
// system from pointer movements of whole canvas units (the headless screen is the reference
// canvas).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/hole/InterfaceBuilder.h"
#include "menus/ScrollSnapRect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace menus::testing {
namespace {

using content::Placement;
using platform::Vector2;

// How the test view is made; the defaults are three horizontal pages 300.7 x 200 units.
struct ViewSettings {
    int pages = 3;
    bool horizontal = true;
    bool vertical = false;
    int startingPage = 0;
    bool buttons = false;
    // Icons: none, or this many children of the icon row (with both sprites set).
    std::optional<int> icons = std::nullopt;
    // An icon index that gets no image.
    std::optional<int> iconWithoutImage = std::nullopt;
};

class ScrollSnapRectTest : public ::testing::Test {
  protected:
    static constexpr Vector2 kCentre{640, 360};

    void build(const ViewSettings& settings = {}) {
        engine.build([&] {
            auto& canvas = engine.createObject("Canvas");
            canvas.addComponent<platform::Canvas>();
            auto& view = content::makePanel(engine, canvas.node(), "PagedView",
                                            {.size = {300.7f, 200}}, {1, 1, 1, 1})
                             .object();
            view.addComponent<platform::Mask>();
            scroll = &view.addComponent<platform::ScrollView>();
            auto& pages = content::makeGroup(engine, view.node(), "Pages", {});
            // Stretched vertically, so that a size delta of (width, 0) keeps the view's height.
            auto& pagesRect = platform::UiRect::of(pages);
            pagesRect.setAnchorMin({0.5f, 0});
            pagesRect.setAnchorMax({0.5f, 1});
            scroll->setContent(pagesRect);
            scroll->setHorizontal(settings.horizontal);
            scroll->setVertical(settings.vertical);
            // Unrestricted: the content moves exactly with the pointer.
            scroll->setMovementType(platform::ScrollView::MovementType::Unrestricted);
            for (int i = 0; i < settings.pages; ++i) {
                content::makePanel(engine, pages.node(), "Page" + std::to_string(i),
                                   {.size = {300, 200}}, {0.2f, 0.4f, 0.8f, 1});
            }
            snap = &view.addComponent<ScrollSnapRect>();
            snap->startingPage = settings.startingPage;
            if (settings.buttons) {
                for (const char* name : {"PreviousScreen", "NextScreen"}) {
                    auto& button = content::makeButton(
                        engine, canvas.node(), name, name,
                        {.position = {name[0] == 'P' ? -300.0f : 300.0f, -250}}, {});
                    (name[0] == 'P' ? snap->prevButton : snap->nextButton) = button.object();
                }
            }
            if (settings.icons) {
                unselected = content::flatSprite("Unselected", {16, 16});
                selected = content::flatSprite("Selected", {24, 24});
                snap->unselectedPage = unselected;
                snap->selectedPage = selected;
                auto& row = content::makeGroup(engine, canvas.node(), "Icons",
                                               {.position = {0, 150}, .size = {200, 30}});
                snap->pageSelectionIcons = row.node();
                for (int i = 0; i < *settings.icons; ++i) {
                    auto& icon = content::makeGroup(engine, row.node(), "Icon" + std::to_string(i),
                                                    {.size = {10, 10}});
                    if (settings.iconWithoutImage != i)
                        icons.push_back(&icon.addComponent<platform::Image>());
                    else
                        icons.push_back(nullptr);
                }
            }
        });
        container = scroll->content().get();
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(frameLength);
    }
    // Runs frames until the glide ends (at most two seconds of them).
    void settle() {
        for (int i = 0; i < 600 && snap->gliding(); ++i)
            frames(1);
    }
    // A drag from the view's centre: `first` units in the first moving frame, then `step` units
    // in each of `steps` frames, released in the next frame (frames of frameLength seconds).
    void drag(Vector2 first, Vector2 step, int steps) {
        engine.input().warpPointer(kCentre);
        engine.input().setPointerHeld(true);
        frames(1);
        Vector2 at = kCentre + first;
        engine.input().movePointer(at);
        frames(1);
        for (int i = 0; i < steps; ++i) {
            at = at + step;
            engine.input().movePointer(at);
            frames(1);
        }
        engine.input().setPointerHeld(false);
        frames(1);
    }
    Vector2 position() const { return container->anchoredPosition(); }
    Vector2 pageAt(int index) const {
        return container->node()
            .child(static_cast<size_t>(index))
            ->object()
            .getComponent<platform::UiRect>()
            ->anchoredPosition();
    }

    float frameLength = 1.0f / 60;
    platform::LogCapture log;
    platform::Engine engine;
    platform::ScrollView* scroll = nullptr;
    platform::UiRect* container = nullptr;
    ScrollSnapRect* snap = nullptr;
    platform::SpriteHandle unselected, selected;
    std::vector<platform::Image*> icons;
};

TEST_F(ScrollSnapRectTest, LaysThePagesOutOneWholeViewportApart) {
    struct Case {
        bool horizontal;
        std::vector<Vector2> pages;
        Vector2 size;
        Vector2 firstPage;
    };
    const Case cases[] = {
        {true, {{-300, 0}, {0, 0}, {300, 0}}, {900, 0}, {300, 0}},
        // Vertically page 0 is at the top.
        {false, {{0, 200}, {0, 0}, {0, -200}}, {0, 600}, {0, -200}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.horizontal ? "horizontal" : "vertical");
        engine.destroyAllExceptSurvivors();
        build({.horizontal = test.horizontal, .vertical = !test.horizontal});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pageAt(i), test.pages[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(container->sizeDelta(), test.size);
        EXPECT_EQ(position(), test.firstPage);
        EXPECT_EQ(snap->currentPage(), 0);
    }
}

TEST_F(ScrollSnapRectTest, StartingPagePastTheLastShowsTheLast) {
    build({.startingPage = 5, .icons = 3});
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_EQ(position(), (Vector2{-300, 0}));
    EXPECT_EQ(icons[2]->sprite(), selected);
    EXPECT_EQ(icons[0]->sprite(), nullptr);
}

TEST_F(ScrollSnapRectTest, EitherOrNeitherDirectionWarnsAndPagesHorizontally) {
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        engine.destroyAllExceptSurvivors();
        log.clear();
        build({.horizontal = both, .vertical = both});
        EXPECT_TRUE(log.contains(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal."));
        EXPECT_EQ(pageAt(2), (Vector2{300, 0}));
    }
}

struct DragCase {
    const char* name;
    int startingPage;
    float first;  // units the content moves in the first moving frame (before it is measured)
    float step;   // units in each further frame; negative moves the content left
    int steps;
    float frameLength;
    int page;
};

class DragTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, FlickMovesOnePageOtherDragsSettleOnTheNearest) {
    const DragCase& row = GetParam();
    frameLength = row.frameLength;
    build({.startingPage = row.startingPage});
    drag({row.first, 0}, {row.step, 0}, row.steps);
    EXPECT_TRUE(snap->gliding());
    EXPECT_EQ(snap->currentPage(), row.page);
    settle();
    EXPECT_FALSE(snap->gliding());
    // Exactly on the page, with nothing left to slide.
    EXPECT_EQ(position().x, 300.0f - 300.0f * static_cast<float>(row.page));
    EXPECT_EQ(position().y, 0.0f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
}

// The time from the first movement to the release is (steps + 1) frames.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    ::testing::Values(
        // 150 units in all, 120 of them measured, within 0.2 s: a flick.
        DragCase{"QuickHalfPage", 0, -30, -30, 4, 0.04f, 1},
        // The same in 0.4 s: at exactly half a page the lower index is nearest.
        DragCase{"SlowHalfPage", 0, -30, -30, 4, 0.08f, 0},
        // Measured exactly 100: not beyond the threshold.
        DragCase{"ExactlyTheThreshold", 0, -20, -25, 4, 0.04f, 0},
        DragCase{"JustBeyondTheThreshold", 0, -20, -25.5f, 4, 0.04f, 1},
        // Measured a whole page (300): no flick; 460 in all is nearest page 2.
        DragCase{"WholePage", 0, -160, -75, 4, 0.04f, 2},
        DragCase{"FlickBack", 1, 30, 30, 4, 0.04f, 0},
        DragCase{"FlickPastTheLast", 2, -30, -30, 4, 0.04f, 2}),
    [](const ::testing::TestParamInfo<DragCase>& test) { return std::string(test.param.name); });

TEST_F(ScrollSnapRectTest, ButtonsGlideOnePageAndStopAtTheEnds) {
    build({.buttons = true});
    const std::pair<const char*, int> presses[] = {
        {"PreviousScreen", 0}, {"NextScreen", 1}, {"NextScreen", 2}, {"NextScreen", 2}};
    for (const auto& [button, page] : presses) {
        auto point = engine.ensureService<platform::EventSystem>().locateControl(button);
        ASSERT_TRUE(point) << button;
        engine.input().warpPointer(*point);
        engine.input().setPointerHeld(true);
        frames(1);
        engine.input().setPointerHeld(false);
        frames(1);
        EXPECT_EQ(snap->currentPage(), page) << button;
        // An arrow with no page to go to is switched off and faded, label and all.
        for (const auto& [arrow, usable] :
             {std::pair{"PreviousScreen", page > 0}, std::pair{"NextScreen", page < 2}}) {
            platform::SceneObject* object = engine.find(arrow);
            ASSERT_TRUE(object) << arrow;
            EXPECT_EQ(object->getComponent<platform::Button>()->interactable(), usable) << arrow;
            for (auto* graphic : object->getComponentsInChildren<platform::Graphic>())
                EXPECT_EQ(graphic->color().a < 1, !usable) << arrow;
        }
        settle();
    }
    EXPECT_EQ(position(), (Vector2{-300, 0}));
}

TEST_F(ScrollSnapRectTest, GlideHoldsWhileTheGameIsStoppedAndADragStopsIt) {
    build();
    snap->NextScreen();
    engine.clock().setTimeScale(0);
    frames(10);
    EXPECT_EQ(position(), (Vector2{300, 0}));
    EXPECT_TRUE(snap->gliding());
    engine.clock().setTimeScale(1);
    frames(3);
    // Each frame covers decelerationRate x frame length (1/6) of the way left.
    EXPECT_NEAR(position().x, 300 * std::pow(5.0f / 6, 3), 0.01f);
    // A drag begins: the glide stops, and the content stays where the pointer holds it.
    engine.input().warpPointer(kCentre);
    engine.input().setPointerHeld(true);
    frames(1);
    engine.input().movePointer(kCentre + Vector2{1, 0});
    frames(1);
    EXPECT_FALSE(snap->gliding());
    const Vector2 held = position();
    frames(10);
    EXPECT_EQ(position().x, held.x);
    // Let go (slowly, far short of half a page): back to the nearest page, page 1.
    engine.input().setPointerHeld(false);
    frames(1);
    EXPECT_TRUE(snap->gliding());
    EXPECT_EQ(snap->currentPage(), 1);
}

TEST_F(ScrollSnapRectTest, IconsMarkThePageInView) {
    build({.icons = 3});
    EXPECT_EQ(icons[0]->sprite(), selected);
    EXPECT_EQ(platform::UiRect::of(icons[0]->object()).sizeDelta(), (Vector2{24, 24}));
    EXPECT_EQ(icons[1]->sprite(), nullptr);
    snap->NextScreen();
    settle();
    EXPECT_EQ(icons[0]->sprite(), unselected);
    EXPECT_EQ(platform::UiRect::of(icons[0]->object()).sizeDelta(), (Vector2{16, 16}));
    EXPECT_EQ(icons[1]->sprite(), selected);
    EXPECT_EQ(icons[2]->sprite(), nullptr);
}

TEST_F(ScrollSnapRectTest, IconsSetUpWronglyWarnAndPagingGoesOn) {
    struct Case {
        ViewSettings settings;
        const char* warning;
    };
    const Case cases[] = {
        {{.icons = 4},
         "Different count of pages and selection icons - will not show page selection"},
        {{.icons = 3, .iconWithoutImage = 2},
         "Page selection icon at position 2 is missing Image component"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.warning);
        engine.destroyAllExceptSurvivors();
        icons.clear();
        log.clear();
        build(test.settings);
        EXPECT_TRUE(log.contains(test.warning));
        for (int page : {1, 2}) {
            snap->NextScreen();
            settle();
            EXPECT_EQ(snap->currentPage(), page);
        }
        const bool inUse = test.settings.icons == 3;
        EXPECT_EQ(icons[1]->sprite(), inUse ? unselected : nullptr);
    }
}

TEST_F(ScrollSnapRectTest, ViewWithoutPagesMovesNothing) {
    build({.pages = 0, .buttons = true, .icons = 0});
    snap->NextScreen();
    snap->PreviousScreen();
    snap->SetPage(1);
    EXPECT_FALSE(snap->gliding());
    EXPECT_EQ(snap->GetNearestPage(), 0);
    drag({-30, 0}, {-30, 0}, 2);
    EXPECT_FALSE(snap->gliding());
    EXPECT_EQ(snap->currentPage(), 0);
}

}  // namespace
}  // namespace menus::testing
