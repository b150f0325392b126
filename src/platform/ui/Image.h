// An image: a sprite drawn over the element's rectangle, tinted by the colour. A filled image
// shows only a part of the sprite, fillAmount (0..1) of it, cut horizontally, vertically or as a
// sweep about the centre (radial), starting at fillOrigin. Every change of the sprite is an engine
// trace event "sprite OBJECT NAME" ("None" when the image is left without one).
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    // Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: the edge the
    // sweep starts from, Bottom, Right, Top or Left.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Image() = default;
    explicit Image(SpriteHandle sprite) : sprite_(std::move(sprite)) {}

    const char* kindName() const override { return "Image"; }

    const SpriteHandle& sprite() const { return sprite_; }
    // Traces the change; the same sprite again is no event.
    void setSprite(SpriteHandle sprite);
    // The sprite's native size as the rectangle's size (the anchors close on anchorMin, so that
    // the size delta is the whole size). Nothing without a sprite.
    void setNativeSize();

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // The direction of a radial sweep.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  private:
    SpriteHandle sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
};

}  // namespace platform
