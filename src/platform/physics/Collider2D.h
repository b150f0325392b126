// A 2D collider: a shape in the plane of the node's world x and y (z ignored), turned by the
// node's rotation about z and scaled by its x and y scale. 2D colliders serve queries (ray casts);
// they do not move by themselves. The concrete shapes are BoxCollider2D, CircleCollider2D and
// EdgeCollider2D. Moving the node moves the collider at the next query.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

class b2Body;
struct b2FixtureDef;

namespace platform {

class Collider2D : public Component {
  public:
    const char* kindName() const override { return "Collider2D"; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape from the node, in the node's own (scaled) axes.
    const Vector2& offset() const { return offset_; }
    void setOffset(const Vector2& offset);

    // Whether the world holds it now: enabled, not destroyed, on an active object.
    bool isSimulated() const;

  protected:
    friend class Physics2DWorld;
    // Adds the shape's fixtures to the body, each made from the given definition (which carries
    // this collider and the trigger flag), for a node of the given world scale.
    virtual void createFixtures(b2Body& body, const b2FixtureDef& definition,
                                const Vector2& scale) const = 0;
    // A dimension changed: the fixtures are made again.
    void shapeChanged();

    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

    Vector2 scaledOffset(const Vector2& scale) const {
        return {offset_.x * scale.x, offset_.y * scale.y};
    }

  private:
    bool enabled_ = true;
    bool trigger_ = false;
    Vector2 offset_;

    // Kept by the world: registration, the Box2D body, and where and how its node was last seen.
    uint64_t id_ = 0;
    b2Body* body_ = nullptr;
    Vector2 placedPosition_;
    float placedAngle_ = 0;
    Vector3 builtScale_;
};

}  // namespace platform
