// A 2D circle collider of a radius in metres; the larger of the node's x and y scale scales it.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
    const char* kindName() const override { return "CircleCollider2D"; }

    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    void createFixtures(b2Body& body, const b2FixtureDef& definition,
                        const Vector2& scale) const override;

  private:
    float radius_;
};

}  // namespace platform
