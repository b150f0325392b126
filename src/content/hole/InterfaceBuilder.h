// Small builders for the hole's interface: rectangles placed on the 1280 x 720 reference canvas,
// panels, texts, images, buttons and pop-up panels that an animation controller shows and hides.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content {

// Where an element sits in its parent: anchored at a point of the parent (fractions), its pivot
// at `position` canvas units from that point, `size` canvas units large.
struct Placement {
    platform::Vector2 anchor{0.5f, 0.5f};
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
    // Covers the whole parent instead (anchors on its corners); the values above are unused.
    bool stretch = false;

    // Covers the whole parent.
    static Placement fill();
    platform::UiRect::Layout layout() const;
};

// An element with a rectangle and nothing else: a group that holds other elements.
platform::SceneObject& makeGroup(platform::Engine& engine, platform::Node& parent,
                                 const std::string& name, const Placement& placement);
// A coloured rectangle. One that catches presses hides whatever lies below it from the pointer.
platform::Image& makePanel(platform::Engine& engine, platform::Node& parent,
                           const std::string& name, const Placement& placement,
                           platform::Color color, bool catchesPresses = true);
// A label that never catches presses.
platform::Text& makeText(platform::Engine& engine, platform::Node& parent, const std::string& name,
                         const std::string& text, const Placement& placement, int fontSize = 28,
                         platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter);
platform::Image& makeImage(platform::Engine& engine, platform::Node& parent,
                           const std::string& name, platform::SpriteHandle sprite,
                           const Placement& placement);
// A button: a coloured face that catches presses, with its label as a child "Label".
platform::Button& makeButton(platform::Engine& engine, platform::Node& parent,
                             const std::string& name, const std::string& label,
                             const Placement& placement, platform::Color face);

// Connects a button's event (onClick, onPress, onRelease) to a method of a behaviour; the event
// does nothing once the behaviour is gone.
template <typename Behaviour>
void connect(platform::ListenerList<>& event, const std::shared_ptr<Behaviour>& target,
             void (Behaviour::*method)()) {
    std::weak_ptr<Behaviour> weak = target;
    event.add([weak, method] {
        if (auto behaviour = weak.lock(); behaviour && !behaviour->isDestroyed())
            (behaviour.get()->*method)();
    });
}

// A pop-up: the object `name` (full screen, carrying the controller) and its child "Panel",
// hidden at first. The trigger `showTrigger` shows the panel and `hideTrigger` (when given) hides
// it again. The controller runs on unscaled time, so that panels move while the game is stopped.
struct Popup {
    platform::AnimationController* controller = nullptr;
    platform::SceneObject* panel = nullptr;
};
Popup makePopup(platform::Engine& engine, platform::Node& parent, const std::string& name,
                const std::string& showTrigger, const std::string& hideTrigger,
                const Placement& panelPlacement, platform::Color color);

// A sprite of a name and size with no pixels: the renderer draws it as a flat tint.
platform::SpriteHandle flatSprite(const std::string& name, platform::Vector2 size = {64, 64});

}  // namespace content
