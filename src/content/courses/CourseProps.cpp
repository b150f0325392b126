/*
 * Turns the props of a designed hole into scene objects and lays a sheet of water over its ponds.
 * The mesh functions assemble a model from simple solids with its foot near the origin, so a
 * prop's position is where it meets the ground. buildCourseProps builds a kind's mesh when that
 * kind first turns up and shares it with later props. propClearSpheres describes the same models
 * as rough balls and puts them through the same size, turn and position, so a model that changes
 * shape needs its balls changed too.
 */
#include "content/courses/CourseProps.h"
#include <span>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/hole/HoleMeshes.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/meshes/TerrainMeshes.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::Color;
using platform::Vector3;

namespace {

constexpr Color kBark = Color::fromBytes(96, 70, 46);
constexpr Color kPineNeedles = Color::fromBytes(34, 84, 46);
constexpr Color kLeaves = Color::fromBytes(70, 126, 52);
constexpr Color kCypress = Color::fromBytes(40, 76, 52);
constexpr Color kRock = Color::fromBytes(128, 124, 116);

// A tall conifer: a trunk under two stacked cones, about 9 m high.
platform::MeshHandle pineMesh() {
    // Solids are placed by their centres: the trunk's 1.2 is half its 2.4 m height, so it stands
    // on the ground. The lower cone spans 1.95 to 6.45 m and the upper one 5.1 to 8.7 m, and their
    // overlap hides the join.
    MeshBuilder builder("Pine");
    builder.append(*makeCylinderMesh({.radius = 0.25f, .height = 2.4f, .color = kBark}),
                   {0, 1.2f, 0});
    builder.append(
        *makeConeMesh({.radius = 2.4f, .height = 4.5f, .segments = 7, .color = kPineNeedles}),
        {0, 4.2f, 0});
    builder.append(
        *makeConeMesh({.radius = 1.7f, .height = 3.6f, .segments = 7, .color = kPineNeedles}),
        {0, 6.9f, 0});
    return builder.finish();
}

// A round-crowned tree, about 7 m high.
platform::MeshHandle broadleafMesh() {
    MeshBuilder builder("Broadleaf");
    builder.append(*makeCylinderMesh({.radius = 0.3f, .height = 3, .color = kBark}), {0, 1.5f, 0});
    builder.append(*makeSphereMesh({.radius = 2.6f, .subdivisions = 1, .color = kLeaves}),
                   {0, 4.6f, 0});
    builder.append(*makeSphereMesh({.radius = 1.6f, .subdivisions = 1, .color = kLeaves}),
                   {1.4f, 3.8f, 0.6f});
    return builder.finish();
}

// A wind-shaped coastal cypress: a leaning trunk under a wide, flat crown.
platform::MeshHandle cypressMesh() {
    MeshBuilder builder("Cypress");
    // Leaning 12 degrees about its middle, the trunk has its foot close to the origin and its top
    // at about x 0.65, y 3.3. That is inside the crown, which spans 2.7 to 4.9 m, so the two look
    // joined.
    builder.append(*makeCylinderMesh({.radius = 0.3f, .height = 3.4f, .color = kBark}),
                   {0.3f, 1.6f, 0}, platform::Quaternion::fromEuler({0, 0, -12}));
    builder.append(*makeSphereMesh({.radius = 1, .subdivisions = 1, .color = kCypress}),
                   {1.2f, 3.8f, 0}, platform::Quaternion::identity(), {3.6f, 1.1f, 2.6f});
    return builder.finish();
}

platform::MeshHandle rockMesh() {
    MeshBuilder builder("Rock");
    // Squashed to 0.9 m half height about a centre at 0.2 m, the rock reaches roughly 0.7 m below
    // its origin, which keeps its underside buried on sloping ground.
    builder.append(*makeSphereMesh({.radius = 1, .subdivisions = 0, .color = kRock}), {0, 0.2f, 0},
                   platform::Quaternion::fromEuler({8, 0, 14}), {1.6f, 0.9f, 1.2f});
    return builder.finish();
}

// A new kind needs a case here, in nameOf and in propClearSpheres, and a slot in the mesh array of
// buildCourseProps.
platform::MeshHandle meshOf(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
            return pineMesh();
        case PropKind::Broadleaf:
            return broadleafMesh();
        case PropKind::Cypress:
            return cypressMesh();
        case PropKind::Rock:
            return rockMesh();
    }
    return rockMesh();
}

const char* nameOf(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
            return "Pine";
        case PropKind::Broadleaf:
            return "Broadleaf";
        case PropKind::Cypress:
            return "Cypress";
        case PropKind::Rock:
            return "Rock";
    }
    return "Prop";
}

void addRenderer(platform::SceneObject& object, platform::MeshHandle mesh,
                 platform::MaterialHandle material) {
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    renderer.setMaterial(std::move(material));
}

