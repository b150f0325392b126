// The rain effect of the courses, which each hole builds as its own: the object "Rain" with the
// 3D rain (RainScript), its falling drops "RainFall", its ground mist "RainMist", the gusting
// wind "WindZone" that bends both, and the three rain loops and the wind loop. Built inactive:
// the weather presentation switches it on in rainy weather only. It follows the main camera (the
// one it is given, or else the one it finds as it first starts).
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace content {

// The strength the courses rain at: medium rain, heavy enough for the mist.
inline constexpr float kCourseRainIntensity = 0.6f;

platform::SceneObject& buildRainEffect(platform::Engine& engine);

}  // namespace content
