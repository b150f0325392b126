// A scrollbar: a value (0..1, the handle's position along the bar) and a size (0..1, the handle's
// share of the bar), in one of four directions. The optional handle is a child rectangle whose
// anchors the scrollbar sets from the value and the size (a progress bar shows its progress as the
// handle's size). onValueChanged hears every change of the value.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Scrollbar : public Component {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    const char* kindName() const override { return "Scrollbar"; }

    float value() const { return value_; }
    // Clamped to 0..1; tells the listeners when the value changes.
    void setValue(float value);
    // The same without telling the listeners (for the scroll view that drives the bar).
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    // Clamped to 0..1.
    void setSize(float size);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    const Ref<UiRect>& handle() const { return handle_; }
    void setHandle(Ref<UiRect> handle);

    ListenerList<float>& onValueChanged() { return onValueChanged_; }

  protected:
    void attached() override;

  private:
    void placeHandle();

    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<UiRect> handle_;
    ListenerList<float> onValueChanged_;
};

}  // namespace platform
