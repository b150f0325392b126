// A scroll view: a viewport through which a larger content rectangle is dragged, as common engines'
// scroll rects do. While the pointer drags the view the content follows it (on the allowed axes);
// after the drag the content keeps sliding with the drag's velocity, slowed by decelerationRate
// (the share of the velocity left after one second), and an elastic view springs back when the
// content was pulled past its edges. Positions and velocities are in the content's anchored
// position units (canvas units); time is unscaled, so a paused game still scrolls.
//
// The view's drag events (begin, drag, end) also reach every other behaviour on its object.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiRect.h"

namespace platform {

class ScrollView : public Behaviour {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    const char* kindName() const override { return "ScrollView"; }

    const Ref<UiRect>& content() const { return content_; }
    void setContent(Ref<UiRect> content);
    // The visible area; the view's own rectangle when none is set.
    UiRect* viewport() const;
    void setViewport(Ref<UiRect> viewport) { viewport_ = std::move(viewport); }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void setVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to pull the content back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 velocity) { velocity_ = velocity; }
    bool dragging() const { return dragging_; }

    // 0 when the content's left (bottom) edge is at the viewport's, 1 at the right (top) edge.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(value, 0); }
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(value, 1); }

    // Scrollbars show the position and the visible share; moving one scrolls the view.
    const Ref<Scrollbar>& horizontalScrollbar() const { return horizontalScrollbar_; }
    void setHorizontalScrollbar(Ref<Scrollbar> scrollbar);
    const Ref<Scrollbar>& verticalScrollbar() const { return verticalScrollbar_; }
    void setVerticalScrollbar(Ref<Scrollbar> scrollbar);

    // Hears the normalized position whenever the content moves.
    ListenerList<Vector2>& onValueChanged() { return onValueChanged_; }

    void start() override;
    void lateUpdate() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onDisable() override;

  protected:
    void attached() override;

  private:
    // The viewport and the content (grown to at least the viewport's size about its pivot) in the
    // viewport's own space, and the viewport units per content position unit on each axis.
    struct Bounds {
        Rectangle view;
        Rectangle content;
        Vector2 viewPerContentUnit{1, 1};
    };
    std::optional<Bounds> measure() const;
    // How far the content, moved by delta, must move back to stay inside the viewport; in content
    // position units, zero on an axis that does not scroll or for unrestricted movement.
    Vector2 offsetFor(const Bounds& bounds, Vector2 delta) const;
    void setContentPosition(Vector2 position);
    void setNormalizedPosition(float value, int axis);
    void updateScrollbars(const Bounds& bounds);
    void watchScrollbar(Scrollbar& scrollbar, int axis);

    Ref<UiRect> content_;
    Ref<UiRect> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ListenerList<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Rectangle previousContentBounds_;
};

}  // namespace platform
