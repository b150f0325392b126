/*
 * Derives the pixels per canvas unit, and from that the canvas size, from the current screen on
 * every call.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/math/MathUtil.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Canvas::attached() {
    UiRect::of(object());
    if (Engine* engine = Engine::current()) engine->ensureService<EventSystem>();
}

void Canvas::setMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = clamp01(value);
}

float Canvas::scaleFactor() const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float widthRatio = static_cast<float>(Screen::width()) / referenceResolution_.x;
    const float heightRatio = static_cast<float>(Screen::height()) / referenceResolution_.y;
    // Averaging logarithms lets opposite ratios cancel: a width ratio of 2 and a height ratio of
    // 0.5 give 1 and -1, which a match of 0.5 blends to 0, a factor of 1. A plain average would
    // give 1.25.
    const float blended = lerp(std::log2(widthRatio), std::log2(heightRatio), matchWidthOrHeight_);
    return std::exp2(blended);
}

Vector2 Canvas::canvasSize() const {
    const float factor = scaleFactor();
    return {static_cast<float>(Screen::width()) / factor,
            static_cast<float>(Screen::height()) / factor};
}

}  // namespace platform
