// Procedural meshes of a hole: boxes (surfaces, golfer stand-ins, the flag pole), a sphere (the
// ball) and the flat aim arrow. Sizes in metres, centred on the node.
#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace content {

platform::MeshHandle boxMesh(const std::string& name, platform::Vector3 size);
// A latitude-longitude sphere.
platform::MeshHandle sphereMesh(const std::string& name, float radius, int rings = 12,
                                int segments = 16);
// An arrow lying flat on the ground, pointing along +z from the node, `length` long.
platform::MeshHandle arrowMesh(const std::string& name, float length, float width);

}  // namespace content
