/*
 * Turns changes of enabled state, activity and lifetime into hook calls, and hands registration,
 * activation and routines to the current engine; without an engine those requests are dropped.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

void Behaviour::setEnabled(bool enabled) {
    if (enabled == enabled_ || isDestroyed()) return;
    enabled_ = enabled;
    // Before awake only the flag changes; the engine's awake step reads it later to decide on
    // onEnable.
    if (!awoken_ || !object().activeInHierarchy()) return;
    if (enabled) {
        onEnable();
    } else {
        onDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && object().activeInHierarchy();
}

void Behaviour::startRoutine(Routine routine) {
    if (isDestroyed() || !object().activeInHierarchy()) return;
    if (Engine* current = Engine::current()) current->scheduleRoutine(*this, std::move(routine));
}

void Behaviour::attached() {
    if (Engine* current = Engine::current()) current->registerBehaviour(*this);
}

void Behaviour::destroyed() {
    // A behaviour that never awoke gets neither hook.
    if (awoken_) {
        if (enabled_ && object().activeInHierarchy()) onDisable();
        onDestroy();
    }
}

void Behaviour::activeChanged(bool active) {
    if (Engine* current = Engine::current()) current->behaviourActivated(*this, active);
}

}  // namespace platform
