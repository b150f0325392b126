#include "content/scenes/LogoScene.h"

#include "ads/QuorbixSdk.h"
#include "content/assets/SpriteLibrary.h"
#include "content/scenes/MenuWidgets.h"
#include "menus/PreLoader.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

void buildLogoScene(platform::Engine& engine) {
    auto& canvas = makeMenuCanvas(engine, "LogoCanvas");
    auto& node = canvas.node();
    makePanel(engine, node, "Background", Placement::fill(), kMenuBackdrop, false);

    // The logo: the flag planted beside the name, a ball at its foot, the tagline below.
    auto& sprites = SpriteLibrary::shared();
    auto& art = makeGroup(engine, node, "LogoArt", centred({0, 40}, {1000, 360}));
    makeImage(engine, art.node(), "LogoFlag", sprites.get("flag"), centred({-330, 40}, {200, 200}));
    makeImage(engine, art.node(), "LogoBall", sprites.get("ball"), centred({-250, -50}, {56, 56}));
    makeMenuText(engine, art.node(), "LogoTitle", "FAIRWAY", centred({80, 40}, {640, 170}), 128);
    makeMenuText(engine, art.node(), "LogoTagline", "a round of golf, wherever you are",
                 centred({0, -130}, {900, 60}), 34);

    // The cover is the scene's first (and only) canvas group: the logo fade takes that one.
    auto& cover =
        makePanel(engine, node, "Cover", Placement::fill(), platform::Color::black(), false)
            .object();
    cover.addComponent<platform::CanvasGroup>();
    engine.createObject("PreLoader").addComponent<PreLoader>();

    // Keeps itself across scene loads at creation.
    engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>();
}

}  // namespace content
