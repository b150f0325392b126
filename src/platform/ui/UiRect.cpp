/*
 * Computes UI rectangles on demand from the layout values and the parent chain; nothing is cached,
 * so a changed anchor or scale shows in the next query. size() and screenMapping() recurse upward
 * until a root canvas, or an element without a parent rectangle, ends the chain. Positions are
 * pivots, since each element's own space has its pivot as origin.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

Vector2 multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The root canvas's own space has its origin at the screen's centre.
constexpr Vector2 kRootPivot{0.5f, 0.5f};

}  // namespace

UiRect& UiRect::of(SceneObject& object) {
    if (auto* existing = object.getComponent<UiRect>()) return *existing;
    return object.addComponent<UiRect>();
}

void UiRect::stretchToParent() {
    layout_.anchorMin = {0, 0};
    layout_.anchorMax = {1, 1};
    layout_.anchoredPosition = {0, 0};
    layout_.sizeDelta = {0, 0};
}

// Looks at the direct parent only, so a parent object without a UiRect breaks the chain.
UiRect* UiRect::parentRect() const {
    Node* parent = node().parent();
    return parent ? parent->object().getComponent<UiRect>() : nullptr;
}

bool UiRect::isRootCanvas() const {
    return object().getComponent<Canvas>() && !parentRect();
}

Canvas* UiRect::canvas() const {
    for (const UiRect* rect = this; rect; rect = rect->parentRect()) {
        if (auto* found = rect->object().getComponent<Canvas>()) return found;
    }
    return nullptr;
}

// Keeps walking after a match, so the topmost canvas wins where canvas() stops at the nearest.
Canvas* UiRect::rootCanvas() const {
    Canvas* root = nullptr;
    for (const UiRect* rect = this; rect; rect = rect->parentRect()) {
        if (auto* found = rect->object().getComponent<Canvas>()) root = found;
    }
    return root;
}

// Anchors 0 to 1 in a parent 800 wide with a size delta of -20 give 780. Without a parent the size
// is the size delta alone; a root canvas ignores its layout.
Vector2 UiRect::size() const {
    if (isRootCanvas()) return object().getComponent<Canvas>()->canvasSize();
    const UiRect* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2::zero();
    return multiply(layout_.anchorMax - layout_.anchorMin, parentSize) + layout_.sizeDelta;
}

Rectangle UiRect::rect() const {
    const Vector2 extent = size();
    const Vector2 pivot = isRootCanvas() ? kRootPivot : layout_.pivot;
    const Vector2 low = -multiply(pivot, extent);
    return {low.x, low.y, extent.x, extent.y};
}

Vector2 UiRect::pivotInParent() const {
    if (isRootCanvas()) return Vector2::zero();
    const UiRect* parent = parentRect();
    if (!parent) return layout_.anchoredPosition;
    const Rectangle area = parent->rect();
    const Vector2 span = layout_.anchorMax - layout_.anchorMin;
    // For a parent 200 wide with a centred pivot, anchors 0 to 1, pivot 0.25 and anchored position
    // 10, the result is -100 + 50 + 10 = -40.
    const Vector2 reference = layout_.anchorMin + multiply(span, layout_.pivot);
    return area.min() + multiply(area.size(), reference) + layout_.anchoredPosition;
}

Vector2 UiRect::localScale() const {
    const auto& scale = node().localScale();
    return {scale.x, scale.y};
}

Rectangle UiRect::rectInParent() const {
    const Rectangle own = rect();
    const Vector2 scale = localScale();
    const Vector2 origin = pivotInParent();
    return Rectangle::fromCorners(origin + multiply(own.min(), scale),
                                  origin + multiply(own.max(), scale));
}

// Lets a caller that already has the parent's mapping skip the walk up the chain.
UiRect::ScreenMapping UiRect::mappingUnder(const ScreenMapping& parent) const {
    return {parent.apply(pivotInParent()), multiply(parent.scale, localScale())};
}

UiRect::ScreenMapping UiRect::screenMapping() const {
    if (isRootCanvas()) {
        const Canvas& canvas = *object().getComponent<Canvas>();
        const float factor = canvas.scaleFactor();
        // A 1280 x 720 canvas at factor 1.5 puts its origin at pixel (960, 540).
        return {multiply(canvas.canvasSize(), kRootPivot) * factor, {factor, factor}};
    }
    const UiRect* parent = parentRect();
    // Without a parent the identity mapping applies, so one unit is one pixel.
    return mappingUnder(parent ? parent->screenMapping() : ScreenMapping{});
}

Rectangle UiRect::screenRect() const {
    return screenMapping().apply(rect());
}

std::optional<Vector2> UiRect::screenToLocal(Vector2 screen) const {
    const ScreenMapping mapping = screenMapping();
    // A zero scale cannot be inverted.
    if (mapping.scale.x == 0 || mapping.scale.y == 0) return std::nullopt;
    return Vector2{(screen.x - mapping.offset.x) / mapping.scale.x,
                   (screen.y - mapping.offset.y) / mapping.scale.y};
}

}  // namespace platform
