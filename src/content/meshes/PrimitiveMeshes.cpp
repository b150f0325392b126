/*
 * Turns small shape descriptions into finished meshes. Each maker fills a MeshBuilder of its own
 * with positions, normals, texture coordinates and the shape's one colour, joins the returned
 * indices into triangles and ends with finish(), so calls share no state. Cylinder, capsule and
 * ring lay vertices in rows around the y axis for joinRows; the cone and the discs use the same
 * directions but place their triangles themselves. The sphere instead refines an icosahedron, and
 * box and plane are laid out straight. Counts are forced into a workable range first, while sizes
 * are used as given.
 */
#include "content/meshes/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "content/meshes/MeshBuilder.h"

namespace content {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The direction of segment s of n around the y axis; s = n lands exactly on s = 0, so that the
// seam's two columns of vertices (kept apart for their texture coordinates) meet exactly.
Vector3 around(int segment, int segments) {
    // Segment 0 points along +z and the turn goes towards +x: with 8 segments, s = 2 gives a
    // quarter turn, about (1, 0, 0). The count must not be zero, which the makers ensure by
    // raising it to at least 3.
    const float angle =
        2 * kPi * static_cast<float>(segment % segments) / static_cast<float>(segments);
    return {std::sin(angle), 0, std::cos(angle)};
}

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// A disc of radius r at height y facing up (+1) or down (-1).
void addDisc(MeshBuilder& builder, float radius, float y, float facing, int segments, Color color) {
    // The normal alone tells top from bottom: addTriangle orders the corners by it, so one loop
    // serves both facings.
    const Vector3 normal{0, facing, 0};
    const uint32_t centre = builder.addVertex({0, y, 0}, normal, {0.5f, 0.5f}, color);
    std::vector<uint32_t> rim;
    // The rim needs no doubled seam vertex, because its texture coordinates come from the position
    // in the disc and not from the angle.
    for (int s = 0; s < segments; ++s) {
        const Vector3 direction = around(s, segments);
        rim.push_back(builder.addVertex(direction * radius + Vector3{0, y, 0}, normal,
                                        {0.5f + direction.x * 0.5f, 0.5f + direction.z * 0.5f},
                                        color));
    }
    for (int s = 0; s < segments; ++s)
        builder.addTriangle(centre, rim[static_cast<size_t>(s)],
                            rim[static_cast<size_t>((s + 1) % segments)]);
}

// Rows of vertices around the y axis joined by quads: rows[i][s] for s = 0..segments.
void joinRows(MeshBuilder& builder, const std::vector<std::vector<uint32_t>>& rows) {
    // Written as row + 1 < size so that an empty list stops at once instead of wrapping below
    // zero. Rows must be equally long. Where a row has shrunk to one point, each quad loses one
    // triangle and keeps the other.
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t s = 0; s + 1 < rows[row].size(); ++s)
            builder.addQuad(rows[row][s], rows[row][s + 1], rows[row + 1][s + 1], rows[row + 1][s]);
    }
}

// The icosahedron's corners on the unit sphere and its faces.
void icosahedron(std::vector<Vector3>& corners, std::vector<std::array<uint32_t, 3>>& faces) {
    // The golden ratio, about 1.618. With it the twelve corners below are equally far from the
    // centre and all edges are equally long.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    for (Vector3 corner :
         {Vector3{-1, t, 0}, Vector3{1, t, 0}, Vector3{-1, -t, 0}, Vector3{1, -t, 0},
          Vector3{0, -1, t}, Vector3{0, 1, t}, Vector3{0, -1, -t}, Vector3{0, 1, -t},
          Vector3{t, 0, -1}, Vector3{t, 0, 1}, Vector3{-t, 0, -1}, Vector3{-t, 0, 1}})
        corners.push_back(corner.normalized());
    // These numbers are positions in the list filled above, so the order of the corners must not
    // change and the list must be empty on entry.
    faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
}

// Splits every face in four, with the new corners pushed out onto the unit sphere.
void subdivide(std::vector<Vector3>& corners, std::vector<std::array<uint32_t, 3>>& faces) {
    // Remembers the middle of each edge already split, so that two faces sharing an edge share the
    // new corner too. The first step thus adds 30 corners for 30 edges, going from 12 to 42, and
    // not 60.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    const auto middle = [&](uint32_t a, uint32_t b) {
        // Ordering the pair makes edge a-b and edge b-a the same key, as neighbouring faces run
        // along it in opposite directions.
        const auto key = std::minmax(a, b);
        auto found = middles.find(key);
        if (found != middles.end()) return found->second;
        corners.push_back(((corners[a] + corners[b]) * 0.5f).normalized());
        const auto index = static_cast<uint32_t>(corners.size() - 1);
        middles.emplace(key, index);
        return index;
    };
    std::vector<std::array<uint32_t, 3>> finer;
    for (const auto& [a, b, c] : faces) {
        const uint32_t ab = middle(a, b);
        const uint32_t bc = middle(b, c);
        const uint32_t ca = middle(c, a);
        // Three faces at the old corners and one in the middle, each going round in the same
        // direction as its parent.
        finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    // Replaced only after the loop, which is still reading the old faces.
    faces = std::move(finer);
}

}  // namespace

