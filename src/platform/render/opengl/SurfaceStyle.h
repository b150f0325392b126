// How a material's surface is drawn, read from its shader name and properties in the way content
// names them: "Unlit" in the shader name turns lighting off, "Transparent", "Fade" and
// "Particles" (or a colour alpha below 1) blend it over what lies behind, "Additive" adds it,
// "Water" gives it moving ripples and a glint of the sun. The float "_Cull" 0 draws both faces
// (every other value culls the back faces, as a closed mesh needs).
#pragma once

#include <string>

#include "platform/render/Material.h"

namespace platform {

struct SurfaceStyle {
    bool lit = true;
    bool transparent = false;
    bool additive = false;
    bool water = false;
    bool doubleSided = false;

    static SurfaceStyle of(const Material& material) {
        const std::string& shader = material.shader();
        auto has = [&](const char* word) { return shader.find(word) != std::string::npos; };
        SurfaceStyle style;
        style.lit = !has("Unlit") && !has("Particles");
        style.additive = has("Additive");
        style.transparent = style.additive || has("Transparent") || has("Fade") ||
                            has("Particles") || material.color().a < 0.999f;
        style.water = has("Water");
        style.doubleSided = material.getFloat("_Cull", 2.0f) == 0.0f;
        return style;
    }
};

// Whether a camera's culling mask draws an object layer.
inline bool layerInMask(unsigned mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace platform
