// The UI elements that show on the screen, back to front: root canvases by sorting order (equal
// orders by creation), then each canvas's tree depth first in hierarchy order, so later siblings
// lie above earlier ones and children above their parents. An element shows when it and every
// ancestor are active and the canvas groups above it leave an alpha above 0. Pointer presses test
// the list front to back; a renderer draws it back to front.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/ui/Rectangle.h"

namespace platform {

class Canvas;
class Engine;
class SceneObject;
class UiRect;

struct VisibleElement {
    SceneObject* object = nullptr;
    UiRect* rect = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas
    // Screen pixels.
    Rectangle screenRect;
    // The masks above cut the element to this screen rectangle, when there are any.
    std::optional<Rectangle> clip;
    // Canvas groups above: alphas multiplied, flags all required.
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // An enabled graphic with raycastTarget, or a button with no graphic of its own.
    bool raycastTarget = false;

    // Whether a press at the point lands on this element.
    bool catchesPress(Vector2 screen) const;
    // The part of the element that the masks leave.
    Rectangle visibleRect() const;
};

std::vector<VisibleElement> collectVisibleElements(const Engine& engine);

}  // namespace platform
