/*
 * Gives the menu scenes their common widgets by wrapping the general makeButton, makePanel,
 * makeText and makeImage builders and adding the menu's sprites, colours and font sizes. The
 * placement helpers describe where a widget sits in its parent, and the widget builders return the
 * new object so that callers can connect clicks or add children. A pop-up is the one widget with
 * behaviour: it starts hidden and is then driven only by two named triggers on its animation
 * controller.
 */
#include "content/scenes/MenuWidgets.h"

#include "content/assets/SpriteLibrary.h"
#include "content/hole/CanvasFit.h"
#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAnimatedProperties.h"

namespace content {

using platform::Engine;
using platform::Node;
using platform::Vector2;

namespace {

// Seconds a pop-up takes to fade in and out, and how far (canvas units) its window rises as it
// comes in.
constexpr float kPopupFadeIn = 0.25f;
constexpr float kPopupFadeOut = 0.2f;
constexpr float kPopupRise = 40;

// Replaces the flat face of a button made by makeButton with a sprite, drawn untinted.
void dressFace(platform::Button& button, const char* sprite) {
    // A button without an Image is left as it is. White leaves the sprite's own colours unchanged.
    if (auto* face = button.object().getComponent<platform::Image>()) {
        face->setSprite(SpriteLibrary::shared().get(sprite));
        face->setColor(platform::Color::white());
    }
}

std::shared_ptr<platform::AnimationClip> popupClip(const std::string& name) {
    return std::make_shared<platform::AnimationClip>(name);
}

}  // namespace

// Sets no anchor or pivot, so those keep Placement's defaults. The position is an offset from the
// parent's middle, with y upwards.
Placement centred(Vector2 position, Vector2 size) {
    return {.position = position, .size = size};
}

// Using one point as both anchor and pivot makes the position the gap between matching edges. With
// anchor {1, 0} and position {-50, 40}, the widget's right edge is 50 units inside the parent's
// right edge and its bottom edge 40 units above the parent's.
Placement pinned(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchor = anchor, .pivot = anchor, .position = position, .size = size};
}

platform::SceneObject& makeMenuCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    auto& canvas = engine.createObject(name);
    canvas.addComponent<platform::Canvas>().setSortingOrder(sortingOrder);
    fitToScreen(canvas);
    return canvas;
}

platform::Button& makeMenuButton(Engine& engine, Node& parent, const std::string& name,
                                 const std::string& label, const Placement& placement,
                                 int fontSize) {
    auto& button = makeButton(engine, parent, name, label, placement, platform::Color::white());
    dressFace(button, "button");
    // The font size is applied afterwards, on the "Label" child that makeButton creates; if that
    // child or its Text is absent, the size is simply not applied.
    if (Node* child = button.node().find("Label")) {
        if (auto* text = child->object().getComponent<platform::Text>())
            text->setFontSize(fontSize);
    }
    return button;
}

platform::Button& makeIconButton(Engine& engine, Node& parent, const std::string& name,
                                 platform::SpriteHandle icon, const std::string& label,
                                 const Placement& placement) {
    // The icon wins over the label: when both are given, the label is left empty.
    auto& button =
        makeButton(engine, parent, name, icon ? "" : label, placement, platform::Color::white());
    dressFace(button, "round_button");
    if (icon) {
        // The picture keeps a rim of the round face visible: a 110-unit button gets a 66-unit
        // icon.
        const Vector2 size = placement.size * 0.6f;
        makeImage(engine, button.node(), "Icon", std::move(icon), centred({0, 0}, size));
    }
    return button;
}

platform::SceneObject& makeMarker(Engine& engine, Node& parent, const std::string& name,
                                  const Placement& placement) {
    auto& marker = makePanel(engine, parent, name, placement, kMenuMarker, false).object();
    // Starts hidden; whoever handles the choice has to activate the marker of the chosen item.
    marker.setActive(false);
    return marker;
}

MenuPopup makeMenuPopup(Engine& engine, Node& parent, const std::string& name,
                        const std::string& showTrigger, const std::string& hideTrigger,
                        Vector2 windowSize, const std::string& title) {
    // The root stays active and carries the controller, while only its child "Panel" is switched
    // on and off. Switching the root off instead would stop the controller that has to show the
    // pop-up again.
    auto& root = makeGroup(engine, parent, name, Placement::fill());
    auto& panel = makePanel(engine, root.node(), "Panel", Placement::fill(), kMenuDim).object();
    // The alpha tracks below need this group; through it the dimming and the window fade as one.
    panel.addComponent<platform::CanvasGroup>();
    auto& window =
        makePanel(engine, panel.node(), "Window", centred({0, 0}, windowSize), kMenuWindow)
            .object();
    makeMenuText(engine, window.node(), "Title", title,
                 pinned({0.5f, 1}, {0, -24}, {windowSize.x - 60, 70}), 44, kMenuWindowText);
    // Hidden at once, without waiting for the controller to apply its first state.
    panel.setActive(false);

    const auto active = platform::AnimatedProperty::active();
    const auto alpha = platform::canvasGroupAlpha();
    auto closed = popupClip(name + "Closed");
    // Track paths are relative to the root, so they must match the object names "Panel" and
    // "Window" given above.
    closed->addTrack("Panel", active).key(0, 0);
    auto opening = popupClip(name + "Opening");
    // The panel is switched on at time 0, while its alpha is still 0, so it fades in instead of
    // flashing up. Meanwhile the window rises from 40 units below its place.
    opening->addTrack("Panel", active).key(0, 1);
    opening->addTrack("Panel", alpha).key(0, 0).key(kPopupFadeIn, 1);
    opening->addTrack("Panel/Window", platform::anchoredPosition())
        .key(0, Vector2{0, -kPopupRise})
        .key(kPopupFadeIn, Vector2{0, 0});
    auto closing = popupClip(name + "Closing");
    closing->addTrack("Panel", alpha).key(0, 1).key(kPopupFadeOut, 0);
    // The panel is switched off only at 0.2 s, when the alpha has reached 0; doing it at the start
    // would cut off the fade.
    closing->addTrack("Panel", active).key(0, 1).key(kPopupFadeOut, 0);

    auto& controller = root.addComponent<platform::AnimationController>();
    // No transition leads back to "Closed": after being dismissed, the pop-up rests at the end of
    // "Closing", which also leaves the panel inactive.
    controller.addState({.name = "Closed", .clip = closed});
    controller.addState({.name = "Opening", .clip = opening});
    controller.addState({.name = "Closing", .clip = closing});
    controller.addTransition({.from = "", .to = "Opening", .trigger = showTrigger});
    controller.addTransition({.from = "", .to = "Closing", .trigger = hideTrigger});
    // Unscaled time lets the pop-up open and close even while the game's time scale is zero.
    controller.setUpdateMode(platform::AnimationUpdateMode::UnscaledTime);
    // The pointers refer to objects owned by the scene, so they are valid only as long as the
    // pop-up exists.
    return {&controller, &panel, &window};
}

platform::Text& makeMenuText(Engine& engine, Node& parent, const std::string& name,
                             const std::string& text, const Placement& placement, int fontSize,
                             platform::Color color) {
    auto& label = makeText(engine, parent, name, text, placement, fontSize);
    label.setColor(color);
    return label;
}

}  // namespace content
