// Low-poly primitive meshes for figures, props and course furniture. Sizes are in metres; every
// shape is centred on its node with its axis along +y unless its description says otherwise.
// Each vertex gets the shape's colour, so one white material can draw many coloured parts; a
// coloured material tints them further.
//
// Shapes are described by small structs with defaults, e.g.
//   makeCylinderMesh({.radius = 0.05f, .height = 0.8f, .segments = 8});
#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace content {

struct BoxShape {
    platform::Vector3 size{1, 1, 1};
    platform::Color color = platform::Color::white();
    std::string name = "Box";
};

// An icosphere: subdivisions 0 is the 20-sided icosahedron, each step splits every face in four
// (1 gives 80 faces, 2 gives 320). Smooth normals.
struct SphereShape {
    float radius = 0.5f;
    int subdivisions = 1;
    platform::Color color = platform::Color::white();
    std::string name = "Sphere";
};

// A closed cylinder; `height` from the bottom cap to the top cap.
struct CylinderShape {
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 8;
    platform::Color color = platform::Color::white();
    std::string name = "Cylinder";
};

// A cylinder with half-sphere ends; `height` is the whole length, tip to tip (at least 2 radii).
struct CapsuleShape {
    float radius = 0.25f;
    float height = 1.0f;
    int segments = 8;
    int ringsPerEnd = 3;
    platform::Color color = platform::Color::white();
    std::string name = "Capsule";
};

// A closed cone: the base disc at -height/2, the tip at +height/2.
struct ConeShape {
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 8;
    platform::Color color = platform::Color::white();
    std::string name = "Cone";
};

// A flat grid in the xz plane facing +y, `columns` x `rows` cells.
struct PlaneShape {
    float width = 1.0f;  // along x
    float depth = 1.0f;  // along z
    int columns = 1;
    int rows = 1;
    platform::Color color = platform::Color::white();
    std::string name = "Plane";
};

// A flat annulus in the xz plane facing +y (a cup rim, a target circle on the green).
struct RingShape {
    float innerRadius = 0.4f;
    float outerRadius = 0.5f;
    int segments = 16;
    platform::Color color = platform::Color::white();
    std::string name = "Ring";
};

platform::MeshHandle makeBoxMesh(const BoxShape& shape = {});
platform::MeshHandle makeSphereMesh(const SphereShape& shape = {});
platform::MeshHandle makeCylinderMesh(const CylinderShape& shape = {});
platform::MeshHandle makeCapsuleMesh(const CapsuleShape& shape = {});
platform::MeshHandle makeConeMesh(const ConeShape& shape = {});
platform::MeshHandle makePlaneMesh(const PlaneShape& shape = {});
platform::MeshHandle makeRingMesh(const RingShape& shape = {});

}  // namespace content
