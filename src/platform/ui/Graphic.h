// What texts and images share: a colour, whether they are drawn at all (enabled), and whether they
// catch pointer presses (raycastTarget). A graphic that catches presses hides whatever lies below
// it from the pointer, even where it is transparent.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

class UiRect;

class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    // A disabled graphic is neither drawn nor pressed.
    bool enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }

    UiRect& rect() const;

  protected:
    // Gives the object a rectangle if it has none yet.
    void attached() override;

  private:
    Color color_;
    bool raycastTarget_ = true;
    bool enabled_ = true;
};

}  // namespace platform
