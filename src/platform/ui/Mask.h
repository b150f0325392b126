// A mask: clips the element's children to the element's own rectangle, for pointer presses now and
// for drawing once a renderer draws the interface. A press outside the mask's rectangle reaches
// none of the elements below it. showMaskGraphic says whether the mask's own graphic is drawn.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Mask : public Component {
  public:
    const char* kindName() const override { return "Mask"; }

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace platform
