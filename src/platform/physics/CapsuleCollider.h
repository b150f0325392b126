// A capsule collider: a cylinder with hemispherical ends, along one of the node's own axes. The
// height in metres includes both ends; a height below twice the radius gives a sphere.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    enum class Direction { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             Direction direction = Direction::Y)
        : radius_(radius), height_(height), direction_(direction) {}
    const char* kindName() const override { return "CapsuleCollider"; }

    float radius() const { return radius_; }
    float height() const { return height_; }
    Direction direction() const { return direction_; }
    void setDimensions(float radius, float height, Direction direction = Direction::Y);

  protected:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) override;

  private:
    float radius_;
    float height_;
    Direction direction_;
};

}  // namespace platform
