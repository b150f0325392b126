/*
 * Creates, reads and writes the grid of ground samples. Access to a single sample goes through
 * indexOf(), which clamps column and row to the grid; the caller then checks the index against the
 * vector's real length, so a short vector gives a default or drops the write. heightAt() blends
 * three samples of a cell, while surfaceAt() picks one, since kinds can't be blended.
 */
#include "content/meshes/HeightGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/TerrainCollider.h"

namespace content {

HeightGrid HeightGrid::flat(int width, int depth, float cellSize, float height, SurfaceKind kind) {
    HeightGrid grid;
    // Fewer than two samples along a side would leave no cell to stand on. The cell size is stored
    // as given, so valid() can still refuse the result.
    grid.width = std::max(width, 2);
    grid.depth = std::max(depth, 2);
    grid.cellSize = cellSize;
    const size_t count = static_cast<size_t>(grid.width) * static_cast<size_t>(grid.depth);
    grid.heights.assign(count, height);
    grid.surfaces.assign(count, kind);
    return grid;
}

bool HeightGrid::valid() const {
    // The length of `surfaces` isn't tested, because surface() has a fallback for missing samples.
    return width >= 2 && depth >= 2 && cellSize > 0 &&
           heights.size() == static_cast<size_t>(width) * static_cast<size_t>(depth);
}

size_t HeightGrid::indexOf(int column, int row) const {
    // The inner max keeps the upper bound from dropping below 0 on an empty grid, which std::clamp
    // doesn't allow.
    column = std::clamp(column, 0, std::max(width - 1, 0));
    row = std::clamp(row, 0, std::max(depth - 1, 0));
    return static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
}

float HeightGrid::height(int column, int row) const {
    const size_t index = indexOf(column, row);
    return index < heights.size() ? heights[index] : 0.0f;
}

SurfaceKind HeightGrid::surface(int column, int row) const {
    const size_t index = indexOf(column, row);
    return index < surfaces.size() ? surfaces[index] : SurfaceKind::Rough;
}

// Writes are clamped too: column -3 changes column 0.
void HeightGrid::setHeight(int column, int row, float value) {
    const size_t index = indexOf(column, row);
    if (index < heights.size()) heights[index] = value;
}

void HeightGrid::setSurface(int column, int row, SurfaceKind kind) {
    const size_t index = indexOf(column, row);
    // Filled up first, so that a grid with heights but no surfaces doesn't lose the write.
    if (surfaces.size() < heights.size()) surfaces.resize(heights.size(), SurfaceKind::Rough);
    if (index < surfaces.size()) surfaces[index] = kind;
}

float HeightGrid::heightAt(float x, float z) const {
    if (width < 2 || depth < 2 || cellSize <= 0) return height(0, 0);
    const float gridX = std::clamp(x / cellSize, 0.0f, static_cast<float>(width - 1));
    const float gridZ = std::clamp(z / cellSize, 0.0f, static_cast<float>(depth - 1));
    // The far edge belongs to the last cell: with width 5, gridX 4 gives column 3 and across 1, so
    // column + 1 stays inside.
    const int column = std::min(static_cast<int>(gridX), width - 2);
    const int row = std::min(static_cast<int>(gridZ), depth - 2);
    const float across = gridX - static_cast<float>(column);
    const float along = gridZ - static_cast<float>(row);
    const float h00 = height(column, row);
    const float h10 = height(column + 1, row);
    const float h01 = height(column, row + 1);
    const float h11 = height(column + 1, row + 1);
    // The diagonal from (1, 0) to (0, 1) splits the cell: below it the triangle at (0, 0),
    // above it the one at (1, 1).
    if (across + along <= 1) return h00 + across * (h10 - h00) + along * (h01 - h00);
    // Measured back from (1, 1). With h10 = 1, h01 = 3, h11 = 4, across 0.75 and along 0.5: 4 -
    // 0.25 - 1.5 = 2.25.
    return h11 + (1 - across) * (h01 - h11) + (1 - along) * (h10 - h11);
}

SurfaceKind HeightGrid::surfaceAt(float x, float z) const {
    return surface(static_cast<int>(std::lround(x / cellSize)),
                   static_cast<int>(std::lround(z / cellSize)));
}

platform::TerrainCollider& addTerrainCollider(platform::SceneObject& object,
                                              const HeightGrid& grid) {
    return object.addComponent<platform::TerrainCollider>(grid.width, grid.depth, grid.cellSize,
                                                          grid.heights);
}

}  // namespace content
