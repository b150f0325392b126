// The three skies of the weather choice, as gradient sky materials: the material's colour is the
// colour overhead (the zenith), the colour property kSkyHorizonColor the colour at the horizon and
// kSkyGroundColor the colour below it; the float kSkyCloudCover says how much of the sky clouds
// cover (0 clear, 1 overcast) and kSkySunGlow how strongly the sun glows through (0 not at all).
// Each call makes a new material.
#pragma once

#include "platform/render/Material.h"

namespace content {

inline constexpr const char* kSkyShader = "Skybox/Gradient";
inline constexpr const char* kSkyHorizonColor = "_HorizonColor";
inline constexpr const char* kSkyGroundColor = "_GroundColor";
inline constexpr const char* kSkyCloudCover = "_CloudCover";
inline constexpr const char* kSkySunGlow = "_SunGlow";

// "SunnySky": deep blue overhead, pale at the horizon, a few clouds, a bright sun.
platform::MaterialHandle makeSunnySky();
// "CloudySky": grey-blue, mostly covered, the sun faint.
platform::MaterialHandle makeCloudySky();
// "RainySky": dark slate, overcast, no sun.
platform::MaterialHandle makeRainySky();

}  // namespace content