platform::MeshHandle makeBoxMesh(const BoxShape& shape) {
    MeshBuilder builder(shape.name);
    const Vector3 half = shape.size * 0.5f;
    // Each face: its normal and two axes across it.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::left(), Vector3::back(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()},
        {Vector3::down(), Vector3::right(), Vector3::back()},
        {Vector3::forward(), Vector3::left(), Vector3::up()},
        {Vector3::back(), Vector3::right(), Vector3::up()},
    }};
    // Faces share no vertices: each has four of its own, 24 in all, so every face keeps a flat
    // normal and the edges stay sharp.
    for (const auto& [normal, across, upward] : faces) {
        std::array<uint32_t, 4> corners{};
        const std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1},
                                         Vector2{0, 1}};
        // uv * 2 - 1 turns 0 and 1 into -1 and +1, so uv (0, 0) gives normal - across - upward, a
        // corner of a cube reaching from -1 to 1. Scaling by half the size makes it a corner of
        // the box.
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 local =
                normal + across * (uvs[i].x * 2 - 1) + upward * (uvs[i].y * 2 - 1);
            corners[i] =
                builder.addVertex(Vector3::scale(local, half), normal, uvs[i], shape.color);
        }
        builder.addQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return builder.finish();
}

platform::MeshHandle makeSphereMesh(const SphereShape& shape) {
    std::vector<Vector3> corners;
    std::vector<std::array<uint32_t, 3>> faces;
    icosahedron(corners, faces);
    // Each step multiplies the triangles by four, so the upper limit of 5 caps a sphere at 20 *
    // 1024 = 20480 of them; negative values give the plain icosahedron.
    for (int step = 0; step < std::clamp(shape.subdivisions, 0, 5); ++step)
        subdivide(corners, faces);
    MeshBuilder builder(shape.name);
    // Vertices go into an empty builder in the order of the corners, so the indices in faces are
    // valid vertex indices as they stand.
    for (const Vector3& direction : corners) {
        // The clamp keeps asin from returning NaN when rounding leaves y slightly beyond 1.
        const Vector2 uv{0.5f + std::atan2(direction.x, direction.z) / (2 * kPi),
                         0.5f + std::asin(std::clamp(direction.y, -1.0f, 1.0f)) / kPi};
        builder.addVertex(direction * shape.radius, direction, uv, shape.color);
    }
    for (const auto& [a, b, c] : faces)
        builder.addTriangle(a, b, c);
    return builder.finish();
}

platform::MeshHandle makeCylinderMesh(const CylinderShape& shape) {
    const int segments = std::max(shape.segments, 3);
    const float half = shape.height * 0.5f;
    MeshBuilder builder(shape.name);
    std::vector<std::vector<uint32_t>> rows(2);
    // Runs to segments inclusive: the last column lies on the first but has u = 1 instead of 0, so
    // the texture does not run backwards across the last quad.
    for (int s = 0; s <= segments; ++s) {
        const Vector3 direction = around(s, segments);
        const float u = fraction(s, segments);
        rows[0].push_back(builder.addVertex(direction * shape.radius + Vector3{0, half, 0},
                                            direction, {u, 1}, shape.color));
        rows[1].push_back(builder.addVertex(direction * shape.radius - Vector3{0, half, 0},
                                            direction, {u, 0}, shape.color));
    }
    joinRows(builder, rows);
    // The caps bring their own rim vertices, since their normals point along the axis and the
    // side's point outwards; sharing them would round off the edge.
    addDisc(builder, shape.radius, half, 1, segments, shape.color);
    addDisc(builder, shape.radius, -half, -1, segments, shape.color);
    return builder.finish();
}

