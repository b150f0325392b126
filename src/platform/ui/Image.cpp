/*
 * Image setters with side effects or limits: sprite tracing, native sizing and fill clamping.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/math/MathUtil.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Image::setSprite(SpriteHandle sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // A destroyed image still stores the sprite but writes no trace event.
    if (isDestroyed()) return;
    Engine* engine = Engine::current();
    if (engine && engine->trace().enabled()) {
        engine->trace().event("sprite " + object().name() + " " +
                              (sprite_ ? sprite_->name : std::string("None")));
    }
}

void Image::setNativeSize() {
    if (!sprite_) return;
    UiRect& area = rect();
    area.setAnchorMax(area.anchorMin());
    area.setSizeDelta(sprite_->size);
}

void Image::setFillAmount(float amount) {
    // NaN fails every comparison, so it is caught before the clamp and becomes 0.
    fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount);
}

}  // namespace platform
