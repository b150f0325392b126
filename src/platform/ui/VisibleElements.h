// The UI elements that show on the screen, back to front: root canvases by sorting order (equal
// orders by creation), then each canvas's tree depth first in hierarchy order, so later siblings
// lie above earlier ones and children above their parents. An element shows when it and every
// ancestor are active and the canvas groups above it leave an alpha above 0. Pointer presses test
// the list front to back; a renderer draws it back to front.
//
// A 3D mesh renderer hung under a UI element (on a node below it that is no UI element itself)
// is an interface figure: it is listed as an entry of its own where its node lies in the
// hierarchy, after the element it hangs under and before that element's later children, so that
// it is drawn in the interface's order, and it never catches a press.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;
class Engine;
class MeshRenderer;
class Node;
class SceneObject;

struct VisibleElement {
    SceneObject* object = nullptr;
    // The element's rectangle; for a figure, that of the element it hangs under (as are the
    // mapping, the screen rectangle, the clip and the alpha).
    UiRect* rect = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas
    // Screen pixels.
    Rectangle screenRect;
    // The element's own space (canvas units, origin at its pivot) to screen pixels.
    UiRect::ScreenMapping mapping;
    // A figure: its mesh renderer, and its node's transform into the own space of the element
    // it hangs under (the element's own node transform left out, as the interface ignores it).
    const MeshRenderer* figure = nullptr;
    Matrix4 figureToElement;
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

// Whether a node belongs to an interface figure: the nearest node at or above it that holds a UI
// rectangle is inside a canvas. The world's views leave such nodes out.
bool isInterfaceFigure(const Node& node);

}  // namespace platform
