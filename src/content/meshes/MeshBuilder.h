// Accumulates the vertices and triangles of a procedural mesh and hands it over as a shared,
// read-only platform::Mesh.
//
// Every vertex carries a position, a unit normal, a texture coordinate and a colour. Triangles
// may be given in either order: the builder stores each one counter-clockwise as seen from the
// side its vertex normals face, which is the front the renderer draws. In our left-handed axes
// that means the plain cross product (b - a) x (c - a) of a stored triangle points behind it.
// Generators therefore only have to get the normals right.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace content {

// Gives back the room a mesh's arrays keep beyond their elements (grown an element at a time).
void shrinkToFit(platform::Mesh& mesh);

class MeshBuilder {
  public:
    explicit MeshBuilder(std::string name);

    // Adds a vertex; the normal is normalised. Returns its index.
    uint32_t addVertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv,
                       platform::Color color);
    // Adds a triangle facing where its normals face. A triangle with two corners at one place
    // (the tip of a cone, the pole of a sphere) is left out: it has no area to draw.
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Two triangles a-b-c and a-c-d; the corners go round the quad in either direction.
    void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // The cells of a grid of (columns + 1) x (rows + 1) vertices laid out row by row from index
    // `first`, each split along its diagonal from (column + 1, row) to (column, row + 1): the
    // split of the physics height field.
    void addGrid(uint32_t first, int columns, int rows);
    // Copies a whole mesh in, scaled (positive factors), then turned, then moved.
    void append(const platform::Mesh& mesh, platform::Vector3 offset,
                platform::Quaternion rotation = platform::Quaternion::identity(),
                platform::Vector3 scale = platform::Vector3::one());

    size_t vertexCount() const { return mesh_.vertices.size(); }
    const platform::Mesh& mesh() const { return mesh_; }
    // The finished mesh; the builder is left empty.
    platform::MeshHandle finish();

  private:
    platform::Mesh mesh_;
};

}  // namespace content
