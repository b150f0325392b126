// A 2D edge collider: a line through a list of points (in the node's x and y axes, metres), hit
// from either side. Fewer than two distinct points give no edge.
#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class EdgeCollider2D : public Collider2D {
  public:
    explicit EdgeCollider2D(std::vector<Vector2> points = {{-0.5f, 0.0f}, {0.5f, 0.0f}})
        : points_(std::move(points)) {}
    const char* kindName() const override { return "EdgeCollider2D"; }

    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points);

  protected:
    void createFixtures(b2Body& body, const b2FixtureDef& definition,
                        const Vector2& scale) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace platform
