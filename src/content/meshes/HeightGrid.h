// A course's ground as a grid of height samples with a surface kind at each sample: the one
// description from which both the terrain mesh (what is drawn) and the physics TerrainCollider
// (what the ball rolls on) are made, so the two always agree.
//
// Sample (column, row) lies at (column * cellSize, height, row * cellSize) in the node's axes: the
// grid starts at its node and runs along +x (columns) and +z (rows). Samples are stored row by
// row, (column, row) at row * width + column, as the collider reads them. Each cell is split
// into two triangles along the diagonal from (column + 1, row) to (column, row + 1), the split
// the collider uses.
#pragma once

#include <vector>

#include "content/meshes/SurfacePalette.h"

namespace platform {
class SceneObject;
class TerrainCollider;
}  // namespace platform

namespace content {

struct HeightGrid {
    int width = 2;                      // samples along x, at least 2
    int depth = 2;                      // samples along z, at least 2
    float cellSize = 1.0f;              // metres between neighbouring samples
    std::vector<float> heights;         // width * depth, metres along the node's up axis
    std::vector<SurfaceKind> surfaces;  // width * depth; missing samples read as rough

    // A level grid of one surface kind.
    static HeightGrid flat(int width, int depth, float cellSize, float height = 0.0f,
                           SurfaceKind kind = SurfaceKind::Rough);

    // Both counts at least 2 and one height per sample.
    bool valid() const;
    // Metres covered along x and z.
    float sizeX() const { return static_cast<float>(width - 1) * cellSize; }
    float sizeZ() const { return static_cast<float>(depth - 1) * cellSize; }

    // Samples; a column or row outside the grid reads the nearest edge sample.
    float height(int column, int row) const;
    SurfaceKind surface(int column, int row) const;
    void setHeight(int column, int row, float height);
    void setSurface(int column, int row, SurfaceKind kind);

    // The ground's height at a point (x, z) of the node's axes, on the same triangles as the
    // collider; points beyond the edges read the edge.
    float heightAt(float x, float z) const;
    // The surface kind of the sample nearest to (x, z).
    SurfaceKind surfaceAt(float x, float z) const;

  private:
    size_t indexOf(int column, int row) const;
};

// Adds the grid's collider to an object (the terrain mesh's object, so both share a node).
platform::TerrainCollider& addTerrainCollider(platform::SceneObject& object,
                                              const HeightGrid& grid);

}  // namespace content
