/*
 * Builds a Box2D polygon from the size, the node's scale and the offset; a new size takes effect
 * through shapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider2D::setSize(const Vector2& size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::createFixtures(b2Body& body, const b2FixtureDef& definition,
                                   const Vector2& scale) const {
    // Mirrored scales count by magnitude (width 2 at scale -3 gives half width 3), and the floor
    // keeps a zero size from making a degenerate polygon.
    const float halfWidth = std::max(std::fabs(size_.x * scale.x) * 0.5f, b2_linearSlop);
    const float halfHeight = std::max(std::fabs(size_.y * scale.y) * 0.5f, b2_linearSlop);
    const Vector2 centre = scaledOffset(scale);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, b2Vec2(centre.x, centre.y), 0.0f);
    b2FixtureDef fixture = definition;
    fixture.shape = &box;
    body.CreateFixture(&fixture);
}

}  // namespace platform
