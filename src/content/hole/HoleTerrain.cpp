#include "content/hole/HoleTerrain.h"

#include <algorithm>
#include <memory>

#include "content/hole/HoleMeshes.h"
#include "content/meshes/TerrainMeshes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::Vector3;

namespace {

// Metres between the rows of the water sheets' grids: fine enough for the shore tint.
constexpr float kWaterCell = 8.0f;
// The horizon sheet lies this far below the tinted one, so the two never fight over a pixel.
constexpr float kHorizonDrop = 0.05f;
// Metres the horizon sheet reaches in under the grid's own sheet.
constexpr float kHorizonOverlap = 1.0f;

void addRenderer(platform::SceneObject& object, platform::MeshHandle mesh,
                 platform::MaterialHandle material) {
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    renderer.setMaterial(std::move(material));
}

int cellsAlong(float metres) {
    return std::max(1, static_cast<int>(metres / kWaterCell));
}

}  // namespace

float HoleTerrain::heightAt(float x, float z) const {
    return origin.y + grid.heightAt(x - origin.x, z - origin.z);
}

SurfaceKind HoleTerrain::surfaceAt(float x, float z) const {
    return grid.surfaceAt(x - origin.x, z - origin.z);
}

platform::SceneObject& buildTerrain(platform::Engine& engine, const HoleTerrain& terrain) {
    auto& ground = engine.createObject("Terrain");
    ground.node().setPosition(terrain.origin);
    // White materials: the meshes carry their colours per vertex.
    addRenderer(ground, makeTerrainMesh(terrain.grid, "Terrain"),
                std::make_shared<platform::Material>("Terrain"));
    addTerrainCollider(ground, terrain.grid).setMaterial(terrain.material);
    if (!terrain.waterLevel) return ground;

    const float level = *terrain.waterLevel - terrain.origin.y;
    // One material for both sheets, so that their ripples and glints agree where they meet.
    const platform::MaterialHandle water = waterMaterial("Water");
    auto& sea = engine.createObject("Sea", &ground.node());
    addRenderer(sea,
                makeWaterMesh({.sizeX = terrain.grid.sizeX(),
                               .sizeZ = terrain.grid.sizeZ(),
                               .columns = cellsAlong(terrain.grid.sizeX()),
                               .rows = cellsAlong(terrain.grid.sizeZ()),
                               .level = level,
                               .ground = &terrain.grid,
                               .name = "Sea"}),
                water);
    // The sea beyond the grid; it reaches under the grid's edges, so that no gap shows between
    // the two sheets.
    auto& horizon = engine.createObject("SeaHorizon", &ground.node());
    horizon.node().setLocalPosition({kHorizonOverlap, 0, kHorizonOverlap});
    addRenderer(horizon,
                makeWaterFrameMesh({.openingX = terrain.grid.sizeX() - 2 * kHorizonOverlap,
                                    .openingZ = terrain.grid.sizeZ() - 2 * kHorizonOverlap,
                                    .border = terrain.horizon + kHorizonOverlap,
                                    .level = level - kHorizonDrop,
                                    .name = "SeaHorizon"}),
                water);

    const float bedThickness = 1;
    auto& bed = engine.createObject("SeaBed", &ground.node());
    bed.node().setLocalPosition({terrain.grid.sizeX() / 2,
                                 level - terrain.seaBedDepth - bedThickness / 2,
                                 terrain.grid.sizeZ() / 2});
    bed.addComponent<platform::BoxCollider>(Vector3{terrain.grid.sizeX() + 2 * terrain.horizon,
                                                    bedThickness,
                                                    terrain.grid.sizeZ() + 2 * terrain.horizon})
        .setMaterial(terrain.material);
    return ground;
}

}  // namespace content
