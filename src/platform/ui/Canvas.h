// A canvas: the root of a tree of UI elements. A root canvas (one with no UI parent) covers the
// whole screen; its elements are laid out in canvas units on the reference resolution and scaled to
// the real screen by one factor that blends the width and height ratios in log space (a match of 0
// follows the width, 1 the height, 0.5 the default, weighs both). Canvases with a higher sorting
// order draw above, and take pointer presses before, those with a lower one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Screen.h"
#include "platform/core/math/Vector2.h"

namespace platform {

class Canvas : public Component {
  public:
    const char* kindName() const override { return "Canvas"; }

    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float value);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int value) { sortingOrder_ = value; }

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The screen's size in canvas units.
    Vector2 canvasSize() const;

  protected:
    // Gives the canvas its rectangle and makes sure the event system exists.
    void attached() override;

  private:
    Vector2 referenceResolution_{static_cast<float>(Screen::kReferenceWidth),
                                 static_cast<float>(Screen::kReferenceHeight)};
    float matchWidthOrHeight_ = 0.5f;
    int sortingOrder_ = 0;
};

}  // namespace platform
