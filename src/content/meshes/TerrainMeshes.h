// The ground and water of a course: a terrain mesh made from a HeightGrid, painted per vertex
// with the surface palette, and a water sheet tinted by the depth of the ground beneath it.
#pragma once

#include <string>

#include "content/meshes/HeightGrid.h"
#include "platform/render/Mesh.h"

namespace content {

// One vertex per sample at exactly the sample's place (the grid starts at the node), normals
// from the slopes around it, colours from the sample's surface kind, texture coordinates 0 to 1
// over the grid, and the collider's split of every cell. An invalid grid gives an empty mesh.
platform::MeshHandle makeTerrainMesh(const HeightGrid& grid, const std::string& name = "Terrain");

// A square part of the terrain mesh, for drawing far ground with fewer triangles: the samples
// from (firstColumn, firstRow) over `cells` cells each way (fewer at the grid's far edges), only
// every `step`-th of them (and the tile's last), vertices as in the whole mesh. With a `skirt`,
// each edge the tile shares with another hangs a strip that many metres down, seen from both
// sides: it fills the gaps where tiles drawn at different steps meet. Nothing outside the grid
// gives an empty mesh.
struct TerrainTile {
    int firstColumn = 0;
    int firstRow = 0;
    int cells = 32;
    int step = 1;
    float skirt = 0.0f;
    // False for a tile that is only drawn: the renderer frees its arrays once uploaded.
    bool readable = true;
    // False for a tile drawn untextured: it has no texture coordinates, nor does the card.
    bool textured = true;
};
platform::MeshHandle makeTerrainTileMesh(const HeightGrid& grid, const TerrainTile& tile,
                                         const std::string& name = "Terrain");

// A level sheet of water facing up. Like the terrain it starts at its node and runs along +x and
// +z, so placed on the terrain's node with the grid's size it covers the grid.
struct WaterShape {
    float sizeX = 10.0f;  // metres along x
    float sizeZ = 10.0f;  // metres along z
    int columns = 8;
    int rows = 8;
    float level = 0.0f;  // height of the surface, metres
    // The ground under the water: each vertex is tinted from the shallow to the deep water
    // colour by the depth over it, and triangles the ground hides everywhere are left out.
    // Without one the sheet is all deep water (the open sea).
    const HeightGrid* ground = nullptr;
    std::string name = "Water";
};

platform::MeshHandle makeWaterMesh(const WaterShape& shape = {});

// Open sea facing up all round a rectangular opening that runs from the node along +x and +z
// (where the grid's own sheet lies), `border` metres wide on every side, all deep water.
struct WaterFrame {
    float openingX = 10.0f;  // metres along x
    float openingZ = 10.0f;  // metres along z
    float border = 100.0f;
    float level = 0.0f;
    std::string name = "Water";
};

platform::MeshHandle makeWaterFrameMesh(const WaterFrame& frame);

}  // namespace content
