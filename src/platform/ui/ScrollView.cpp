/*
 * Scrolls a content rectangle by rewriting its anchored position. measure() brings viewport and
 * content into the viewport's own space, and offsetFor() turns that into the correction that
 * closes a gap at an edge. The drag handlers place the content directly while dragging_ is set;
 * otherwise lateUpdate() moves it by spring or inertia through velocity_. lateUpdate() then
 * compares the result with the previous frame's position and bounds, and on a difference refreshes
 * the scrollbars and tells the listeners. Scrollbar changes come back through
 * setNormalizedPosition().
 */
#include "platform/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {

// Offsets below this many viewport units count as inside, so that float round-off does not keep
// an elastic view springing.
constexpr float kInsideTolerance = 0.001f;
// Velocities below this many units per second stop.
constexpr float kStopSpeed = 1;
// How fast the measured drag velocity follows the content's movement (per second).
constexpr float kDragVelocityResponse = 10;
// A rubber band's stiffness: pulling the content a viewport past its edge moves it about a third.
constexpr float kRubberStiffness = 0.55f;

// Axis 0 is x and any other index is y. The reference form lets the per-axis loops write into a
// vector.
float& axisOf(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float axisOf(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
// An exact comparison is enough here: offsetFor() leaves exact zeros within its tolerance, and
// lateUpdate() sets slow speeds to exactly 0.
bool isZero(Vector2 vector) {
    return vector.x == 0 && vector.y == 0;
}

// The displacement the content shows when pulled `overStretch` past an edge of a viewport `size`
// long: less and less as the pull grows.
float rubberDelta(float overStretch, float size) {
    // Guards the division below; a viewport without length shows no stretch.
    if (size <= 0) return 0;
    // With size 200 and a pull of 400, pull is 1.1 and the result is (1 - 1 / 2.1) * 200, about
    // 105. The result approaches size but does not reach it, however far the pointer goes.
    const float pull = std::fabs(overStretch) * kRubberStiffness / size;
    return (1 - 1 / (pull + 1)) * size * sign(overStretch);
}

// The share of the hidden length that lies before the viewport's low edge. A view from 0 to 100
// over content from -150 to 250 gives 150 / 300 = 0.5. Content pulled past an edge gives values
// outside 0..1.
Vector2 normalizedFrom(const Rectangle& view, const Rectangle& content) {
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = axisOf(content.size(), axis);
        const float viewSize = axisOf(view.size(), axis);
        const float viewMin = axisOf(view.min(), axis);
        const float contentMin = axisOf(content.min(), axis);
        // With nothing hidden the division would be by zero or nearly so, so the answer is just
        // one end or the other.
        if (contentSize <= viewSize + kInsideTolerance) {
            axisOf(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        } else {
            axisOf(result, axis) = (viewMin - contentMin) / (contentSize - viewSize);
        }
    }
    return result;
}

}  // namespace

// The rectangle is added here so that viewport() has one to fall back on when no viewport is set.
void ScrollView::attached() {
    Behaviour::attached();
    UiRect::of(object());
    if (Engine* engine = Engine::current()) engine->ensureService<EventSystem>();
}

// Restarting previousPosition_ at the new content keeps the distance between the old and new
// content's positions out of the drag velocity.
void ScrollView::setContent(Ref<UiRect> content) {
    content_ = std::move(content);
    if (UiRect* rect = content_.get()) previousPosition_ = rect->anchoredPosition();
}

UiRect* ScrollView::viewport() const {
    if (UiRect* rect = viewport_.get()) return rect;
    return object().getComponent<UiRect>();
}

// Yields nothing without a viewport or content, or when the viewport is scaled to zero on an axis,
// as screen points could not be mapped back. Callers must handle the empty result.
std::optional<ScrollView::Bounds> ScrollView::measure() const {
    UiRect* view = viewport();
    UiRect* content = content_.get();
    if (!view || !content) return std::nullopt;
    const UiRect::ScreenMapping viewMapping = view->screenMapping();
    if (viewMapping.scale.x == 0 || viewMapping.scale.y == 0) return std::nullopt;
    const UiRect::ScreenMapping contentMapping = content->screenMapping();
    // Going through screen pixels makes this work wherever the content sits in the hierarchy, not
    // only directly under the viewport.
    auto toView = [&](Vector2 local) {
        const Vector2 screen = contentMapping.apply(local);
        return Vector2{(screen.x - viewMapping.offset.x) / viewMapping.scale.x,
                       (screen.y - viewMapping.offset.y) / viewMapping.scale.y};
    };

    Bounds bounds;
    bounds.view = view->rect();
    const Rectangle own = content->rect();
    const Vector2 a = toView(own.min());
    const Vector2 b = toView(own.max());
    // A negative scale swaps the mapped corners, so they are sorted again.
    Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vector2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Content smaller than the viewport counts as the viewport's size, grown about its pivot.
    const Vector2 pivot = content->pivot();
    // The pivot decides which edge stays put. A view 100 high and content from 30 to 70 with pivot
    // y 1 give excess 60 and centre 50 - 30 = 20, so the content counts as -30 to 70 and its top
    // edge is unchanged.
    for (int axis = 0; axis < 2; ++axis) {
        const float viewSize = axisOf(bounds.view.size(), axis);
        const float size = axisOf(high, axis) - axisOf(low, axis);
        const float excess = viewSize - size;
        if (excess <= 0) continue;
        const float centre =
            (axisOf(low, axis) + axisOf(high, axis)) * 0.5f - excess * (axisOf(pivot, axis) - 0.5f);
        axisOf(low, axis) = centre - viewSize * 0.5f;
        axisOf(high, axis) = centre + viewSize * 0.5f;
    }
    bounds.content = Rectangle::fromCorners(low, high);

    // The content's position is in its parent's units; the parent's scale is the content's
    // screen scale without the content's own.
    const Vector2 ownScale = content->localScale();
    for (int axis = 0; axis < 2; ++axis) {
        const float scale = axisOf(ownScale, axis);
        // An axis scaled to zero keeps the default ratio of 1 instead of dividing by zero.
        if (scale == 0) continue;
        axisOf(bounds.viewPerContentUnit, axis) =
            axisOf(contentMapping.scale, axis) / scale / axisOf(viewMapping.scale, axis);
    }
    return bounds;
}

// The bounds must be those of the content's current position, with delta counted from there. For a
// view 0..100, content -20..380, k = 2 and delta 25, the low edge would land at 30, so needed is
// -30 and the offset is -15 content units.
Vector2 ScrollView::offsetFor(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool scrolls[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float k = axisOf(bounds.viewPerContentUnit, axis);
        const float shift = axisOf(delta, axis) * k;
        const float towardsMin =
            axisOf(bounds.view.min(), axis) - (axisOf(bounds.content.min(), axis) + shift);
        const float towardsMax =
            axisOf(bounds.view.max(), axis) - (axisOf(bounds.content.max(), axis) + shift);
        // measure() makes the content at least as long as the view, so beyond round-off a gap can
        // open at only one end at a time.
        float needed = 0;
        // Horizontally the left edge is checked first, vertically the top edge.
        if (axis == 0) {
            if (towardsMin < -kInsideTolerance) {
                needed = towardsMin;
            } else if (towardsMax > kInsideTolerance) {
                needed = towardsMax;
            }
        } else {
            if (towardsMax > kInsideTolerance) {
                needed = towardsMax;
            } else if (towardsMin < -kInsideTolerance) {
                needed = towardsMin;
            }
        }
        axisOf(offset, axis) = needed / k;
    }
    return offset;
}

// Keeps a locked axis where it is, whatever the caller computed for it. setNormalizedPosition()
// bypasses this, so it can move a locked axis too.
void ScrollView::setContentPosition(Vector2 position) {
    UiRect* content = content_.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    content->setAnchoredPosition(position);
}

// Reads as zero on both axes when the view cannot be measured.
Vector2 ScrollView::normalizedPosition() const {
    auto bounds = measure();
    return bounds ? normalizedFrom(bounds->view, bounds->content) : Vector2{};
}

// Places the content's low edge so that the share `value` of the hidden length lies before the
// view. With view 0..100, content 400 long and value 0.5, the low edge goes to -150. The value is
// not clamped here.
void ScrollView::setNormalizedPosition(float value, int axis) {
    UiRect* content = content_.get();
    auto bounds = measure();
    if (!content || !bounds) return;
    const float hidden = axisOf(bounds->content.size(), axis) - axisOf(bounds->view.size(), axis);
    const float targetMin = axisOf(bounds->view.min(), axis) - value * hidden;
    const float shift = (targetMin - axisOf(bounds->content.min(), axis)) /
                        axisOf(bounds->viewPerContentUnit, axis);
    // Asking for the position the content already has leaves velocity_ alone, so it does not stop
    // a slide.
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 position = content->anchoredPosition();
    axisOf(position, axis) += shift;
    content->setAnchoredPosition(position);
    // Otherwise an earlier slide would carry the content away from the requested position.
    axisOf(velocity_, axis) = 0;
}

// The listener holds the view weakly, so a scrollbar does not keep its view alive.
void ScrollView::watchScrollbar(Scrollbar& scrollbar, int axis) {
    std::weak_ptr<ScrollView> self = sharedAs<ScrollView>();
    const Scrollbar* bar = &scrollbar;  // identity only, never read through
    scrollbar.onValueChanged().add([self, bar, axis](float value) {
        auto view = self.lock();
        if (!view || view->isDestroyed()) return;
        // A bar that has been replaced since no longer drives this view.
        const Ref<Scrollbar>& watched =
            axis == 0 ? view->horizontalScrollbar_ : view->verticalScrollbar_;
        if (watched.get() == bar) view->setNormalizedPosition(value, axis);
    });
}

// An empty reference disconnects the old bar, whose listener then no longer matches the watched
// one.
void ScrollView::setHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
    horizontalScrollbar_ = std::move(scrollbar);
    if (Scrollbar* bar = horizontalScrollbar_.get()) watchScrollbar(*bar, 0);
}

