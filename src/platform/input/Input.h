// The input state of one frame: keys, the pointer (a touch is a pointer), the button "Fire1" (the
// primary pointer button) and the axes "Mouse X", "Mouse Y" (the pointer's movement this frame in
// pixels x 0.1, positive right and up) and "Mouse ScrollWheel".
//
// A host backend (the window) or the script feeds it before the frame; the engine clears the
// per-frame edges and movements at the end of the frame.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/math/Vector2.h"
#include "platform/input/Key.h"

namespace platform {

class Input {
  public:
    // Reading.
    bool getKey(Key key) const { return held_[index(key)]; }
    bool getKeyDown(Key key) const { return wentDown_[index(key)]; }
    bool getKeyUp(Key key) const { return wentUp_[index(key)]; }
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; 0 for any other name.
    float getAxis(const std::string& name) const;
    // "Fire1" is the primary pointer button.
    bool getButton(const std::string& name) const;
    bool getButtonDown(const std::string& name) const;
    bool getButtonUp(const std::string& name) const;
    // Pointer position in screen pixels (origin bottom left, y up); headless, the screen is the
    // 1280 x 720 reference screen.
    Vector2 pointerPosition() const { return pointerPosition_; }
    Vector2 pointerDelta() const { return pointerDelta_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }

    // Feeding (host and script).
    void setKey(Key key, bool down);
    // Moves the pointer; the movement adds to this frame's delta.
    void movePointer(const Vector2& position);
    // Puts the pointer somewhere without movement (a finger touching down).
    void warpPointer(const Vector2& position) { pointerPosition_ = position; }
    void setPointerHeld(bool held);
    void addScroll(float amount) { scroll_ += amount; }
    // Holds an axis at a value until cleared (the script's `axis` command).
    void setAxisOverride(const std::string& name, float value) { axisOverrides_[name] = value; }
    void clearAxisOverride(const std::string& name) { axisOverrides_.erase(name); }

    // Engine use: clears this frame's edges and movements.
    void endFrame();

  private:
    static size_t index(Key key) { return static_cast<size_t>(key); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> wentDown_{};
    std::array<bool, kKeys> wentUp_{};
    Vector2 pointerPosition_{640, 360};
    Vector2 pointerDelta_;
    bool pointerHeld_ = false;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    float scroll_ = 0;
    std::map<std::string, float> axisOverrides_;
};

}  // namespace platform
