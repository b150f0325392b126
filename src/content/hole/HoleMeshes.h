// The hole's own meshes and materials: the aim arrow, a sheet lying on the ground that carries
// the drawn "arrow" sprite. Sizes in metres.
#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

// The aim arrow's sheet, facing up and reaching `length` along +z from the node; the texture's
// bottom row at the node, its top at the tip.
platform::MeshHandle arrowMesh(const std::string& name, float length, float width);
// The arrow's material: the sprite as its texture, tinted, blended over the ground and unlit.
platform::MaterialHandle arrowMaterial(const std::string& name, platform::Color tint);

}  // namespace content