void ScrollView::setVerticalScrollbar(Ref<Scrollbar> scrollbar) {
    verticalScrollbar_ = std::move(scrollbar);
    if (Scrollbar* bar = verticalScrollbar_.get()) watchScrollbar(*bar, 1);
}

// Uses the silent setter: a notifying one would call back into setNormalizedPosition(), which
// would stop the slide and, because the bar clamps to 0..1, snap an overstretched view to its
// edge.
void ScrollView::updateScrollbars(const Bounds& bounds) {
    const Vector2 normalized = normalizedFrom(bounds.view, bounds.content);
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = axisOf(bounds.content.size(), axis);
        bar->setSize(contentSize > 0 ? axisOf(bounds.view.size(), axis) / contentSize : 1);
        bar->setValueWithoutNotify(axisOf(normalized, axis));
    }
}

// Takes the starting position and bounds as the baseline, so the first lateUpdate() reports only
// what changed since.
void ScrollView::start() {
    if (UiRect* content = content_.get()) previousPosition_ = content->anchoredPosition();
    if (auto bounds = measure()) {
        previousContentBounds_ = bounds->content;
        updateScrollbars(*bounds);
    }
}

void ScrollView::lateUpdate() {
    UiRect* content = content_.get();
    auto bounds = measure();
    if (!content || !bounds) return;
    const float seconds = Engine::current()->clock().unscaledDeltaTime();
    const Vector2 offset = offsetFor(*bounds, {});

    // Content at rest inside its edges skips this step, as does a frame without elapsed time.
    if (seconds > 0 && !dragging_ && (!isZero(offset) || !isZero(velocity_))) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // A reference into velocity_, so the spring and the inertia below share one speed and
            // a slide passes smoothly into the spring.
            float& speed = axisOf(velocity_, axis);
            if (movementType_ == MovementType::Elastic && axisOf(offset, axis) != 0) {
                const float from = axisOf(position, axis);
                axisOf(position, axis) =
                    smoothDamp(from, from + axisOf(offset, axis), speed, elasticity_,
                               std::numeric_limits<float>::infinity(), seconds);
                if (std::fabs(speed) < kStopSpeed) speed = 0;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate. At a rate of 0.135, half
                // a second leaves about 0.37 of the speed, in one step or in many.
                speed *= std::pow(decelerationRate_, seconds);
                if (std::fabs(speed) < kStopSpeed) speed = 0;
                axisOf(position, axis) += speed * seconds;
            } else {
                speed = 0;
            }
        }
        // The bounds still describe the content before this frame's move, so the move is passed as
        // the delta and the result is corrected before it is applied.
        if (movementType_ == MovementType::Clamped) {
            position = position + offsetFor(*bounds, position - content->anchoredPosition());
        }
        setContentPosition(position);
    }
    // Must run before previousPosition_ is updated below. A frame of 0.02 s moves velocity_ a
    // fifth of the way to the measured speed, so holding the pointer still before release lets the
    // slide fade.
    if (seconds > 0 && dragging_ && inertia_) {
        const Vector2 measured = (content->anchoredPosition() - previousPosition_) / seconds;
        velocity_ = Vector2::lerp(velocity_, measured, seconds * kDragVelocityResponse);
    }

    const Vector2 position = content->anchoredPosition();
    // Measured again because the move above made the first bounds stale. Comparing bounds as well
    // as position also catches content that was resized without moving.
    auto after = measure();
    if (!after) return;
    if (position.x != previousPosition_.x || position.y != previousPosition_.y ||
        after->content != previousContentBounds_) {
        updateScrollbars(*after);
        onValueChanged_.invoke(normalizedFrom(after->view, after->content));
        previousPosition_ = position;
        previousContentBounds_ = after->content;
    }
}