// The ground under a pond's box, sampled afresh from the hole's grid so the sheet's tint can
// read it in the sheet's own axes.
HeightGrid groundUnder(const HoleTerrain& terrain, const PlanBox& box) {
    HeightGrid under;
    under.cellSize = terrain.grid.cellSize;
    // Rounding up and adding one makes the samples reach the far edge: a 25 m side on 2 m cells
    // gives 13 cells and 14 samples, the last at 26 m.
    under.width = static_cast<int>(std::ceil(box.sizeX() / under.cellSize)) + 1;
    under.depth = static_cast<int>(std::ceil(box.sizeZ() / under.cellSize)) + 1;
    under.heights.resize(static_cast<size_t>(under.width) * static_cast<size_t>(under.depth));
    for (int row = 0; row < under.depth; ++row) {
        for (int column = 0; column < under.width; ++column) {
            under.setHeight(
                column, row,
                terrain.heightAt(box.minimumX + static_cast<float>(column) * under.cellSize,
                                 box.minimumZ + static_cast<float>(row) * under.cellSize));
        }
    }
    return under;
}

}  // namespace

void buildCourseProps(platform::Engine& engine, const DesignedHole& hole) {
    auto& props = engine.createObject("Props");
    // White: every mesh carries its colours per vertex.
    auto material = std::make_shared<platform::Material>("Props");
    std::array<platform::MeshHandle, 4> meshes;
    for (const Prop& prop : hole.props) {
        auto& mesh = meshes[static_cast<size_t>(prop.kind)];
        // An empty slot means that the kind has not come up yet; indexing by kind needs the enum
        // values to stay below the array's size.
        if (!mesh) mesh = meshOf(prop.kind);
        auto& object = engine.createObject(nameOf(prop.kind), &props.node());
        object.node().setPositionAndRotation(prop.position,
                                             platform::Quaternion::fromEuler({0, prop.turn, 0}));
        object.node().setLocalScale(Vector3::one() * prop.size);
        addRenderer(object, mesh, material);
    }

    // The sheets take their tint from the ground, so a layout without terrain gets its props but
    // no ponds.
    if (!hole.layout.terrain) return;
    // In the renderer's moving-water style, as the sea; the mesh's colours carry the depth tint.
    const platform::MaterialHandle water = waterMaterial("Water");
    int index = 0;
    for (const WaterSheet& pond : hole.ponds) {
        auto& object = engine.createObject("Pond" + std::to_string(index++), &props.node());
        // The sheet starts at the box's low corner, as the samples of groundUnder do, so both
        // share one set of axes. Y stays 0 because the level is passed to the mesh.
        object.node().setPosition({pond.box.minimumX, 0, pond.box.minimumZ});
        const HeightGrid under = groundUnder(*hole.layout.terrain, pond.box);
        addRenderer(object,
                    makeWaterMesh({.sizeX = pond.box.sizeX(),
                                   .sizeZ = pond.box.sizeZ(),
                                   .columns = std::max(1, static_cast<int>(pond.box.sizeX() / 4)),
                                   .rows = std::max(1, static_cast<int>(pond.box.sizeZ() / 4)),
                                   .level = pond.level,
                                   .ground = &under,
                                   .name = object.name()}),
                    water);
    }
}

std::vector<ClearSphere> propClearSpheres(const DesignedHole& hole) {
    // Per kind, in the model's own units: the trunk's ball and the crown's.
    struct Part {
        Vector3 centre;
        float radius;
    };
    constexpr Part kPineParts[] = {{{0, 2.5f, 0}, 2.5f}, {{0, 6.0f, 0}, 2.2f}};
    constexpr Part kBroadleafParts[] = {{{0, 2.0f, 0}, 1.5f}, {{0.4f, 4.5f, 0.2f}, 3.0f}};
    constexpr Part kCypressParts[] = {{{0.3f, 1.6f, 0}, 1.0f}, {{1.2f, 3.8f, 0}, 3.6f}};
    constexpr Part kRockParts[] = {{{0, 0.2f, 0}, 1.6f}};
    std::vector<ClearSphere> spheres;
    for (const Prop& prop : hole.props) {
        std::span<const Part> parts;
        switch (prop.kind) {
            case PropKind::Pine:
                parts = kPineParts;
                break;
            case PropKind::Broadleaf:
                parts = kBroadleafParts;
                break;
            case PropKind::Cypress:
                parts = kCypressParts;
                break;
            case PropKind::Rock:
                parts = kRockParts;
                break;
        }
        const platform::Quaternion turn = platform::Quaternion::fromEuler({0, prop.turn, 0});
        // Size is applied first, then the turn, then the position, as for the drawn object. A pine
        // of size 1.5 has its crown ball 9 m up with a radius of 3.3 m.
        for (const Part& part : parts)
            spheres.push_back(
                {prop.position + turn * (part.centre * prop.size), part.radius * prop.size});
    }
    return spheres;
}

}  // namespace content
