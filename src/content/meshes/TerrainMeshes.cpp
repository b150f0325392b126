#include "content/meshes/TerrainMeshes.h"

#include <algorithm>
#include <cmath>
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

// Water this far under the ground is hidden by it, with room for the depth buffer's rounding.
constexpr float kHiddenDepth = 0.05f;

// Whether the ground stands above `level` over the whole box from (x0, z0) to (x1, z1): every
// sample of the cells the box touches does, and the ground between samples is a blend of them.
bool groundAbove(const HeightGrid& ground, float level, float x0, float z0, float x1, float z1) {
    const auto sample = [&](float at, int samples) {
        return std::clamp(static_cast<int>(std::floor(at / ground.cellSize)), 0, samples - 1);
    };
    const auto lastSample = [&](float at, int samples) {
        return std::clamp(static_cast<int>(std::ceil(at / ground.cellSize)), 0, samples - 1);
    };
    for (int row = sample(z0, ground.depth); row <= lastSample(z1, ground.depth); ++row) {
        for (int column = sample(x0, ground.width); column <= lastSample(x1, ground.width);
             ++column) {
            if (ground.height(column, row) <= level) return false;
        }
    }
    return true;
}

// Leaves out the triangles of a water sheet that the ground hides everywhere: drawing them would
// cost a software renderer every pixel they cover, only for the depth test to throw it away.
void leaveOutHiddenWater(platform::Mesh& water, const HeightGrid& ground, float level) {
    std::vector<uint32_t> shown;
    shown.reserve(water.indices.size());
    for (size_t first = 0; first + 2 < water.indices.size(); first += 3) {
        const Vector3& a = water.vertices[water.indices[first]];
        const Vector3& b = water.vertices[water.indices[first + 1]];
        const Vector3& c = water.vertices[water.indices[first + 2]];
        if (groundAbove(ground, level + kHiddenDepth, std::min({a.x, b.x, c.x}),
                        std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                        std::max({a.z, b.z, c.z})))
            continue;
        shown.insert(shown.end(),
                     {water.indices[first], water.indices[first + 1], water.indices[first + 2]});
    }
    water.indices = std::move(shown);
}

// The sample's vertex: at the sample's place, its normal from the slopes around it (central
// differences, one-sided at the edges), its surface's colour, texture coordinates 0 to 1 over the
// whole grid.
uint32_t addSample(MeshBuilder& builder, const HeightGrid& grid, int column, int row) {
    const float cell = grid.cellSize;
    const int left = std::max(column - 1, 0);
    const int right = std::min(column + 1, grid.width - 1);
    const int back = std::max(row - 1, 0);
    const int front = std::min(row + 1, grid.depth - 1);
    const float slopeX = (grid.height(right, row) - grid.height(left, row)) /
                         (static_cast<float>(right - left) * cell);
    const float slopeZ = (grid.height(column, front) - grid.height(column, back)) /
                         (static_cast<float>(front - back) * cell);
    return builder.addVertex({static_cast<float>(column) * cell, grid.height(column, row),
                              static_cast<float>(row) * cell},
                             {-slopeX, 1, -slopeZ},
                             {fraction(column, grid.width - 1), fraction(row, grid.depth - 1)},
                             surfaceColor(grid.surface(column, row)));
}

// Every step-th sample from `first` to `last`, and `last` itself.
std::vector<int> samplesFrom(int first, int last, int step) {
    std::vector<int> samples;
    for (int at = first; at < last; at += step)
        samples.push_back(at);
    samples.push_back(last);
    return samples;
}

}  // namespace

platform::MeshHandle makeTerrainMesh(const HeightGrid& grid, const std::string& name) {
    return makeTerrainTileMesh(grid, {.cells = std::max(grid.width, grid.depth)}, name);
}

