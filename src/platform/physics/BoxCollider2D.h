// A 2D box collider of a size in metres (full width and height along the node's x and y).
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(const Vector2& size = Vector2::one()) : size_(size) {}
    const char* kindName() const override { return "BoxCollider2D"; }

    const Vector2& size() const { return size_; }
    void setSize(const Vector2& size);

  protected:
    void createFixtures(b2Body& body, const b2FixtureDef& definition,
                        const Vector2& scale) const override;

  private:
    Vector2 size_;
};

}  // namespace platform
