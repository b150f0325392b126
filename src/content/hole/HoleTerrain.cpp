#include "content/hole/HoleTerrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The ground and the water receive shadows but throw none: their slopes already face away from
// a sun this high, and the shadow map then holds only what stands on the course.
void addRenderer(platform::SceneObject& object, platform::MeshHandle mesh,
                 platform::MaterialHandle material) {
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    renderer.setMaterial(std::move(material));
    renderer.setCastShadows(false);
}

int cellsAlong(float metres) {
    return std::max(1, static_cast<int>(metres / kWaterCell));
}

// The ground is drawn in square tiles of this many cells, each at three levels of detail: every
// sample near the camera, every second and every fourth farther away, where their cells shrink
// to a few pixels. The distances are metres from the camera to the tile.
constexpr int kTileCells = 32;
struct DetailLevel {
    int step;
    float nearest, farthest;
};
constexpr DetailLevel kDetailLevels[] = {
    {1, 0, 60}, {2, 60, 160}, {4, 160, std::numeric_limits<float>::infinity()}};

// How far the ground between every step-th sample strays from a blend of those samples: how deep
// the gap between two tiles drawn at different steps can be.
float largestStray(const HeightGrid& grid, int step) {
    float largest = 0;
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const int left = column / step * step, back = row / step * step;
            const int right = std::min(left + step, grid.width - 1);
            const int front = std::min(back + step, grid.depth - 1);
            const float u = right > left ? float(column - left) / float(right - left) : 0.0f;
            const float v = front > back ? float(row - back) / float(front - back) : 0.0f;
            const float blend =
                (grid.height(left, back) * (1 - u) + grid.height(right, back) * u) * (1 - v) +
                (grid.height(left, front) * (1 - u) + grid.height(right, front) * u) * v;
            largest = std::max(largest, std::abs(grid.height(column, row) - blend));
        }
    }
    return largest;
}

// The box a tile's samples fill, in the terrain node's axes.
platform::DetailRange tileArea(const HeightGrid& grid, int firstColumn, int firstRow) {
    const int lastColumn = std::min(firstColumn + kTileCells, grid.width - 1);
    const int lastRow = std::min(firstRow + kTileCells, grid.depth - 1);
    float low = grid.height(firstColumn, firstRow), high = low;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            low = std::min(low, grid.height(column, row));
            high = std::max(high, grid.height(column, row));
        }
    }
    const float cell = grid.cellSize;
    platform::DetailRange area;
    area.centre = {float(firstColumn + lastColumn) * cell / 2, (low + high) / 2,
                   float(firstRow + lastRow) * cell / 2};
    area.halfSize = {float(lastColumn - firstColumn) * cell / 2, (high - low) / 2,
                     float(lastRow - firstRow) * cell / 2};
    return area;
}

// The terrain's mesh as tiles under `ground`, each level a renderer of its own. A level is made
// when it is first drawn: a hole's view comes near few tiles, and most far levels are never seen
// from its cameras. The levels not made yet share a copy of the grid.
void addTerrainTiles(platform::Engine& engine, platform::SceneObject& ground,
                     const HeightGrid& grid) {
    // A little more than the deepest gap, so that no sliver of sky shows along a seam.
    const float skirt = largestStray(grid, kDetailLevels[2].step) + 0.25f;
    const auto material = std::make_shared<platform::Material>("Terrain");
    const auto samples = std::make_shared<const HeightGrid>(grid);
    for (int firstRow = 0; firstRow < grid.depth - 1; firstRow += kTileCells) {
        for (int firstColumn = 0; firstColumn < grid.width - 1; firstColumn += kTileCells) {
            const platform::DetailRange area = tileArea(grid, firstColumn, firstRow);
            for (const DetailLevel& level : kDetailLevels) {
                auto& tile = engine.createObject("TerrainTile", &ground.node());
                addRenderer(tile, nullptr, material);
                auto& renderer = *tile.getComponent<platform::MeshRenderer>();
                const TerrainTile part{.firstColumn = firstColumn,
                                       .firstRow = firstRow,
                                       .cells = kTileCells,
                                       .step = level.step,
                                       .skirt = skirt,
                                       .readable = false,
                                       .textured = false};
                renderer.setMeshBuilder(
                    [samples, part] { return makeTerrainTileMesh(*samples, part, "Terrain"); });
                platform::DetailRange range = area;
                range.nearest = level.nearest;
                range.farthest = level.farthest;
                renderer.setDetailRange(range);
            }
        }
    }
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
    addTerrainTiles(engine, ground, terrain.grid);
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
