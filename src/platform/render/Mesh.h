// Mesh data: triangles with per-vertex normals, texture coordinates and colours. Shared by the
// renderer and by mesh colliders; content builds meshes procedurally.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    // Three indices a triangle, counter-clockwise seen from the front.
    std::vector<uint32_t> indices;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace platform