platform::MeshHandle makeTerrainTileMesh(const HeightGrid& grid, const TerrainTile& tile,
                                         const std::string& name) {
    MeshBuilder builder(name);
    const int lastColumn = std::min(tile.firstColumn + tile.cells, grid.width - 1);
    const int lastRow = std::min(tile.firstRow + tile.cells, grid.depth - 1);
    if (!grid.valid() || tile.cells < 1 || tile.step < 1 || tile.firstColumn < 0 ||
        tile.firstRow < 0 || tile.firstColumn >= lastColumn || tile.firstRow >= lastRow)
        return builder.finish();
    const std::vector<int> columns = samplesFrom(tile.firstColumn, lastColumn, tile.step);
    const std::vector<int> rows = samplesFrom(tile.firstRow, lastRow, tile.step);
    for (int row : rows) {
        for (int column : columns)
            addSample(builder, grid, column, row);
    }
    const int across = static_cast<int>(columns.size());
    const int along = static_cast<int>(rows.size());
    builder.addGrid(0, across - 1, along - 1);
    platform::Mesh mesh = *builder.finish();
    mesh.readable = tile.readable;
    mesh.drawnTextured = tile.textured;
    // A tile drawn untextured has no use for texture coordinates while it waits to be drawn.
    if (!tile.textured) decltype(mesh.uvs)().swap(mesh.uvs);
    if (tile.skirt <= 0) return std::make_shared<platform::Mesh>(std::move(mesh));

    // Skirts: a strip hanging down from each edge that another tile meets, so that no gap opens
    // where a neighbour drawn at another level of detail meets this one. A gap shows only from
    // the neighbour's side, under this tile's edge where it stands higher (seen from above the
    // ground, this tile's own surface hides the gap), so each skirt faces outwards only: the
    // other face would be culled by every view, after its corners had been worked out.
    const auto hang = [&](uint32_t top) {
        mesh.vertices.push_back(mesh.vertices[top] - Vector3{0, tile.skirt, 0});
        mesh.normals.push_back(mesh.normals[top]);
        if (tile.textured) mesh.uvs.push_back(mesh.uvs[top]);
        mesh.colors.push_back(mesh.colors[top]);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    const auto skirt = [&](const std::vector<uint32_t>& edge, Vector3 outwards) {
        uint32_t previous = hang(edge.front());
        for (size_t at = 1; at < edge.size(); ++at) {
            const uint32_t below = hang(edge[at]);
            const uint32_t a = edge[at - 1], b = edge[at], c = below, d = previous;
            // In our left-handed axes a triangle's plain cross product points behind its front.
            const Vector3& top = mesh.vertices[a];
            const Vector3 behind = Vector3::cross(mesh.vertices[b] - top, mesh.vertices[c] - top);
            if (Vector3::dot(behind, outwards) < 0) {
                mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
            }
            previous = below;
        }
    };
    const auto vertexAt = [&](int column, int row) {
        return static_cast<uint32_t>(row * across + column);
    };
    std::vector<uint32_t> edge;
    const auto edgeAlong = [&](bool horizontal, int fixed, Vector3 outwards) {
        edge.clear();
        for (int at = 0; at < (horizontal ? across : along); ++at)
            edge.push_back(horizontal ? vertexAt(at, fixed) : vertexAt(fixed, at));
        skirt(edge, outwards);
    };
    if (tile.firstRow > 0) edgeAlong(true, 0, {0, 0, -1});
    if (lastRow < grid.depth - 1) edgeAlong(true, along - 1, {0, 0, 1});
    if (tile.firstColumn > 0) edgeAlong(false, 0, {-1, 0, 0});
    if (lastColumn < grid.width - 1) edgeAlong(false, across - 1, {1, 0, 0});
    // The skirts grew the arrays a vertex at a time.
    shrinkToFit(mesh);
    return std::make_shared<platform::Mesh>(std::move(mesh));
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
    if (shape.ground && shape.ground->valid())
        leaveOutHiddenWater(water, *shape.ground, shape.level);
    return std::make_shared<platform::Mesh>(std::move(water));
}

platform::MeshHandle makeWaterFrameMesh(const WaterFrame& frame) {
    // Four lines of vertices each way: the outer edge, the opening's edges, the outer edge.
    const float xs[4] = {-frame.border, 0, frame.openingX, frame.openingX + frame.border};
    const float zs[4] = {-frame.border, 0, frame.openingZ, frame.openingZ + frame.border};
    MeshBuilder builder(frame.name);
    for (float z : zs) {
        for (float x : xs)
            builder.addVertex({x, frame.level, z}, {0, 1, 0},
                              {(x - xs[0]) / (xs[3] - xs[0]), (z - zs[0]) / (zs[3] - zs[0])},
                              kDeepWaterColor);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;  // the opening
            const auto at = [](int c, int r) { return static_cast<uint32_t>(r * 4 + c); };
            builder.addQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1),
                            at(column + 1, row));
        }
    }
    return builder.finish();
}

}  // namespace content
