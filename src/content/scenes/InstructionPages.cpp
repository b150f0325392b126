#include "content/scenes/InstructionPages.h"

#include <array>
#include <memory>
#include <string>

#include "content/assets/SpriteLibrary.h"
#include "content/scenes/MenuWidgets.h"
#include "menus/ScrollSnapRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

namespace content {

using platform::Vector2;

namespace {

constexpr Vector2 kPageSize{720, 300};
// In the 960 x 580 window: the pages and their arrows between the title and the page icons, the
// icons clear above the close button (whose top is 170 units below the window's middle).
constexpr float kPagesY = 40;
constexpr float kIconsY = -140;

struct Page {
    const char* heading;
    const char* text;
};

constexpr std::array<Page, 3> kPages{{
    {"AIM", "Drag the arrow left or right to set the line of your shot. The ball turns with it."},
    {"CLUB",
     "Open the club panel and pick a wood, an iron or the putter, then one of its three "
     "distances."},
    {"SHOOT",
     "Hold the shot button: the shot has its full power at once, and the bar earns points "
     "while it stands high. Let go before it falls back to keep the distance."},
}};

// The page icons take their sprites' native sizes as the pages turn: the page in view a little
// larger than the others, both small enough to stand apart on their row.
constexpr Vector2 kSelectedIconSize{26, 26};
constexpr Vector2 kUnselectedIconSize{20, 20};
constexpr float kIconSpacing = 40;

// The sprite at another native size, under another name.
std::shared_ptr<platform::Sprite> resized(const platform::SpriteHandle& sprite,
                                          const std::string& name, Vector2 size) {
    auto copy = std::make_shared<platform::Sprite>(*sprite);
    copy->pixels = sprite->pixelsNow();
    copy->name = name;
    copy->size = size;
    return copy;
}

// The sprite with its pixels faded to a third of their opacity: the icon of a page not in view.
platform::SpriteHandle faded(const platform::SpriteHandle& sprite, const std::string& name) {
    auto copy = resized(sprite, name, kUnselectedIconSize);
    copy->drawPixels = nullptr;  // these are not the pixels it would draw
    for (size_t alpha = 3; alpha < copy->pixels.size(); alpha += 4)
        copy->pixels[alpha] = static_cast<uint8_t>(copy->pixels[alpha] / 3);
    return copy;
}

}  // namespace

ScrollSnapRect& buildInstructionPages(platform::Engine& engine, platform::Node& window) {
    // The viewport: an image clipped by its mask, one page in size, dragged sideways only.
    auto& view = makePanel(engine, window, "HowToPlay", centred({0, kPagesY}, kPageSize), kMenuCard)
                     .object();
    view.addComponent<platform::Mask>().setShowMaskGraphic(true);
    auto& scroll = view.addComponent<platform::ScrollView>();
    auto& pages = makeGroup(engine, view.node(), "Pages", centred({0, 0}, {kPageSize.x, 0}));
    // Stretched vertically, so that the content is as tall as the view; the snap lays it out.
    auto& pagesRect = platform::UiRect::of(pages);
    pagesRect.setAnchorMin({0.5f, 0});
    pagesRect.setAnchorMax({0.5f, 1});
    scroll.setContent(pagesRect);
    scroll.setHorizontal(true);
    scroll.setVertical(false);
    scroll.setMovementType(platform::ScrollView::MovementType::Unrestricted);
    for (size_t i = 0; i < kPages.size(); ++i) {
        auto& page = makeGroup(engine, pages.node(), "Page" + std::to_string(i + 1),
                               centred({0, 0}, kPageSize));
        makeMenuText(engine, page.node(), "Heading", kPages[i].heading,
                     pinned({0.5f, 1}, {0, -20}, {600, 60}), 40);
        makeMenuText(engine, page.node(), "Text", kPages[i].text, centred({0, -30}, {640, 180}),
                     30);
    }

    auto& snap = view.addComponent<ScrollSnapRect>();
    const Vector2 buttonSize{80, 80};
    snap.prevButton = makeIconButton(engine, window, "PreviousScreen", nullptr, "<",
                                     centred({-420, kPagesY}, buttonSize))
                          .object();
    snap.nextButton = makeIconButton(engine, window, "NextScreen", nullptr, ">",
                                     centred({420, kPagesY}, buttonSize))
                          .object();

    const auto ball = SpriteLibrary::shared().get("ball");
    snap.selectedPage = resized(ball, "ball", kSelectedIconSize);
    snap.unselectedPage = faded(ball, "ball_faded");
    auto& icons = makeGroup(engine, window, "PageIcons", centred({0, kIconsY}, {120, 30}));
    for (size_t i = 0; i < kPages.size(); ++i) {
        const float x = kIconSpacing * (static_cast<float>(i) - 1.0f);
        makeImage(engine, icons.node(), "PageIcon" + std::to_string(i + 1), snap.unselectedPage,
                  centred({x, 0}, kUnselectedIconSize));
    }
    snap.pageSelectionIcons = icons.node();
    return snap;
}

}  // namespace content
