// Mesh data: triangles with per-vertex normals, texture coordinates and colours. Shared by the
// renderer and by mesh colliders; content builds meshes procedurally.
//
// A mesh is read-only once handed out, with one exception its builder opts into: a mesh marked
// not `readable` is only ever drawn, so the renderer frees its arrays as soon as the graphics card
// holds a copy, and only its counts stay. Nothing else may read such a mesh's arrays (a mesh
// collider, game code), and only one graphics context may upload it.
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
    // False when the builder lets the arrays go after their upload (see above).
    bool readable = true;
    // False for a mesh only ever drawn untextured: the graphics card gets no texture coordinates
    // (a mesh without any has none there either).
    bool drawnTextured = true;
    // The counts, kept when the arrays have been freed.
    size_t vertexCount() const { return released_ ? releasedVertices_ : vertices.size(); }
    size_t indexCount() const { return released_ ? releasedIndices_ : indices.size(); }
    // Frees the arrays of a mesh that is not readable, keeping their counts; the renderer calls
    // it once it has uploaded them. A readable mesh is left as it is.
    void releaseArrays();

  private:
    bool released_ = false;
    size_t releasedVertices_ = 0;
    size_t releasedIndices_ = 0;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace platform
