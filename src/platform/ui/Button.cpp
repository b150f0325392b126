/*
 * Turns pointer hooks into listener calls, with pressed_ tying a release to the press that was let
 * through.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Button::attached() {
    Behaviour::attached();
    UiRect::of(object());
    if (Engine* engine = Engine::current()) engine->ensureService<EventSystem>();
}

bool Button::isInteractable() const {
    return interactable_ && CanvasGroup::interactableAt(object());
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
    if (!isInteractable()) return;
    pressed_ = true;
    onPress_.invoke();
}

void Button::onPointerUp(const PointerEvent& /*event*/) {
    // Interactability is not asked again here: a button made non-interactable in mid-press still
    // answers its onPress with one onRelease.
    if (!pressed_) return;
    pressed_ = false;
    onRelease_.invoke();
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (isInteractable()) onClick_.invoke();
}

}  // namespace platform
