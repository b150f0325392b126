#include "platform/render/opengl/MeshCache.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/render/opengl/TintedTextureShader.h"

namespace platform {

namespace {

// The vertex layout of a textured mesh: 28 bytes a vertex. The normal is packed in four bytes,
// ten bits of signed fraction an axis (the shaders normalise it: its direction is within a tenth
// of a degree).
struct MeshVertex {
    float position[3];
    uint32_t normal;
    float uv[2];
    uint8_t color[4];
};
// An untextured mesh leaves the texture coordinates out, 20 bytes a vertex: the shader reads
// (0, 0) for them, the attribute's value when no array feeds it.
struct UntexturedMeshVertex {
    float position[3];
    uint32_t normal;
    uint8_t color[4];
};

// A unit vector as GL_INT_2_10_10_10_REV: x in the low ten bits, then y and z, each a signed
// fraction of 511; the top two bits (w) are 0.
uint32_t packNormal(const Vector3& normal) {
    const auto part = [](float axis, int shift) {
        const auto steps = static_cast<int32_t>(std::lround(std::clamp(axis, -1.0f, 1.0f) * 511));
        return (static_cast<uint32_t>(steps) & 0x3FFu) << shift;
    };
    return part(normal.x, 0) | part(normal.y, 10) | part(normal.z, 20);
}

// Area-weighted vertex normals, for meshes made without any.
std::vector<Vector3> computeNormals(const Mesh& mesh) {
    std::vector<Vector3> normals(mesh.vertices.size());
    // Testing i + 2 leaves out one or two stray indices at the end of the list.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        // In this left-handed world a triangle counter-clockwise seen from the front has its
        // front along (c - a) x (b - a); the length is twice the area, which weights the sum.
        const Vector3 face = Vector3::cross(mesh.vertices[c] - mesh.vertices[a],
                                            mesh.vertices[b] - mesh.vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // A vertex that no triangle uses, or whose triangles have no area, has a zero sum that can't
    // be normalised; it gets the up direction instead.
    for (Vector3& normal : normals)
        normal = normal.sqrLength() > 0 ? normal.normalized() : Vector3::up();
    return normals;
}

using Bounds = MeshCache::Bounds;

void include(Bounds& bounds, const Vector3& point) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y),
                  std::min(bounds.min.z, point.z)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y),
                  std::max(bounds.max.z, point.z)};
}

// Needs a count of at least 1 and indices that lie within the vertices, since the first index is
// read unchecked.
Bounds boundsOf(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                size_t first, size_t count) {
    // Starts from a real vertex rather than from zero, which would stretch the box to the origin
    // for meshes that lie away from it.
    Bounds bounds{vertices[indices[first]], vertices[indices[first]]};
    for (size_t i = first; i < first + count; ++i)
        include(bounds, vertices[indices[i]]);
    return bounds;
}

float along(const Vector3& point, int axis) {
    return axis == 0 ? point.x : (axis == 1 ? point.y : point.z);
}

// Cuts the triangles into parts: a grid of patches across the two widest axes of a large mesh
// (reordering its indices patch by patch), or one part for a small one.
std::vector<MeshCache::Part> cutIntoParts(const std::vector<Vector3>& vertices,
                                          std::vector<uint32_t>& indices) {
    if (indices.empty()) return {};
    const size_t triangles = indices.size() / 3;
    const Bounds whole = boundsOf(vertices, indices, 0, indices.size());
    if (triangles < MeshCache::kPatchedTriangles)
        return {{whole, 0, static_cast<int>(indices.size())}};

    const Vector3 extent = whole.max - whole.min;
    int axes[3] = {0, 1, 2};
    std::sort(std::begin(axes), std::end(axes),
              [&](int a, int b) { return along(extent, a) > along(extent, b); });
    const auto side = static_cast<int>(
        std::ceil(std::sqrt(static_cast<double>(triangles) / MeshCache::kPatchTriangles)));
    auto cell = [&](const Vector3& point, int axis) {
        const float size = std::max(along(extent, axis), 1e-6f);
        const auto index = static_cast<int>((along(point, axis) - along(whole.min, axis)) / size *
                                            static_cast<float>(side));
        return std::clamp(index, 0, side - 1);
    };
    std::vector<std::vector<uint32_t>> patches(static_cast<size_t>(side * side));
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 center =
            (vertices[indices[i]] + vertices[indices[i + 1]] + vertices[indices[i + 2]]) / 3.0f;
        auto& patch =
            patches[static_cast<size_t>(cell(center, axes[0])) * static_cast<size_t>(side) +
                    static_cast<size_t>(cell(center, axes[1]))];
        patch.insert(patch.end(), indices.begin() + static_cast<long>(i),
                     indices.begin() + static_cast<long>(i + 3));
    }
    std::vector<MeshCache::Part> parts;
    indices.clear();
    for (const auto& patch : patches) {
        if (patch.empty()) continue;
        const size_t first = indices.size();
        indices.insert(indices.end(), patch.begin(), patch.end());
        parts.push_back({boundsOf(vertices, indices, first, patch.size()), static_cast<int>(first),
                         static_cast<int>(patch.size())});
    }
    return parts;
}

