/*
 * Keeps value and size within 0..1 and turns them into the handle's anchors. Each setter ends in
 * placeHandle(), so the handle follows at once.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"

namespace platform {

namespace {

// NaN is caught first and becomes 0.
float unit(float value) {
    return std::isnan(value) ? 0.0f : clamp01(value);
}

}  // namespace

void Scrollbar::attached() {
    UiRect::of(object());
}

void Scrollbar::setValue(float value) {
    const float previous = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a bar already at 1 is silent.
    if (value_ != previous) onValueChanged_.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float value) {
    value_ = unit(value);
    placeHandle();
}

void Scrollbar::setSize(float size) {
    size_ = unit(size);
    placeHandle();
}

void Scrollbar::setDirection(Direction direction) {
    direction_ = direction;
    placeHandle();
}

void Scrollbar::setHandle(Ref<UiRect> handle) {
    handle_ = std::move(handle);
    placeHandle();
}

void Scrollbar::placeHandle() {
    UiRect* handle = handle_.get();
    if (!handle) return;
    const bool reversed =
        direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float position = reversed ? 1 - value_ : value_;
    // The handle travels only the part it does not cover. Value 0.25 and size 0.2 span 0.2 to 0.4,
    // or 0.6 to 0.8 when reversed.
    const float start = position * (1 - size_);
    Vector2 low{0, 0};
    Vector2 high{1, 1};
    if (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) {
        low.x = start;
        high.x = start + size_;
    } else {
        low.y = start;
        high.y = start + size_;
    }
    handle->setAnchorMin(low);
    handle->setAnchorMax(high);
}

}  // namespace platform
