// Slow motion on Space and the climb back to normal speed.
#include "gameplay/TimeManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void TimeManager::update() {
    platform::Engine& engine = *platform::engine();
    platform::Clock& clock = engine.clock();
    if (engine.input().getKey(platform::Key::Space)) {
        clock.setTimeScale(slowdownFactor);
        // A factor of 0 gives no step length; the clock keeps the previous one.
        clock.setFixedDeltaTime(clock.timeScale() * kNormalPhysicsStep);
        return;
    }
    // A climb of no length is an immediate return (and no division by zero).
    const float climb = slowdownLength > 0 ? clock.unscaledDeltaTime() / slowdownLength : 1.0f;
    clock.setTimeScale(std::clamp(clock.timeScale() + climb, 0.0f, 1.0f));
}