// Records where the press and the content were, and stops any slide. If the press cannot be
// mapped, dragging_ stays as it was.
void ScrollView::onBeginDrag(const PointerEvent& event) {
    UiRect* content = content_.get();
    UiRect* view = viewport();
    if (!content || !view) return;
    auto start = view->screenToLocal(event.pressPosition);
    if (!start) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = *start;
    contentStart_ = content->anchoredPosition();
}

void ScrollView::onDrag(const PointerEvent& event) {
    UiRect* view = viewport();
    UiRect* content = content_.get();
    if (!dragging_ || !view || !content) return;
    auto cursor = view->screenToLocal(event.position);
    auto bounds = measure();
    if (!cursor || !bounds) return;
    // Counted from the start of the drag, not from the last event, so edge corrections do not add
    // up over a long drag.
    const Vector2 moved = *cursor - pointerStart_;
    Vector2 position{contentStart_.x + moved.x / bounds->viewPerContentUnit.x,
                     contentStart_.y + moved.y / bounds->viewPerContentUnit.y};
    const Vector2 offset = offsetFor(*bounds, position - content->anchoredPosition());
    // First goes fully back to the edge; an elastic view then gives part of the pull back. Pulled
    // 50 past the edge of a 100 long view, the offset is -50 and the content ends about 21.6 past
    // it.
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            const float over = axisOf(offset, axis);
            if (over == 0) continue;
            // The offset is in content units, so the viewport's length is converted to them as
            // well.
            const float viewSize =
                axisOf(bounds->view.size(), axis) / axisOf(bounds->viewPerContentUnit, axis);
            axisOf(position, axis) -= rubberDelta(over, viewSize);
        }
    }
    setContentPosition(position);
}

// velocity_ is kept, and the next lateUpdate() continues from it.
void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
}

// Ends a drag in progress and drops the speed, so enabling the view again does not resume an old
// slide.
void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace platform
