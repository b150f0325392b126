// Checks shared by the content tests on procedural meshes: well-formed data, winding that
// agrees with the normals, and closed surfaces.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/Mesh.h"

namespace content_checks {

using platform::Vector3;

// The side a triangle shows to the renderer: counter-clockwise seen from the front in our
// left-handed axes, so the plain cross product points behind the face.
inline Vector3 frontOf(const platform::Mesh& mesh, size_t triangle) {
    const Vector3& a = mesh.vertices[mesh.indices[triangle * 3]];
    const Vector3& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
    const Vector3& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
    return (Vector3::cross(b - a, c - a) * -1.0f).normalized();
}

inline Vector3 centroidOf(const platform::Mesh& mesh, size_t triangle) {
    return (mesh.vertices[mesh.indices[triangle * 3]] +
            mesh.vertices[mesh.indices[triangle * 3 + 1]] +
            mesh.vertices[mesh.indices[triangle * 3 + 2]]) /
           3.0f;
}

// Triangles whole and in range, one normal, uv and colour per vertex, unit normals, and every
// triangle's front on the side its vertex normals face.
inline void expectWellFormed(const platform::Mesh& mesh) {
    SCOPED_TRACE(mesh.name);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    for (uint32_t index : mesh.indices)
        ASSERT_LT(index, mesh.vertices.size());
    for (const Vector3& normal : mesh.normals)
        ASSERT_NEAR(normal.length(), 1.0f, 1e-4f);
    int against = 0;
    for (size_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) {
        Vector3 normals;
        for (size_t corner = 0; corner < 3; ++corner)
            normals += mesh.normals[mesh.indices[triangle * 3 + corner]];
        if (Vector3::dot(frontOf(mesh, triangle), normals) <= 0) ++against;
    }
    EXPECT_EQ(against, 0) << "triangles facing away from their normals";
}

// Every edge (corners welded by position) is used by exactly two triangles, once in each
// direction: no holes, no flipped triangles.
inline void expectClosed(const platform::Mesh& mesh) {
    SCOPED_TRACE(mesh.name);
    using Key = std::tuple<long, long, long>;
    const auto key = [](const Vector3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> directed;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Key from = key(mesh.vertices[mesh.indices[i + corner]]);
            const Key to = key(mesh.vertices[mesh.indices[i + (corner + 1) % 3]]);
            ++directed[{from, to}];
        }
    }
    int unmatched = 0;
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) ++unmatched;
    }
    EXPECT_EQ(unmatched, 0) << "edges not shared by one triangle each way";
}

}  // namespace content_checks
