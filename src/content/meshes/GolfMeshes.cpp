#include "content/meshes/GolfMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PrimitiveMeshes.h"

namespace content {

using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGripLength = 0.22f;
constexpr float kGripRadius = 0.014f;
constexpr float kShaftRadius = 0.007f;

// Head sizes by kind: heel to toe, sole to crown, back to face (metres).
Vector3 headSize(ClubKind kind) {
    switch (kind) {
        case ClubKind::Wood:
            return {0.11f, 0.05f, 0.09f};
        case ClubKind::Iron:
            return {0.08f, 0.045f, 0.02f};
        case ClubKind::Putter:
            return {0.1f, 0.025f, 0.035f};
    }
    return {0.1f, 0.05f, 0.05f};
}

// The sideways offset of the pennant at a fraction of its length: still at the pole, growing
// towards the point; and its slope along x.
float ripple(const PennantShape& shape, float along) {
    return shape.ripple * along * std::sin(along * 1.5f * kPi);
}
float rippleSlope(const PennantShape& shape, float along) {
    const float angle = along * 1.5f * kPi;
    return shape.ripple * (std::sin(angle) + along * 1.5f * kPi * std::cos(angle)) /
           std::max(shape.length, 1e-4f);
}

// The head's axes: heel to toe, and sole to crown (square to it, in the y-z plane).
Vector3 toeDirection(float lie) {
    const float radians = lie * platform::degToRad;
    return {0, -std::cos(radians), std::sin(radians)};
}
Vector3 crownDirection(float lie) {
    const float radians = lie * platform::degToRad;
    return {0, std::sin(radians), std::cos(radians)};
}

}  // namespace

platform::MeshHandle makePennantMesh(const PennantShape& shape) {
    const int columns = std::max(shape.columns, 1);
    MeshBuilder builder(shape.name);
    for (float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(builder.vertexCount());
        for (int column = 0; column <= columns; ++column) {
            const float along = static_cast<float>(column) / static_cast<float>(columns);
            const float halfHeight = (1 - along) * shape.height * 0.5f;
            const float x = along * shape.length;
            const float z = ripple(shape, along);
            // The sheet z = f(x) has the normal (-f', 0, 1) on its +z side.
            const Vector3 normal = Vector3{-rippleSlope(shape, along), 0, 1} * side;
            const float middle = -shape.height * 0.5f;
            builder.addVertex({x, middle + halfHeight, z}, normal, {along, 1 - along * 0.5f},
                              shape.color);
            builder.addVertex({x, middle - halfHeight, z}, normal, {along, along * 0.5f},
                              shape.color);
        }
        for (int column = 0; column < columns; ++column) {
            const auto top = first + static_cast<uint32_t>(column * 2);
            builder.addQuad(top, top + 2, top + 3, top + 1);
        }
    }
    return builder.finish();
}

float clubHeadLength(ClubKind kind) {
    return headSize(kind).x;
}

float clubHoselHeight(ClubKind kind) {
    return headSize(kind).y * 0.4f;
}

Vector3 clubSoleCentre(const ClubShape& shape) {
    return Vector3{0, -std::max(shape.shaftLength, kGripLength), 0} +
           toeDirection(shape.lie) * (clubHeadLength(shape.kind) * 0.5f) -
           crownDirection(shape.lie) * clubHoselHeight(shape.kind);
}

Vector3 clubHeadCentre(const ClubShape& shape) {
    return clubSoleCentre(shape) + crownDirection(shape.lie) * (headSize(shape.kind).y * 0.5f);
}

platform::MeshHandle makeClubMesh(const ClubShape& shape) {
    MeshBuilder builder(shape.name);
    const float shaftLength = std::max(shape.shaftLength, kGripLength);
    const auto grip = makeCylinderMesh(
        {.radius = kGripRadius, .height = kGripLength, .segments = 6, .color = shape.gripColor});
    builder.append(*grip, {0, -kGripLength * 0.5f, 0});
    const auto shaft = makeCylinderMesh({.radius = kShaftRadius,
                                         .height = shaftLength - kGripLength,
                                         .segments = 6,
                                         .color = shape.shaftColor});
    builder.append(*shaft, {0, -(shaftLength + kGripLength) * 0.5f, 0});

    // A unit head scaled to its size in its own axes (z heel to toe, y sole to crown, x back
    // to face), then turned onto the toe and crown directions; its x axis stays the mesh's x.
    const Vector3 size = headSize(shape.kind);
    const auto head =
        shape.kind == ClubKind::Wood
            ? makeSphereMesh({.radius = 0.5f, .subdivisions = 1, .color = shape.headColor})
            : makeBoxMesh({.color = shape.headColor});
    builder.append(*head, clubHeadCentre(shape),
                   Quaternion::lookRotation(toeDirection(shape.lie), crownDirection(shape.lie)),
                   {size.z, size.y, size.x});
    return builder.finish();
}

platform::MeshHandle makeBallMesh(const BallShape& shape) {
    return makeSphereMesh({.radius = shape.radius,
                           .subdivisions = shape.subdivisions,
                           .color = shape.color,
                           .name = shape.name});
}

}  // namespace content
