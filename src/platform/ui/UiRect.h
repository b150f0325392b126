// The rectangle of a UI element inside its parent's rectangle (or inside the screen, for a root
// canvas), laid out as common engines' rect transforms do:
//
//   - anchorMin and anchorMax are fractions (0..1) of the parent's rectangle; the anchors span a
//     region of the parent (a point when they are equal);
//   - sizeDelta is the size beyond that span, so size = (anchorMax - anchorMin) * parent size +
//     sizeDelta;
//   - pivot is a fraction of the element's own size: the point that anchoredPosition places, and
//     the origin of the element's own space;
//   - anchoredPosition is the pivot's offset from the anchor reference point, the point of the
//     anchor region at the pivot's fractions.
//
// All of these are canvas units: pixels of the canvas's reference screen (1280 x 720), which the
// canvas scales to the real screen. The node's local scale (x, y) scales the element and its
// children about its pivot; the node's position and rotation are not used by the interface
// (UI rectangles stay axis-aligned).
#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/Rectangle.h"

namespace platform {

class Canvas;
class SceneObject;

class UiRect : public Component {
  public:
    // The layout values of a rectangle, with the defaults of a freshly made element: anchored at
    // the parent's centre, 100 x 100 units.
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition{0, 0};
        Vector2 sizeDelta{100, 100};
    };

    // Maps a point of an element's own space to screen pixels: screen = offset + point * scale.
    struct ScreenMapping {
        Vector2 offset;
        Vector2 scale{1, 1};
        Vector2 apply(Vector2 point) const {
            return {offset.x + point.x * scale.x, offset.y + point.y * scale.y};
        }
        // A negative scale mirrors a rectangle; its mapped corners still bound it.
        Rectangle apply(const Rectangle& area) const {
            const Vector2 a = apply(area.min());
            const Vector2 b = apply(area.max());
            return Rectangle::fromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                          {std::max(a.x, b.x), std::max(a.y, b.y)});
        }
    };

    UiRect() = default;
    explicit UiRect(const Layout& layout) : layout_(layout) {}
    // The object's rectangle, added with the default layout if it has none.
    static UiRect& of(SceneObject& object);

    const char* kindName() const override { return "UiRect"; }

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout) { layout_ = layout; }
    Vector2 anchorMin() const { return layout_.anchorMin; }
    Vector2 anchorMax() const { return layout_.anchorMax; }
    Vector2 pivot() const { return layout_.pivot; }
    Vector2 anchoredPosition() const { return layout_.anchoredPosition; }
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    void setAnchorMin(Vector2 value) { layout_.anchorMin = value; }
    void setAnchorMax(Vector2 value) { layout_.anchorMax = value; }
    void setPivot(Vector2 value) { layout_.pivot = value; }
    void setAnchoredPosition(Vector2 value) { layout_.anchoredPosition = value; }
    void setSizeDelta(Vector2 value) { layout_.sizeDelta = value; }
    // Anchors on the parent's corners with no size delta and no offset: fills the parent.
    void stretchToParent();

    // Width and height in canvas units.
    Vector2 size() const;
    // The rectangle in the element's own space: the pivot is the origin, so x = -pivot.x * width.
    Rectangle rect() const;
    // The rectangle placed in the parent's own space, own scale applied.
    Rectangle rectInParent() const;
    // The pivot's position in the parent's own space.
    Vector2 pivotInParent() const;
    // The node's local scale in x and y.
    Vector2 localScale() const;

    // The parent object's rectangle; null for a root canvas or an element with no UI parent.
    UiRect* parentRect() const;
    // The nearest canvas at or above this element, and the root of them (the one that maps to the
    // screen); null when the element is not under a canvas.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;
    // A canvas on an object with no UI parent covers the whole screen.
    bool isRootCanvas() const;

    // Screen pixels (origin bottom left, y up).
    ScreenMapping screenMapping() const;
    // The mapping of this element's own space, given the mapping of its parent's.
    ScreenMapping mappingUnder(const ScreenMapping& parent) const;
    Rectangle screenRect() const;
    Vector2 localToScreen(Vector2 local) const { return screenMapping().apply(local); }
    // A screen point in the element's own space; none when the element is scaled to nothing.
    std::optional<Vector2> screenToLocal(Vector2 screen) const;
    bool containsScreenPoint(Vector2 screen) const { return screenRect().contains(screen); }

  private:
    Layout layout_;
};

}  // namespace platform
