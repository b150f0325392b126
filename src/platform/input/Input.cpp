/*
 * Keeps the state of keys and pointer, and the changes since the last endFrame. Setters record
 * presses, releases and movement, the getters report them, and endFrame must come after the
 * frame's readers.
 */
#include "platform/input/Input.h"

namespace platform {

namespace {
constexpr float kPointerAxisScale = 0.1f;
}

float Input::getAxis(const std::string& name) const {
    // Overrides win, are returned unscaled and outlast endFrame.
    if (auto found = axisOverrides_.find(name); found != axisOverrides_.end()) return found->second;
    if (name == "Mouse X") return pointerDelta_.x * kPointerAxisScale;
    if (name == "Mouse Y") return pointerDelta_.y * kPointerAxisScale;
    if (name == "Mouse ScrollWheel") return scroll_;
    return 0;
}

bool Input::getButton(const std::string& name) const {
    return name == "Fire1" && pointerHeld_;
}
bool Input::getButtonDown(const std::string& name) const {
    return name == "Fire1" && pointerWentDown_;
}
bool Input::getButtonUp(const std::string& name) const {
    return name == "Fire1" && pointerWentUp_;
}

void Input::setKey(Key key, bool down) {
    size_t i = index(key);
    // Only a real change sets a flag, so repeated calls add no second press.
    if (down && !held_[i]) wentDown_[i] = true;
    if (!down && held_[i]) wentUp_[i] = true;
    held_[i] = down;
}

void Input::movePointer(const Vector2& position) {
    // Movements add up: from 10 to 14 to 20 gives 10.
    pointerDelta_ = pointerDelta_ + (position - pointerPosition_);
    pointerPosition_ = position;
}

void Input::setPointerHeld(bool held) {
    if (held && !pointerHeld_) pointerWentDown_ = true;
    if (!held && pointerHeld_) pointerWentUp_ = true;
    pointerHeld_ = held;
}

void Input::endFrame() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    // Held states and the position carry over.
    pointerDelta_ = {};
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    scroll_ = 0;
}

}  // namespace platform
