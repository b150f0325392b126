// A button. A press on it (while it is interactable) calls the onPress listeners; the release of
// that press calls the onRelease listeners wherever the pointer is by then; a click, a press and
// its release both over the button, calls the onClick listeners. A button is interactable when its
// own flag and every canvas group above it allow it. A button without a graphic of its own takes
// presses over its whole rectangle.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/ListenerList.h"

namespace platform {

class Button : public Behaviour {
  public:
    const char* kindName() const override { return "Button"; }

    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // The own flag and every canvas group above.
    bool isInteractable() const;
    // Between a press that reached the listeners and its release.
    bool isPressed() const { return pressed_; }

    ListenerList<>& onClick() { return onClick_; }
    ListenerList<>& onPress() { return onPress_; }
    ListenerList<>& onRelease() { return onRelease_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onDisable() override { pressed_ = false; }

  protected:
    // Gives the object a rectangle and makes sure the event system exists.
    void attached() override;

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    ListenerList<> onClick_;
    ListenerList<> onPress_;
    ListenerList<> onRelease_;
};

}  // namespace platform
