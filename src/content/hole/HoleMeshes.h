// The hole's own meshes and materials: the aim arrow, a sheet lying on the ground that carries
// the drawn "arrow" sprite, and the water's surfaces. Sizes in metres.
#pragma once

#include <string>

#include "platform/core/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

// The width at which an arrow `length` long shows the "arrow" sprite in its own proportions.
float arrowWidth(float length);
// The aim arrow's sheet, facing up and reaching `length` along +z from the node; the texture's
// bottom row at the node, its top at the tip.
platform::MeshHandle arrowMesh(const std::string& name, float length, float width);
// The arrow's material: the sprite as its texture, tinted, blended over the ground and unlit.
platform::MaterialHandle arrowMaterial(const std::string& name, platform::Color tint);

// Water that moves: drawn in the renderer's rippling style with the sun's glint, tinted (white
// leaves the colours of the mesh).
platform::MaterialHandle waterMaterial(const std::string& name,
                                       platform::Color tint = platform::Color::white());
// The surface of a water volume: a level sheet `size` (x, z) metres centred on the node, lifted
// kWaterSheetLift above it so that it never shares a depth with flat ground at the same height.
inline constexpr float kWaterSheetLift = 0.02f;
platform::MeshHandle waterSheetMesh(const std::string& name, platform::Vector2 size);

}  // namespace content
