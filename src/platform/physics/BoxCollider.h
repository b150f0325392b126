// A box collider of a size in metres (full edge lengths along the node's own axes), scaled by the
// node's scale.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const Vector3& size = Vector3::one()) : size_(size) {}
    const char* kindName() const override { return "BoxCollider"; }

    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size);

  protected:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) override;

  private:
    Vector3 size_;
};

}  // namespace platform
