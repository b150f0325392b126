/*
 * Mirrors registered 2D colliders as static Box2D bodies and answers ray casts against them. A
 * registered collider has an id but holds a body only while it is simulated, so the two are
 * checked separately. Each collider remembers the pose and scale its body was last given, and a
 * query first compares these with the node and moves or rebuilds what differs. The cast then looks
 * for colliders around the origin before it sends the ray.
 */
#include "platform/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace platform {

namespace {

// Longer casts lose float precision; nothing in a scene lies this far.
constexpr float kLongestRay = 1.0e6f;

struct Placement {
    b2Vec2 position;
    float angle;  // radians about z, counter-clockwise from +x
};

// The angle is that of the node's x axis seen in the xy plane: a quarter turn about z takes it to
// (0, 1), and atan2(1, 0) gives pi / 2.
Placement placementOf(const Node& node) {
    const Vector3 position = node.position();
    const Vector3 right = node.rotation() * Vector3::right();
    return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

Collider2D* colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool accepts(const Collider2D& collider, uint32_t layerMask, bool hitTriggers) {
    const int layer = collider.object().layer();
    // The range test comes first because shifting by a negative count or by 32 or more is
    // undefined.
    const bool onMask = layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    return onMask && (hitTriggers || !collider.isTrigger()) && collider.isSimulated();
}

// The nearest fixture of an accepted collider along the ray; others are passed over.
class NearestRayCallback : public b2RayCastCallback {
  public:
    NearestRayCallback(uint32_t layerMask, bool hitTriggers)
        : layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = colliderOf(*fixture);
        // Box2D reads -1 as "ignore this fixture" and carries on with the ray at its present
        // length.
        if (!collider || !accepts(*collider, layerMask_, hitTriggers_)) return -1.0f;
        hit = RaycastHit2D{collider, {point.x, point.y}, {normal.x, normal.y}, fraction, 0};
        // Returning the fraction shortens the ray to this hit, so a later report can only be as
        // near or nearer. After hits at 0.6 and then 0.3, the one at 0.3 remains.
        return fraction;
    }

    std::optional<RaycastHit2D> hit;

  private:
    uint32_t layerMask_;
    bool hitTriggers_;
};

// The accepted colliders whose shapes hold a point.
class ContainingCallback : public b2QueryCallback {
  public:
    ContainingCallback(b2Vec2 point, uint32_t layerMask, bool hitTriggers)
        : point_(point), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = colliderOf(*fixture);
        if (!collider || !accepts(*collider, layerMask_, hitTriggers_)) return true;
        // The query matches bounding boxes only, so the exact test is made here. Edge shapes have
        // no inside and do not pass it.
        if (fixture->TestPoint(point_)) found.push_back(collider);
        return true;
    }

    std::vector<Collider2D*> found;

  private:
    b2Vec2 point_;
    uint32_t layerMask_;
    bool hitTriggers_;
};

}  // namespace

Physics2DWorld::Physics2DWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {}

// With the id back at 0, a later removeCollider() or rebuildCollider() for the collider returns at
// once.
Physics2DWorld::~Physics2DWorld() {
    // Components may outlive the world; the bodies go with it.
    for (Collider2D* collider : colliders_) {
        collider->body_ = nullptr;
        collider->id_ = 0;
    }
}

std::optional<RaycastHit2D> Physics2DWorld::raycast(Vector2 origin, Vector2 direction,
                                                    float distance, uint32_t layerMask,
                                                    bool hitTriggers) const {
    const Vector2 unit = direction.normalized();
    const float length = std::min(distance, kLongestRay);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (unit == Vector2::zero() || !(length > 0)) return std::nullopt;
    syncTransforms();
    const b2Vec2 start(origin.x, origin.y);
    ContainingCallback containing(start, layerMask, hitTriggers);
    b2AABB around;
    around.lowerBound = start - b2Vec2(b2_linearSlop, b2_linearSlop);
    around.upperBound = start + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&containing, around);
    // Box2D's ray cast does not report a circle or polygon that holds the ray's start, so that
    // case is answered before casting.
    if (!containing.found.empty()) {
        // The earliest registered one, whatever order the tree reports them in.
        Collider2D* first = *std::min_element(
            containing.found.begin(), containing.found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
        // No surface was crossed, so the normal simply faces back along the ray.
        return RaycastHit2D{first, origin, -unit, 0, 0};
    }

    NearestRayCallback nearest(layerMask, hitTriggers);
    const Vector2 end = origin + unit * length;
    world_->RayCast(&nearest, start, b2Vec2(end.x, end.y));
    // The fraction refers to the clamped length the ray was built with: 0.25 of an 8 metre cast is
    // 2 metres.
    if (nearest.hit) nearest.hit->distance = nearest.hit->fraction * length;
    return nearest.hit;
}

