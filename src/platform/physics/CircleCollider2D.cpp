/*
 * Builds one Box2D circle whose centre follows each axis scale but whose radius takes a single
 * factor.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::createFixtures(b2Body& body, const b2FixtureDef& definition,
                                      const Vector2& scale) const {
    const Vector2 centre = scaledOffset(scale);
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    // A circle can't become an ellipse, so radius 0.5 at scale (2, -3) gives 1.5.
    circle.m_radius = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    b2FixtureDef fixture = definition;
    fixture.shape = &circle;
    // Box2D clones the shape, so the local circle may go out of scope.
    body.CreateFixture(&fixture);
}

}  // namespace platform
