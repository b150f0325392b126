// Every screen of the game at every phone shape from 16:9 to 22:9, and upright: nothing a player
// must read or press overlaps anything else of the kind, and all of it lies on the screen. What a
// player reads is a label's glyphs as the interface font lays them out, and the pictures (the
// power bar, icons, the map); what a player presses is a button. An element that lies wholly
// under a later-drawn element that takes presses (a window, a dimmed cover) is out of play and not
// counted; a label inside its button, or anything inside its own parent, is not an overlap.
// Upright, the turn-your-phone screen covers everything.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/PortraitScreen.h"
#include "platform/core/Screen.h"
#include "platform/render/opengl/FontAtlas.h"
#include "platform/render/opengl/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VisibleElements.h"

namespace {

using platform::Rectangle;

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << " x " << shape.height;
}

platform::FontAtlas& font() {
    static platform::FontAtlas atlas;
    return atlas;
}

// One thing on the screen that a player reads or presses.
struct Piece {
    std::string name;
    Rectangle area;
    const platform::VisibleElement* element;
};

bool overlap(const Rectangle& a, const Rectangle& b) {
    return !Rectangle::intersection(a, b).empty();
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
    return Rectangle::intersection(inner, outer) == inner;
}

bool isAncestor(const platform::SceneObject& above, const platform::SceneObject& below) {
    for (const platform::Node* node = below.node().parent(); node; node = node->parent()) {
        if (&node->object() == &above) return true;
    }
    return false;
}

// The element's name with its parent's, which tells apart the many "Label"s and "Retry"s.
std::string nameOf(const platform::SceneObject& object) {
    const platform::Node* parent = object.node().parent();
    return (parent ? parent->object().name() + "/" : std::string()) + object.name();
}

// A picture that tells the player something by itself: a meter and its fill, an icon, the hole's
// map; not a frame behind labels (the labels count), nor a frame that marks a choice, which is
// drawn around it, over or under it, by design.
bool isPicture(const platform::SceneObject& object) {
    const auto* image = object.getComponent<platform::Image>();
    if (!image) return false;
    if (image->type() == platform::Image::Type::Filled) return true;
    const std::string& name = object.name();
    const bool marker = name.size() > 6 && name.compare(name.size() - 6, 6, "Marker") == 0;
    auto& self = const_cast<platform::SceneObject&>(object);
    return image->sprite() && !image->raycastTarget() && !marker &&
           self.getComponentsInChildren<platform::Text>().empty();
}

// Marks drawn on a picture (the ball and the tee on the hole's map) may meet.
bool onOnePicture(const platform::SceneObject& a, const platform::SceneObject& b) {
    const platform::Node* parent = a.node().parent();
    if (!parent || parent != b.node().parent()) return false;
    const auto* image = parent->object().getComponent<platform::Image>();
    return image && image->sprite();
}

class ScreenLayout : public menus::testing::MenuTest, public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font().valid());
        platform::Screen::setSize(GetParam().width, GetParam().height);
        engine.scenes().setBuildList(content::buildList());
        engine.prefs().setInt("isfirst", 1);
    }
    void TearDown() override {
        platform::Screen::setSize(platform::Screen::kReferenceWidth,
                                  platform::Screen::kReferenceHeight);
    }

    // What a player reads or presses now, out of the pieces that lie wholly under a later
    // press-taking element.
    std::vector<Piece> pieces(const std::vector<platform::VisibleElement>& shown) const {
        std::vector<Piece> found;
        for (size_t i = 0; i < shown.size(); ++i) {
            const platform::VisibleElement& element = shown[i];
            if (element.figure || element.alpha <= 0) continue;
            Rectangle area = element.visibleRect();
            const platform::SceneObject& object = *element.object;
            if (const auto* text = object.getComponent<platform::Text>()) {
                if (text->text().empty()) continue;
                const float scale = element.screenRect.height / element.rect->rect().height;
                area = platform::layoutText(font(), text->text(),
                                            static_cast<float>(text->fontSize()) * scale,
                                            element.screenRect, text->alignment())
                           .bounds;
            } else if (!object.getComponent<platform::Button>() && !isPicture(object)) {
                continue;
            }
            area = Rectangle::intersection(area, element.visibleRect());
            if (area.empty()) continue;
            // Of what lies on the screen, nothing shows past a cover over all of it.
            const Rectangle onScreen = Rectangle::intersection(area, screenArea());
            bool covered = false;
            for (size_t j = i + 1; j < shown.size() && !covered; ++j) {
                const platform::VisibleElement& above = shown[j];
                covered = !above.figure && above.raycastTarget && above.blocksRaycasts &&
                          !isAncestor(object, *above.object) &&
                          inside(onScreen, above.visibleRect());
            }
            if (!covered) found.push_back({nameOf(object), area, &element});
        }
        return found;
    }

    void expectClear(const std::string& screen) {
        SCOPED_TRACE(screen);
        frames(1);
        const auto shown = platform::collectVisibleElements(engine);
        const std::vector<Piece> found = pieces(shown);
        EXPECT_GE(found.size(), 2u) << "nothing to read or press";
        const Rectangle whole = screenArea();
        for (size_t i = 0; i < found.size(); ++i) {
            const Piece& a = found[i];
            EXPECT_TRUE(inside(a.area, whole)) << a.name << " leaves the screen";
            for (size_t j = i + 1; j < found.size(); ++j) {
                const Piece& b = found[j];
                const platform::SceneObject& first = *a.element->object;
                const platform::SceneObject& second = *b.element->object;
                if (isAncestor(first, second) || isAncestor(second, first) ||
                    onOnePicture(first, second))
                    continue;
                EXPECT_FALSE(overlap(a.area, b.area)) << a.name << " and " << b.name;
            }
        }
    }

    // Of the tabs' marks, only the open tab's shows, just under that tab.
    void expectTabMarked(const std::string& tab) {
        if (upright()) return;
        SCOPED_TRACE(tab);
        const auto shown = platform::collectVisibleElements(engine);
        const platform::VisibleElement* button = nullptr;
        std::vector<const platform::VisibleElement*> marks;
        for (const auto& element : shown) {
            const std::string& name = element.object->name();
            if (name == tab) button = &element;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, "Tab") == 0)
                marks.push_back(&element);
        }
        ASSERT_TRUE(button);
        ASSERT_EQ(marks.size(), 1u);
        const Rectangle mark = marks.front()->screenRect;
        const Rectangle face = button->screenRect;
        EXPECT_GT(mark.center().x, face.x);
        EXPECT_LT(mark.center().x, face.max().x);
        EXPECT_LE(mark.max().y, face.y);
        EXPECT_GT(mark.max().y, face.y - face.height / 2);
    }

    bool upright() const { return GetParam().height > GetParam().width; }
    static Rectangle screenArea() {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    // Upright, the cover is all there is to read.
    void expectCovered(const std::string& screen) {
        SCOPED_TRACE(screen);
        frames(1);
        for (const Piece& piece : pieces(platform::collectVisibleElements(engine)))
            EXPECT_EQ(piece.name.rfind("PortraitCover/", 0), 0u) << piece.name << " shows";
        auto* screenService = engine.service<PortraitScreen>();
        ASSERT_TRUE(screenService);
        EXPECT_TRUE(screenService->covering());
        EXPECT_EQ(engine.clock().timeScale(), 0.0f);
    }

    void check(const std::string& screen) {
        if (upright()) {
            expectCovered(screen);
        } else {
            expectClear(screen);
        }
    }
    // A tap on a covered screen reaches nothing; the cover is lifted for it.
    bool press(const std::string& control) {
        if (!upright()) return tap(control);
        platform::Screen::setSize(GetParam().height, GetParam().width);
        frames(1);
        const bool pressed = tap(control);
        platform::Screen::setSize(GetParam().width, GetParam().height);
        frames(1);
        return pressed;
    }
};

