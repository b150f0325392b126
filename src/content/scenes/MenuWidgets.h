// Shared pieces of the menu scenes ("Logo", "Home", "Course"): the menu palette, placements on the
// 1280 x 720 reference canvas, the menu canvas, sprite buttons, round icon buttons, the markers
// that show a choice, pop-up windows that fade in over a dimmed screen, and buttons bound to a
// method that takes an argument (a build index, a golfer index).
#pragma once

#include <memory>
#include <string>

#include "content/hole/InterfaceBuilder.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace content {

// The menu palette: a grass-green backdrop, cream windows, gold markers.
inline constexpr platform::Color kMenuBackdrop = platform::Color::fromBytes(34, 92, 52);
inline constexpr platform::Color kMenuTitle = platform::Color::fromBytes(255, 248, 220);
inline constexpr platform::Color kMenuWindow = platform::Color::fromBytes(250, 246, 232, 248);
inline constexpr platform::Color kMenuWindowText = platform::Color::fromBytes(40, 52, 44);
inline constexpr platform::Color kMenuDim{0, 0, 0, 0.6f};
inline constexpr platform::Color kMenuCard = platform::Color::fromBytes(18, 48, 30, 210);
inline constexpr platform::Color kMenuMarker = platform::Color::fromBytes(255, 205, 60, 170);

// An element `size` units large whose centre sits `position` units from the parent's centre.
Placement centred(platform::Vector2 position, platform::Vector2 size);
// An element pinned by its own corner or edge to the same corner or edge of its parent: anchor and
// pivot are both `anchor` (0 left or bottom, 1 right or top).
Placement pinned(platform::Vector2 anchor, platform::Vector2 position, platform::Vector2 size);

// A root canvas on the reference screen, kept whole on wider or narrower screens (CanvasFit);
// `sortingOrder` stacks canvases (higher above).
platform::SceneObject& makeMenuCanvas(platform::Engine& engine, const std::string& name,
                                      int sortingOrder = 0);

// A button drawn with the green "button" sprite and a white label.
platform::Button& makeMenuButton(platform::Engine& engine, platform::Node& parent,
                                 const std::string& name, const std::string& label,
                                 const Placement& placement, int fontSize = 30);
// A round button drawn with the "round_button" sprite and either an icon (a child image "Icon"
// in its middle) or, without one, a short label.
platform::Button& makeIconButton(platform::Engine& engine, platform::Node& parent,
                                 const std::string& name, platform::SpriteHandle icon,
                                 const std::string& label, const Placement& placement);

// A gold frame that shows a choice; it never catches presses, so it may lie under or over the
// button it marks. Hidden at first: the menu's behaviours show the chosen one.
platform::SceneObject& makeMarker(platform::Engine& engine, platform::Node& parent,
                                  const std::string& name, const Placement& placement);

// A pop-up window on the object `name`, which carries the controller: its child "Panel" dims the
// whole screen (and takes every press below the window) and holds the cream "Window", which
// holds a title "Title". `showTrigger` fades the panel in, `hideTrigger` fades it out and hides
// it. Hidden at first; the controller runs on unscaled time.
struct MenuPopup {
    platform::AnimationController* controller = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* window = nullptr;
};
MenuPopup makeMenuPopup(platform::Engine& engine, platform::Node& parent, const std::string& name,
                        const std::string& showTrigger, const std::string& hideTrigger,
                        platform::Vector2 windowSize, const std::string& title);

// A label in the menu's style: white on the backdrop, dark on a window.
platform::Text& makeMenuText(platform::Engine& engine, platform::Node& parent,
                             const std::string& name, const std::string& text,
                             const Placement& placement, int fontSize,
                             platform::Color color = kMenuTitle);

// Connects a button's event to a method of a behaviour that takes one argument (a build index, a
// golfer index); the event does nothing once the behaviour is gone.
template <typename Behaviour, typename Argument>
void connectWith(platform::ListenerList<>& event, const std::shared_ptr<Behaviour>& target,
                 void (Behaviour::*method)(Argument), Argument argument) {
    std::weak_ptr<Behaviour> weak = target;
    event.add([weak, method, argument] {
        if (auto behaviour = weak.lock(); behaviour && !behaviour->isDestroyed())
            (behaviour.get()->*method)(argument);
    });
}

}  // namespace content
