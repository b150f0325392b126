// Mesh data: triangles with per-vertex normals, texture coordinates and colours. Shared by the
// renderer and by mesh colliders; content builds meshes procedurally.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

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