platform::MeshHandle makeCapsuleMesh(const CapsuleShape& shape) {
    const int segments = std::max(shape.segments, 3);
    const int rings = std::max(shape.ringsPerEnd, 1);
    // Half the length of the straight part: height 1 and radius 0.25 give 0.25. A height under two
    // radii gives exactly 0, which the test below relies on, and the capsule becomes a sphere.
    const float straight = std::max(shape.height - 2 * shape.radius, 0.0f) * 0.5f;
    MeshBuilder builder(shape.name);
    std::vector<std::vector<uint32_t>> rows;
    // Top end from its tip down to the rim, then the bottom end, mirrored, from rim to tip.
    for (int end = 0; end < 2; ++end) {
        for (int step = 0; step <= rings; ++step) {
            // Counts from the tip in both ends, so 3 rings run 0, 1, 2, 3 and then 3, 2, 1, 0.
            // Latitude is therefore 0 at a tip and a quarter turn at a rim.
            const int ring = end == 0 ? step : rings - step;
            const float latitude = kPi * 0.5f * fraction(ring, rings);
            const float up = (end == 0 ? 1.0f : -1.0f) * std::cos(latitude);
            const float out = std::sin(latitude);
            const Vector3 centre{0, end == 0 ? straight : -straight, 0};
            // v runs from 0 at the bottom tip to 1 at the top tip.
            const float v = 0.5f + (centre.y + up * shape.radius) / (2 * (straight + shape.radius));
            std::vector<uint32_t> row;
            for (int s = 0; s <= segments; ++s) {
                // Already of unit length, as out and up are the sine and cosine of one angle, so
                // it also serves as the offset from the end's centre.
                const Vector3 normal = around(s, segments) * out + Vector3{0, up, 0};
                row.push_back(builder.addVertex(centre + normal * shape.radius, normal,
                                                {fraction(s, segments), v}, shape.color));
            }
            rows.push_back(std::move(row));
        }
        // With no straight part the two rims lie on each other: nothing to join between them.
        if (end == 0 && straight == 0) {
            // Joins the top end by itself and empties the list, leaving only the bottom end for
            // the last joinRows. Otherwise that call makes the straight wall from the quads
            // between the two rims.
            joinRows(builder, rows);
            rows.clear();
        }
    }
    joinRows(builder, rows);
    return builder.finish();
}

platform::MeshHandle makeConeMesh(const ConeShape& shape) {
    const int segments = std::max(shape.segments, 3);
    const float half = shape.height * 0.5f;
    MeshBuilder builder(shape.name);
    // The side's normal leans up by the slope: (h * out, r) normalised.
    const auto sideNormal = [&](float segment) {
        // Takes a fractional segment for the tip's normal. It does not wrap at the last segment as
        // around() does: only positions have to meet exactly, and a rounding difference in a
        // normal opens no gap.
        const float angle = 2 * kPi * segment / static_cast<float>(segments);
        return Vector3{shape.height * std::sin(angle), shape.radius,
                       shape.height * std::cos(angle)};
    };
    // Each segment has three vertices of its own. Neighbours repeat the same rim position and
    // normal, so the shading still runs on smoothly, while the tip can have a different normal in
    // each segment.
    for (int s = 0; s < segments; ++s) {
        const float u = fraction(s, segments);
        const uint32_t rim =
            builder.addVertex(around(s, segments) * shape.radius - Vector3{0, half, 0},
                              sideNormal(static_cast<float>(s)), {u, 0}, shape.color);
        const uint32_t next = builder.addVertex(
            around(s + 1, segments) * shape.radius - Vector3{0, half, 0},
            sideNormal(static_cast<float>(s + 1)), {fraction(s + 1, segments), 0}, shape.color);
        // One tip vertex a segment, its normal halfway between the segment's edges.
        const uint32_t tip =
            builder.addVertex({0, half, 0}, sideNormal(static_cast<float>(s) + 0.5f),
                              {u + 0.5f / static_cast<float>(segments), 1}, shape.color);
        builder.addTriangle(rim, next, tip);
    }
    addDisc(builder, shape.radius, -half, -1, segments, shape.color);
    return builder.finish();
}

platform::MeshHandle makePlaneMesh(const PlaneShape& shape) {
    const int columns = std::max(shape.columns, 1);
    const int rows = std::max(shape.rows, 1);
    MeshBuilder builder(shape.name);
    // Columns run fastest, the row-by-row layout that addGrid expects from index 0.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = fraction(column, columns);
            const float v = fraction(row, rows);
            // Centred on the node: width 4 in 4 columns puts column 1 at (0.25 - 0.5) * 4 = -1.
            // makeWaterMesh counts on this when it moves the sheet by half its size.
            builder.addVertex({(u - 0.5f) * shape.width, 0, (v - 0.5f) * shape.depth},
                              Vector3::up(), {u, v}, shape.color);
        }
    }
    builder.addGrid(0, columns, rows);
    return builder.finish();
}

platform::MeshHandle makeRingMesh(const RingShape& shape) {
    const int segments = std::max(shape.segments, 3);
    MeshBuilder builder(shape.name);
    std::vector<std::vector<uint32_t>> rows(2);
    for (int s = 0; s <= segments; ++s) {
        const Vector3 direction = around(s, segments);
        const float u = fraction(s, segments);
        // Both rows lie at y = 0, with v going from 0 at the inner edge to 1 at the outer. An
        // inner radius of 0 draws the inner row together and leaves a full disc.
        rows[0].push_back(
            builder.addVertex(direction * shape.outerRadius, Vector3::up(), {u, 1}, shape.color));
        rows[1].push_back(
            builder.addVertex(direction * shape.innerRadius, Vector3::up(), {u, 0}, shape.color));
    }
    joinRows(builder, rows);
    return builder.finish();
}

}  // namespace content
