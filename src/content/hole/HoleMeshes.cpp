#include "content/hole/HoleMeshes.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace content {

using platform::Vector2;
using platform::Vector3;

namespace {

// Adds a quad a-b-c-d (counter-clockwise seen from the front) with one normal.
void addQuad(platform::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector3& corner : {a, b, c, d}) {
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(normal);
    }
    for (const Vector2& uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}})
        mesh.uvs.push_back(uv);
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(first + index);
}

}  // namespace

platform::MeshHandle boxMesh(const std::string& name, Vector3 size) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    const Vector3 h = size * 0.5f;
    // +x, -x, +y, -y, +z, -z faces.
    addQuad(*mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z},
            {1, 0, 0});
    addQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z},
            {-1, 0, 0});
    addQuad(*mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z},
            {0, 1, 0});
    addQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
            {0, -1, 0});
    addQuad(*mesh, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z},
            {0, 0, 1});
    addQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
            {0, 0, -1});
    return mesh;
}

platform::MeshHandle sphereMesh(const std::string& name, float radius, int rings, int segments) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    const float pi = std::numbers::pi_v<float>;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = pi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float longitude =
                2 * pi * static_cast<float>(segment) / static_cast<float>(segments);
            const Vector3 normal{std::sin(latitude) * std::sin(longitude), std::cos(latitude),
                                 std::sin(latitude) * std::cos(longitude)};
            mesh->vertices.push_back(normal * radius);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({static_cast<float>(segment) / static_cast<float>(segments),
                                 1 - static_cast<float>(ring) / static_cast<float>(rings)});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring) {
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = ring * stride + segment;
            const uint32_t b = a + stride;
            for (uint32_t index : {a, b, a + 1, a + 1, b, b + 1})
                mesh->indices.push_back(index);
        }
    }
    return mesh;
}

platform::MeshHandle arrowMesh(const std::string& name, float length, float width) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    const float shaft = length * 0.65f;
    const float half = width * 0.25f;
    const Vector3 up{0, 1, 0};
    addQuad(*mesh, {-half, 0, 0}, {-half, 0, shaft}, {half, 0, shaft}, {half, 0, 0}, up);
    const auto first = static_cast<uint32_t>(mesh->vertices.size());
    for (const Vector3& corner : {Vector3{-width * 0.5f, 0, shaft}, Vector3{0, 0, length},
                                  Vector3{width * 0.5f, 0, shaft}}) {
        mesh->vertices.push_back(corner);
        mesh->normals.push_back(up);
        mesh->uvs.push_back({0.5f, 1});
    }
    for (uint32_t index : {0u, 1u, 2u})
        mesh->indices.push_back(first + index);
    return mesh;
}

}  // namespace content
