// A static height-field collider: a grid of width x depth height samples, one every cellSize
// metres. Sample (column, row) lies at (column * cellSize, height, row * cellSize) in the node's
// axes, so the grid starts at the node and runs along +x and +z; heights are in metres along the
// node's up axis. The node's scale stretches the grid. Contacts are smoothed across the edges
// between cells, so a ball rolls over a flat stretch without hops (the edge angles other bodies'
// contacts need are worked out where they touch: TerrainShape.h).
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class TerrainCollider : public Collider {
  public:
    // heights holds width * depth samples, row by row (row r, column c at r * width + c). Sizes
    // below two samples, or a missing sample, give a flat grid at height 0.
    TerrainCollider(int width, int depth, float cellSize, std::vector<float> heights);
    ~TerrainCollider() override;
    const char* kindName() const override { return "TerrainCollider"; }

    int width() const { return width_; }
    int depth() const { return depth_; }
    float cellSize() const { return cellSize_; }
    float height(int column, int row) const;
    // Replaces every sample (same count) and rebuilds the shape.
    void setHeights(std::vector<float> heights);

    bool smoothsInternalEdges() const override { return true; }
    Vector3 shapeOffset() const override;

  protected:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) override;

  private:
    void measureHeights();

    int width_;
    int depth_;
    float cellSize_;
    // Bullet reads the samples in place; they outlive the shape.
    std::vector<float> heights_;
    float lowest_ = 0;
    float highest_ = 0;
};

}  // namespace platform
