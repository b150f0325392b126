/*
 * Builds the pieces of an on-screen interface as scene objects under a parent node. Each piece
 * starts as an object whose rectangle is set from a Placement, and the richer builders then add
 * components to it: images and buttons grow from a panel, and a popup is a full-size group holding
 * a panel that an animation controller shows and hides. Nothing is kept between calls.
 */
#include "content/hole/InterfaceBuilder.h"

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationClip.h"

namespace content {

using platform::Engine;
using platform::Node;

// Only `stretch` matters here: place() then skips layout(), so the anchor, position and size have
// no effect.
Placement Placement::fill() {
    return {.stretch = true};
}

// Both anchors are the same point, so the rectangle keeps its own size instead of growing with the
// parent.
platform::UiRect::Layout Placement::layout() const {
    platform::UiRect::Layout result;
    result.anchorMin = anchor;
    result.anchorMax = anchor;
    result.pivot = pivot;
    result.anchoredPosition = position;
    result.sizeDelta = size;
    return result;
}

namespace {

void place(platform::SceneObject& object, const Placement& placement) {
    auto& rect = platform::UiRect::of(object);
    if (placement.stretch) {
        rect.stretchToParent();
    } else {
        rect.setLayout(placement.layout());
    }
}

}  // namespace

platform::SceneObject& makeGroup(Engine& engine, Node& parent, const std::string& name,
                                 const Placement& placement) {
    auto& object = engine.createObject(name, &parent);
    place(object, placement);
    return object;
}

platform::Image& makePanel(Engine& engine, Node& parent, const std::string& name,
                           const Placement& placement, platform::Color color, bool catchesPresses) {
    auto& object = makeGroup(engine, parent, name, placement);
    auto& image = object.addComponent<platform::Image>();
    image.setColor(color);
    image.setRaycastTarget(catchesPresses);
    return image;
}

platform::Text& makeText(Engine& engine, Node& parent, const std::string& name,
                         const std::string& text, const Placement& placement, int fontSize,
                         platform::TextAlignment alignment) {
    auto& object = makeGroup(engine, parent, name, placement);
    auto& label = object.addComponent<platform::Text>(text);
    label.setFontSize(fontSize);
    label.setAlignment(alignment);
    // Text lets presses through, so a button's label does not take them from the face beneath it.
    label.setRaycastTarget(false);
    return label;
}

platform::Image& makeImage(Engine& engine, Node& parent, const std::string& name,
                           platform::SpriteHandle sprite, const Placement& placement) {
    // White leaves the sprite's own colours untinted.
    auto& image = makePanel(engine, parent, name, placement, platform::Color::white(), false);
    image.setSprite(std::move(sprite));
    return image;
}

platform::Button& makeButton(Engine& engine, Node& parent, const std::string& name,
                             const std::string& label, const Placement& placement,
                             platform::Color face) {
    auto& image = makePanel(engine, parent, name, placement, face, true);
    // The button shares the object of its face image, which is the part that catches presses.
    auto& button = image.object().addComponent<platform::Button>();
    makeText(engine, image.node(), "Label", label, Placement::fill(), 26);
    return button;
}

// The controller sits on the root, which stays active while only the child panel is switched; on
// the panel itself it would be switched off with it.
Popup makePopup(Engine& engine, Node& parent, const std::string& name,
                const std::string& showTrigger, const std::string& hideTrigger,
                const Placement& panelPlacement, platform::Color color) {
    auto& root = makeGroup(engine, parent, name, Placement::fill());
    auto& panel = makePanel(engine, root.node(), "Panel", panelPlacement, color).object();
    panel.setActive(false);

    auto clip = [](const std::string& clipName, float shown) {
        auto made = std::make_shared<platform::AnimationClip>(clipName);
        // The track finds its target by name, so "Panel" must match the child created above. Its
        // one key holds the state's value: 0 hides the panel, 1 shows it.
        made->addTrack("Panel", platform::AnimatedProperty::active()).key(0, shown);
        return made;
    };
    auto& controller = root.addComponent<platform::AnimationController>();
    controller.addState({.name = "Hidden", .clip = clip(name + "Hidden", 0)});
    controller.addState({.name = "Shown", .clip = clip(name + "Shown", 1)});
    controller.addTransition({.from = "", .to = "Shown", .trigger = showTrigger});
    // With an empty hide trigger, no transition leads back to "Hidden".
    if (!hideTrigger.empty())
        controller.addTransition({.from = "", .to = "Hidden", .trigger = hideTrigger});
    // Unscaled time lets the popup open and close even while the game's time is stopped.
    controller.setUpdateMode(platform::AnimationUpdateMode::UnscaledTime);
    return {&controller, &panel};
}

// Only the name and size are filled in; no picture is set.
platform::SpriteHandle flatSprite(const std::string& name, platform::Vector2 size) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

}  // namespace content