void Physics2DWorld::syncTransforms() const {
    // The Box2D world mirrors the scene; bringing it up to date is not a change callers see.
    const_cast<Physics2DWorld*>(this)->refreshFromNodes();
}

void Physics2DWorld::refreshFromNodes() {
    // By index: a rescaled collider is rebuilt in place.
    for (size_t index = 0; index < colliders_.size(); ++index) {
        Collider2D& collider = *colliders_[index];
        // Nothing is lost by skipping a collider without a body, since createBody() reads the
        // node's pose afresh.
        if (!collider.body_) continue;
        const Node& node = collider.node();
        const Vector3 scale = node.lossyScale();
        // Scale is baked into the fixtures, so moving the body cannot apply it. The rebuild also
        // sets the pose, hence the `continue`.
        if (scale.x != collider.builtScale_.x || scale.y != collider.builtScale_.y) {
            rebuildCollider(collider);
            continue;
        }
        const Placement placement = placementOf(node);
        // Exact comparison with the last placed values leaves unmoved bodies alone and spares
        // Box2D's tree an update.
        if (placement.position.x != collider.placedPosition_.x ||
            placement.position.y != collider.placedPosition_.y ||
            placement.angle != collider.placedAngle_) {
            collider.body_->SetTransform(placement.position, placement.angle);
            collider.placedPosition_ = {placement.position.x, placement.position.y};
            collider.placedAngle_ = placement.angle;
        }
    }
}

size_t Physics2DWorld::colliderCount() const {
    return static_cast<size_t>(
        std::count_if(colliders_.begin(), colliders_.end(),
                      [](const Collider2D* collider) { return collider->body_ != nullptr; }));
}

void Physics2DWorld::addCollider(Collider2D& collider) {
    if (collider.id_ != 0) return;
    // Ids only grow and colliders are appended, so a lower id means an earlier registration, which
    // raycast() uses to choose among overlapping colliders.
    collider.id_ = nextColliderId_++;
    colliders_.push_back(&collider);
    rebuildCollider(collider);
}

void Physics2DWorld::removeCollider(Collider2D& collider) {
    if (collider.id_ == 0) return;
    destroyBody(collider);
    std::erase(colliders_, &collider);
    collider.id_ = 0;
}

// Keeps the id, so switching a collider off and on does not change its rank. One that is not
// simulated ends up without a body.
void Physics2DWorld::rebuildCollider(Collider2D& collider) {
    if (collider.id_ == 0) return;
    destroyBody(collider);
    if (collider.isSimulated()) createBody(collider);
}

void Physics2DWorld::destroyBody(Collider2D& collider) {
    if (!collider.body_) return;
    world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
}

// Expects the collider to hold no body, as the pointer is overwritten; rebuildCollider() destroys
// the old one first.
void Physics2DWorld::createBody(Collider2D& collider) {
    const Node& node = collider.node();
    const Placement placement = placementOf(node);
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = placement.position;
    definition.angle = placement.angle;
    b2Body* body = world_->CreateBody(&definition);
    b2FixtureDef fixture;
    fixture.isSensor = collider.isTrigger();
    // colliderOf() casts this back, so the collider must stay at its address while the body
    // exists.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.builtScale_ = node.lossyScale();
    collider.createFixtures(*body, fixture, {collider.builtScale_.x, collider.builtScale_.y});
    collider.body_ = body;
    // Recording the pose used here keeps the next refresh from moving the body again.
    collider.placedPosition_ = {placement.position.x, placement.position.y};
    collider.placedAngle_ = placement.angle;
}

}  // namespace platform
