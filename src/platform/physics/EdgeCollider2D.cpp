/*
 * Builds one Box2D edge fixture for each pair of neighbouring points, scaled and offset into the
 * body's frame.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

namespace platform {

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::createFixtures(b2Body& body, const b2FixtureDef& definition,
                                    const Vector2& scale) const {
    const Vector2 offset = scaledOffset(scale);
    const auto place = [&](const Vector2& point) {
        return b2Vec2(point.x * scale.x + offset.x, point.y * scale.y + offset.y);
    };
    // One two-sided segment a fixture: a chain's segments are one-sided and would let rays
    // through from behind.
    for (size_t index = 1; index < points_.size(); ++index) {
        const b2Vec2 from = place(points_[index - 1]);
        const b2Vec2 to = place(points_[index]);
        // Points that nearly coincide after scaling give no segment; the next one still starts
        // from the later point.
        if (b2DistanceSquared(from, to) <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        b2FixtureDef fixture = definition;
        // CreateFixture clones the shape, so pointing at a local that dies with this pass is fine.
        fixture.shape = &edge;
        body.CreateFixture(&fixture);
    }
}

}  // namespace platform
