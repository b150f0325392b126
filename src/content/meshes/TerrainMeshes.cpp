#include "content/meshes/TerrainMeshes.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PrimitiveMeshes.h"

namespace content {

using platform::Vector3;

namespace {

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

platform::MeshHandle makeTerrainMesh(const HeightGrid& grid, const std::string& name) {
    MeshBuilder builder(name);
    if (!grid.valid()) return builder.finish();
    const float cell = grid.cellSize;
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            // Central differences, one-sided at the edges.
            const int left = std::max(column - 1, 0);
            const int right = std::min(column + 1, grid.width - 1);
            const int back = std::max(row - 1, 0);
            const int front = std::min(row + 1, grid.depth - 1);
            const float slopeX = (grid.height(right, row) - grid.height(left, row)) /
                                 (static_cast<float>(right - left) * cell);
            const float slopeZ = (grid.height(column, front) - grid.height(column, back)) /
                                 (static_cast<float>(front - back) * cell);
            builder.addVertex({static_cast<float>(column) * cell, grid.height(column, row),
                               static_cast<float>(row) * cell},
                              {-slopeX, 1, -slopeZ},
                              {fraction(column, grid.width - 1), fraction(row, grid.depth - 1)},
                              surfaceColor(grid.surface(column, row)));
        }
    }
    builder.addGrid(0, grid.width - 1, grid.depth - 1);
    return builder.finish();
}

platform::MeshHandle makeWaterMesh(const WaterShape& shape) {
    // A plane grid moved so that it starts at the node, each vertex tinted by the depth below.
    platform::Mesh water = *makePlaneMesh({.width = shape.sizeX,
                                           .depth = shape.sizeZ,
                                           .columns = shape.columns,
                                           .rows = shape.rows,
                                           .name = shape.name});
    for (size_t index = 0; index < water.vertices.size(); ++index) {
        Vector3& position = water.vertices[index];
        position += Vector3{shape.sizeX * 0.5f, shape.level, shape.sizeZ * 0.5f};
        const float deepness =
            shape.ground
                ? (shape.level - shape.ground->heightAt(position.x, position.z)) / kDeepWaterDepth
                : 1.0f;
        water.colors[index] = platform::Color::lerp(kShallowWaterColor, kDeepWaterColor, deepness);
    }
    return std::make_shared<platform::Mesh>(std::move(water));
}

}  // namespace content
