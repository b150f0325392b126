// A sphere collider of a radius in metres; the node's largest scale factor scales it.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    const char* kindName() const override { return "SphereCollider"; }

    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) override;

  private:
    float radius_;
};

}  // namespace platform
