#include "content/scenes/PortraitCover.h"

#include "content/assets/SpriteLibrary.h"
#include "content/scenes/MenuWidgets.h"
#include "menus/PortraitScreen.h"
#include "platform/ads/AdCard.h"
#include "platform/ui/Canvas.h"

namespace content {

namespace {

// Above every other canvas, the advert's included; opaque and catching every press, so that
// nothing of the game shows or is pressed through it. The canvas weighs the screen's width and
// height alike (the default), so that the message fits an upright screen.
platform::SceneObject& buildPortraitCover(platform::Engine& engine) {
    auto& root = engine.createObject("PortraitScreen");
    root.addComponent<platform::Canvas>().setSortingOrder(platform::AdCard::kSortingOrder + 1);
    auto& cover = makePanel(engine, root.node(), "PortraitCover", Placement::fill(), kMenuBackdrop);
    makeImage(engine, cover.node(), "PortraitIcon", SpriteLibrary::shared().get("flag"),
              centred({0, 150}, {160, 160}));
    makeMenuText(engine, cover.node(), "PortraitTitle", "Turn your phone",
                 centred({0, 0}, {560, 90}), 56);
    makeMenuText(engine, cover.node(), "PortraitText",
                 "Fairway is played with the phone on its side. The game waits for you.",
                 centred({0, -110}, {520, 120}), 28);
    return root;
}

}  // namespace

void ensurePortraitScreen(platform::Engine& engine) {
    if (engine.service<PortraitScreen>()) return;
    engine.addService<PortraitScreen>().setCoverBuilder(buildPortraitCover);
}

}  // namespace content
