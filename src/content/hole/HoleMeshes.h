// The hole's own meshes and materials: the aim arrow, a sheet lying on the ground that carries
// the drawn "arrow" sprite, and a box for flat ground. Sizes in metres.
#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

// A box centred on the node.
platform::MeshHandle boxMesh(const std::string& name, platform::Vector3 size);
// The aim arrow's sheet, facing up and reaching `length` along +z from the node; the texture's
// bottom row at the node, its top at the tip.
platform::MeshHandle arrowMesh(const std::string& name, float length, float width);
// The arrow's material: the sprite as its texture, tinted, blended over the ground and unlit.
platform::MaterialHandle arrowMaterial(const std::string& name, platform::Color tint);

}  // namespace content
