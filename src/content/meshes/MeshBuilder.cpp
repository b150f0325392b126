/*
 * Builds one mesh in mesh_, growing four parallel vertex arrays and an index list until finish
 * moves them into a shared mesh. Vertices go in first, because triangles name them by index and
 * read their positions and normals back to choose the winding. Quads and grids reduce to
 * addTriangle, while append copies another mesh's indices directly, shifted past the vertices
 * already held.
 */
#include "content/meshes/MeshBuilder.h"

#include <memory>
#include <utility>

namespace content {

using platform::Vector3;

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
}

// Pushes to all four arrays together, so one index reaches a vertex's position, normal, uv and
// colour.
uint32_t MeshBuilder::addVertex(Vector3 position, Vector3 normal, platform::Vector2 uv,
                                platform::Color color) {
    const auto index = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back(position);
    mesh_.normals.push_back(normal.normalized());
    mesh_.uvs.push_back(uv);
    mesh_.colors.push_back(color);
    return index;
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3& pa = mesh_.vertices[a];
    const Vector3& pb = mesh_.vertices[b];
    const Vector3& pc = mesh_.vertices[c];
    // Exact comparison: generators place shared corners (tips, poles) at identical positions.
    const auto same = [](const Vector3& p, const Vector3& q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    if (same(pa, pb) || same(pb, pc) || same(pa, pc)) return;
    // Only the sign of the dot product matters, so the summed normals need no averaging. With
    // normals along +y, corners (0,0,0), (1,0,0), (0,0,1) have the cross product (0,-1,0) and keep
    // their order; with the last two exchanged it is (0,1,0), and they are swapped.
    const Vector3 facing = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    // Counter-clockwise from the front, in left-handed axes: the cross product points away from
    // the viewer, against the normals.
    if (Vector3::dot(Vector3::cross(pb - pa, pc - pa), facing) > 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

// A row holds columns + 1 vertices: with first 0 and columns 2, cell (0, 0) yields corners 0-3-1
// and 1-3-4.
void MeshBuilder::addGrid(uint32_t first, int columns, int rows) {
    const auto at = [&](int column, int row) {
        return first + static_cast<uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            addTriangle(at(column, row), at(column, row + 1), at(column + 1, row));
            addTriangle(at(column + 1, row), at(column, row + 1), at(column + 1, row + 1));
        }
    }
}

void MeshBuilder::append(const platform::Mesh& mesh, Vector3 offset, platform::Quaternion rotation,
                         Vector3 scale) {
    // Taken before the loop adds vertices: with 10 already here, incoming index 2 becomes 12.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    const Vector3 inverseScale{1 / scale.x, 1 / scale.y, 1 / scale.z};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 position = offset + rotation * Vector3::scale(mesh.vertices[i], scale);
        // Normals go through the inverse transpose: the inverse scale, then the rotation.
        const Vector3 normal = i < mesh.normals.size()
                                   ? rotation * Vector3::scale(mesh.normals[i], inverseScale)
                                   : Vector3::up();
        const platform::Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : platform::Vector2{};
        const platform::Color color =
            i < mesh.colors.size() ? mesh.colors[i] : platform::Color::white();
        addVertex(position, normal, uv, color);
    }
    // Positive scales keep every triangle's turn, so the indices carry over as they are.
    for (uint32_t index : mesh.indices)
        mesh_.indices.push_back(first + index);
}

void shrinkToFit(platform::Mesh& mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.indices.shrink_to_fit();
}

platform::MeshHandle MeshBuilder::finish() {
    shrinkToFit(mesh_);
    auto mesh = std::make_shared<platform::Mesh>(std::move(mesh_));
    // A fresh mesh makes the next build start at index 0; the name is then copied back for it.
    mesh_ = platform::Mesh{};
    mesh_.name = mesh->name;
    return mesh;
}

}  // namespace content
