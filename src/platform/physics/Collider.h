// A collider: a shape that the 3D physics world collides, with a centre offset, a trigger flag and
// a surface material. The concrete shapes are SphereCollider, BoxCollider, CapsuleCollider,
// MeshCollider and TerrainCollider.
//
// A collider belongs to the nearest rigid body on its own object or above it; with none it is
// static. A solid collider of a body is part of the body's shape; a trigger never pushes anything
// and reports onTriggerEnter/onTriggerExit instead of contacts. The node's scale applies to the
// shape when the shape is built (at registration and on every change of a dimension); the place of
// a body's collider relative to the body is taken at the same moment.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/BulletObjectOwner.h"
#include "platform/physics/PhysicsMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;
    const char* kindName() const override { return "Collider"; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape's centre from the node, in the node's own (scaled) axes.
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    // The body that moves this collider, or null when it is static.
    RigidBody* attachedRigidBody() const { return body_; }
    // Whether the world holds it now: enabled, not destroyed, on an active object.
    bool isSimulated() const;
    // The world box around the shape where the node is now; a point box at the node when the
    // shape is not built.
    Bounds bounds() const;

    // World use.
    btCollisionShape* shape() const { return shape_.get(); }
    // Whether contacts with this shape are smoothed across the edges between its triangles.
    virtual bool smoothsInternalEdges() const { return false; }
    // Where the built shape's own origin lies in the node's unscaled axes, before the centre
    // offset (a height field's shape is centred on its bounds, not on its first sample).
    virtual Vector3 shapeOffset() const { return Vector3::zero(); }

  protected:
    // Builds the shape for a node of the given world scale, centred on the shape's own origin
    // (the centre offset is applied by the world).
    virtual std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) = 0;
    // A dimension changed: the shape is built again.
    void shapeChanged();
    // Releases the shape before data it refers to (a subclass's destructor calls it).
    void releaseShape();

    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

  private:
    friend class PhysicsWorld;

    bool enabled_ = true;
    bool trigger_ = false;
    Vector3 center_;
    PhysicsMaterial material_;

    // Kept by the world: the shape, the collider's own Bullet object (static colliders and
    // triggers; null while part of a body's shape), the body it belongs to, and where its own
    // object was last placed.
    uint64_t id_ = 0;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    RigidBody* body_ = nullptr;
    BulletObjectOwner owner_;
    bool inWorld_ = false;
    Vector3 builtScale_;
    Vector3 placedPosition_;
    Quaternion placedRotation_;
    // The node change stamp up to which the placement and the built scale are known to match the
    // node; 0 after any rebuild, so that the next sync looks again.
    uint64_t syncedStamp_ = 0;
    // A body's collider: its pose in the body's frame, taken when the body's shape was built.
    Vector3 bodyOffsetPosition_;
    Quaternion bodyOffsetRotation_;
};

}  // namespace platform