// Fills the bound vertex buffer with the mesh's vertices in the given layout and describes the
// layout to the bound vertex array at the mesh shader's locations: position, normal, texture
// coordinate (when the layout has them), colour.
template <typename Vertex>
void uploadVertices(const Mesh& mesh) {
    const std::vector<Vector3> normals =
        mesh.normals.size() == mesh.vertices.size() ? mesh.normals : computeNormals(mesh);
    constexpr bool kTextured = std::is_same_v<Vertex, MeshVertex>;
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        const Vector3& position = mesh.vertices[i];
        std::copy_n(&position.x, 3, vertex.position);
        vertex.normal = packNormal(normals[i]);
        if constexpr (kTextured) {
            const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
            vertex.uv[0] = uv.x;
            vertex.uv[1] = uv.y;
        }
        const PackedColor color =
            PackedColor::of(i < mesh.colors.size() ? mesh.colors[i] : Color::white());
        std::copy(std::begin(color.rgba), std::end(color.rgba), vertex.color);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const size_t stride = sizeof(Vertex);
    describeAttribute(0, 3, false, stride, offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    if constexpr (kTextured) describeAttribute(2, 2, false, stride, offsetof(Vertex, uv));
    describeAttribute(3, 4, true, stride, offsetof(Vertex, color));
}

// Fills the bound index buffer with the indices as Index values.
template <typename Index>
void uploadIndices(const std::vector<uint32_t>& indices) {
    std::vector<Index> narrowed(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrowed.size() * sizeof(Index)),
                 narrowed.data(), GL_STATIC_DRAW);
}

// The largest vertex count whose indices fit 16 bits.
constexpr size_t kShortIndexedVertices = size_t{1} << 16;

}  // namespace

unsigned MeshCache::Buffers::indexType() const {
    return shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

const void* MeshCache::Buffers::indexOffset(int index) const {
    const size_t size = shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(index) * size);
}

MeshCache::~MeshCache() {
    for (auto& [key, entry] : entries_)
        release(entry.buffers);
}

const MeshCache::Buffers* MeshCache::buffers(const MeshHandle& mesh) {
    if (!mesh || mesh->indexCount() < 3 || mesh->vertexCount() == 0) return nullptr;
    auto found = entries_.find(mesh.get());
    if (found != entries_.end()) {
        // The same address may belong to a new mesh once the old one is gone.
        if (found->second.mesh.lock() == mesh) return &found->second.buffers;
        release(found->second.buffers);
        entries_.erase(found);
    }
    // A mesh whose arrays were freed after another context's upload has nothing left to upload.
    if (mesh->vertices.empty()) return nullptr;
    Entry entry{mesh, upload(*mesh)};
    // The driver holds the arrays now; a mesh that is only drawn lets its own copy go. Meshes are
    // made mutable and handed out read-only, and this is the one change their builder allows.
    const_cast<Mesh&>(*mesh).releaseArrays();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return &entries_.emplace(mesh.get(), std::move(entry)).first->second.buffers;
}

void MeshCache::releaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second.buffers);
            // erase returns the next entry; advancing the erased iterator would be undefined.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

MeshCache::Buffers MeshCache::upload(const Mesh& mesh) {
    const size_t vertexCount = mesh.vertices.size();
    // Indices past the vertices would read outside the buffer: leave such triangles out.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        indices.insert(indices.end(), {a, b, c});
    }
    std::vector<Part> parts = cutIntoParts(mesh.vertices, indices);

    Buffers buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    if (mesh.drawnTextured && !mesh.uvs.empty()) {
        uploadVertices<MeshVertex>(mesh);
    } else {
        uploadVertices<UntexturedMeshVertex>(mesh);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    buffers.shortIndices = vertexCount <= kShortIndexedVertices;
    if (buffers.shortIndices) {
        uploadIndices<uint16_t>(indices);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    buffers.indexCount = static_cast<int>(indices.size());
    buffers.parts = std::move(parts);
    return buffers;
}

void MeshCache::release(Buffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertexBuffer);
    glDeleteBuffers(1, &buffers.indexBuffer);
    // Back to zero names, which the glDelete calls ignore, so a second release does nothing.
    buffers = {};
}

}  // namespace platform