TEST_P(ScreenLayout, MenusKeepWhatAPlayerReadsAndPressesApart) {
    enter("Home");
    check("title");
    ASSERT_TRUE(press("Instruction"));
    frames(30);
    check("how to play, first page");
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(press("NextScreen"));
        frames(60);
    }
    check("how to play, last page");

    engine.prefs().setInt("nextsceneload", 3);
    enter("Home");
    check("title with a round to continue");

    enter("Course");
    check("golfer tab");
    expectTabMarked("Select_Character");
    ASSERT_TRUE(press("Select_Weather"));
    check("weather tab");
    expectTabMarked("Select_Weather");
    ASSERT_TRUE(press("Select_GolfCource"));
    check("course tab");
    expectTabMarked("Select_GolfCource");
    engine.prefs().setInt("isfirst", 0);
    enter("Course");
    frames(30);
    check("welcome");
}

TEST_P(ScreenLayout, HoleKeepsWhatAPlayerReadsAndPressesApart) {
    // The first visit's help opens a second after the opening.
    engine.prefs().setInt("HelpWindow", 1);
    engine.prefs().setInt("isfirsthelp", 0);
    enter("Mode1");
    if (upright()) {
        // The hole waits under the cover from its first frame.
        frames(90);
        check("hole");
        return;
    }
    frameLength = 0.1f;
    frames(90);
    frameLength = kFrame;
    check("help over the hole");
    ASSERT_TRUE(press("CloseHelp"));
    frames(30);
    check("hole");
    ASSERT_TRUE(press("ShotActive"));
    check("clubs");
    ASSERT_TRUE(press("WoodClub_Active"));
    check("wood distances");
    ASSERT_TRUE(press("YD_250"));
    check("a distance chosen");
    if (!upright()) {
        // The chosen distance's highlight lies under its label, which stays as it was.
        const auto shown = platform::collectVisibleElements(engine);
        int highlight = -1, label = -1;
        for (size_t i = 0; i < shown.size(); ++i) {
            const std::string name = nameOf(*shown[i].object);
            if (name == "YD_250/green_250") highlight = static_cast<int>(i);
            if (name == "YD_250/Label") label = static_cast<int>(i);
        }
        ASSERT_GE(highlight, 0);
        EXPECT_GT(label, highlight);
    }
    ASSERT_TRUE(press("Back"));  // to the clubs
    ASSERT_TRUE(press("Back"));  // the panel closes
    ASSERT_TRUE(press("Pause"));
    check("paused");
    ASSERT_TRUE(press("Continue"));

    ASSERT_TRUE(BallControl::instance);
    BallControl::instance->Video();
    frames(30);
    check("continue offer");
    BallControl::instance->NoVideo();
    frames(30);
    check("hole failed");

    platform::SceneObject* cleared = objectNamed("LevelClear");
    ASSERT_TRUE(cleared);
    cleared->setActive(true);
    check("hole cleared");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenLayout,
    ::testing::Values(Shape{"Reference16by9", 1280, 720}, Shape{"FullHd16by9", 1920, 1080},
                      Shape{"Wide18by9", 2160, 1080}, Shape{"Wide19p5by9", 2340, 1080},
                      Shape{"Narrow20by9", 1600, 720}, Shape{"Wide20by9", 2400, 1080},
                      Shape{"Wide22by9", 2640, 1080}, Shape{"Upright9by16", 720, 1280},
                      Shape{"Upright9by20", 1080, 2400}),
    [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
