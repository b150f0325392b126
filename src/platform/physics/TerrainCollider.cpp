#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/TerrainShape.h"

namespace platform {

TerrainCollider::TerrainCollider(int width, int depth, float cellSize, std::vector<float> heights)
    : width_(std::max(width, 2)),
      depth_(std::max(depth, 2)),
      cellSize_(cellSize > 0 ? cellSize : 1.0f),
      heights_(std::move(heights)) {
    if (width != width_ || depth != depth_) heights_.clear();
    heights_.resize(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 0.0f);
    measureHeights();
}

TerrainCollider::~TerrainCollider() {
    // The shape refers to the samples, so it goes first.
    releaseShape();
}

void TerrainCollider::measureHeights() {
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    lowest_ = *low;
    highest_ = *high;
}

float TerrainCollider::height(int column, int row) const {
    column = std::clamp(column, 0, width_ - 1);
    row = std::clamp(row, 0, depth_ - 1);
    return heights_[static_cast<size_t>(row) * static_cast<size_t>(width_) +
                    static_cast<size_t>(column)];
}

void TerrainCollider::setHeights(std::vector<float> heights) {
    if (heights.size() != heights_.size()) return;
    heights_ = std::move(heights);
    measureHeights();
    shapeChanged();
}

Vector3 TerrainCollider::shapeOffset() const {
    // Bullet centres a height field on the middle of its bounds.
    return {static_cast<float>(width_ - 1) * cellSize_ * 0.5f, (lowest_ + highest_) * 0.5f,
            static_cast<float>(depth_ - 1) * cellSize_ * 0.5f};
}

std::unique_ptr<btCollisionShape> TerrainCollider::createShape(const Vector3& scale) {
    auto shape = std::make_unique<TerrainShape>(width_, depth_, heights_.data(), lowest_, highest_);
    // As for meshes: a ball resting exactly on the surface must still find its triangles.
    shape->setMargin(0.001f);
    shape->setLocalScaling(btVector3(cellSize_ * std::fabs(scale.x), std::fabs(scale.y),
                                     cellSize_ * std::fabs(scale.z)));
    // Faster ray casts over a large grid.
    shape->buildAccelerator();
    return shape;
}

}  // namespace platform
