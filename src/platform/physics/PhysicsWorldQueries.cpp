// PhysicsWorld: ray casts against the colliders of active objects, filtered by layer.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// Longer rays lose Bullet's float precision; nothing in a scene lies this far.
constexpr float kLongestRay = 1.0e6f;

// One accepted hit, already resolved from Bullet's object to its collider; body is null when the
// object's owner names none.
struct Hit {
    Collider* collider;
    RigidBody* body;
    // Part of the way from the ray's start (0) to its end (1); it becomes metres only once
    // multiplied by the cast length.
    float fraction;
    btVector3 normal;
};

// Keeps the hits of colliders on the mask's layers (and triggers only when asked): every hit,
// or only the nearest.
class FilteredRayCallback : public btCollisionWorld::RayResultCallback {
  public:
    FilteredRayCallback(uint32_t layerMask, bool hitTriggers, bool keepAll)
        : layerMask_(layerMask), hitTriggers_(hitTriggers), keepAll_(keepAll) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        const auto* owner =
            BulletObjectOwner::of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        // Turning ownerless objects away here is what lets addSingleResult use the owner without a
        // null test.
        if (!owner) return false;
        // A body's parts are tested one by one as they are hit.
        return !owner->collider || accepts(*owner->collider);
    }

    // Bullet clips the rest of the cast to the returned fraction, so the return value steers the
    // search: an unchanged fraction lets it go on past this hit, a smaller one cuts off what lies
    // beyond.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const auto* owner = BulletObjectOwner::of(*result.m_collisionObject);
        Collider* collider = owner->collider;
        if (!collider && owner->body) {
            // A compound shape reports the part it hit as the triangle index.
            const int part =
                result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            collider = owner->body->colliderOfPart(part);
        }
        // A rejected hit must not shorten the ray, or a collider on another layer would hide an
        // accepted one behind it.
        if (!collider || !accepts(*collider)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        const Hit hit{collider, owner->body, result.m_hitFraction, normal};
        // hasHit() looks at this pointer, so it is set for accepted hits only; castAlong relies on
        // that.
        m_collisionObject = result.m_collisionObject;
        // When every hit is kept, the closest fraction stays at its starting value of 1, so
        // farther colliders are still reported after nearer ones.
        if (keepAll_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        if (hits.empty()) {
            // In nearest mode the list never grows past one entry. Hits may arrive in any order:
            // 0.5 followed by 0.3 replaces the entry, while an equal fraction leaves the first one
            // in place.
            hits.push_back(hit);
        } else if (hit.fraction < hits.front().fraction) {
            hits.front() = hit;
        }
        m_closestHitFraction = hits.front().fraction;
        return m_closestHitFraction;
    }

    std::vector<Hit> hits;

  private:
    bool accepts(const Collider& collider) const {
        const int layer = collider.object().layer();
        // The range test comes before the shift, because shifting a 32-bit value by a negative
        // count or by 32 or more is undefined. Layer 3 tests bit value 8 of the mask.
        const bool onMask = layer >= 0 && layer < 32 && (layerMask_ & (1u << layer)) != 0;
        return onMask && (hitTriggers_ || !collider.isTrigger()) && collider.isSimulated();
    }

    uint32_t layerMask_;
    bool hitTriggers_;
    bool keepAll_;
};

// The callback's hits along a ray of that length, nearest first.
std::vector<RaycastHit> hitsAlong(const FilteredRayCallback& callback, const Ray& ray,
                                  const Vector3& direction, float length) {
    std::vector<RaycastHit> hits;
    hits.reserve(callback.hits.size());
    for (const Hit& hit : callback.hits) {
        // The direction has unit length, so this is in metres: fraction 0.25 of a 40 m cast is a
        // hit at 10 m. The length must be the one actually cast, after the limit to kLongestRay,
        // not the caller's maxDistance.
        const float distance = hit.fraction * length;
        hits.push_back({hit.collider, hit.body, ray.origin + direction * distance,
                        fromBullet(hit.normal).normalized(), distance});
    }
    // A stable sort keeps hits at equal distances in the order Bullet reported them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<RaycastHit> castRay(const btCollisionWorld& world, const Ray& ray, float maxDistance,
                                uint32_t layerMask, bool hitTriggers, bool keepAll) {
    const Vector3 direction = ray.direction.normalized();
    // The default-style infinite distance becomes a finite end point here; an infinite one would
    // give no usable coordinates.
    const float length = std::min(maxDistance, kLongestRay);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones.
    if (direction == Vector3::zero() || !(length > 0)) return {};
    FilteredRayCallback callback(layerMask, hitTriggers, keepAll);
    world.rayTest(toBullet(ray.origin), toBullet(ray.origin + direction * length), callback);
    return hitsAlong(callback, ray, direction, length);
}

// The objects whose boxes a box touches.
class BoxCandidates : public btBroadphaseAabbCallback {
  public:
    explicit BoxCandidates(const FilteredRayCallback& filter) : filter_(filter) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // needsCollision takes a non-const proxy but only reads it.
        auto* handle = const_cast<btBroadphaseProxy*>(proxy);
        if (filter_.needsCollision(handle))
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;

  private:
    // Held by reference, so the filter has to outlive this collector; rayBatch keeps both as
    // locals.
    const FilteredRayCallback& filter_;
};

// Tests the candidates along the segment into the callback; whether any was hit.
bool castAlong(const std::vector<const btCollisionObject*>& candidates, const Vector3& from,
               const Vector3& to, btCollisionWorld::RayResultCallback& callback) {
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(to);
    btTransform startPose, endPose;
    bool posed = false;
    for (const btCollisionObject* object : candidates) {
        // Nothing can be nearer than a hit at the very start.
        if (callback.m_closestHitFraction == 0) break;
        // The box test the broadphase makes before an object's own test.
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // btRayAabb reads this as the farthest fraction of interest and overwrites it with the
        // entry point, hence a copy. With a nearest hit at 0.3, a box entered at 0.5 is skipped
        // without testing its shape.
        btScalar along = callback.m_closestHitFraction;
        btVector3 normal;
        if (!btRayAabb(start, end, proxy->m_aabbMin, proxy->m_aabbMax, along, normal)) continue;
        // The poses are the same for every candidate, so they are built once, and not at all when
        // the segment misses every box.
        if (!posed) {
            startPose.setIdentity();
            startPose.setOrigin(start);
            endPose.setIdentity();
            endPose.setOrigin(end);
            posed = true;
        }
        btCollisionWorld::rayTestSingle(startPose, endPose, const_cast<btCollisionObject*>(object),
                                        object->getCollisionShape(), object->getWorldTransform(),
                                        callback);
    }
    return callback.hasHit();
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) const {
    // Without this the cast would meet colliders where they stood before game code last moved
    // their nodes.
    syncTransforms();
    auto hits = castRay(*world_, ray, maxDistance, layerMask, hitTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) const {
    syncTransforms();
    return castRay(*world_, ray, maxDistance, layerMask, hitTriggers, true);
}

RayBatch PhysicsWorld::rayBatch(const Vector3& boxMin, const Vector3& boxMax, uint32_t layerMask,
                                bool hitTriggers) const {
    syncTransforms();
    RayBatch batch;
    // The mask and trigger flag travel with the batch because a body's compound shape passes the
    // filter whole; its parts are checked against them at each hit.
    batch.layerMask_ = layerMask;
    batch.hitTriggers_ = hitTriggers;
    // Whether an object may be hit at all does not depend on the ray: it is asked once here.
    const FilteredRayCallback filter(layerMask, hitTriggers, false);
    BoxCandidates candidates(filter);
    world_->getBroadphase()->aabbTest(toBullet(boxMin), toBullet(boxMax), candidates);
    // The batch holds plain pointers to Bullet objects it does not own, and its casts do not sync
    // again.
    batch.candidates_ = std::move(candidates.objects);
    return batch;
}

std::optional<RaycastHit> RayBatch::raycast(const Ray& ray, float maxDistance) const {
    const Vector3 direction = ray.direction.normalized();
    const float length = std::min(maxDistance, kLongestRay);
    if (direction == Vector3::zero() || !(length > 0)) return std::nullopt;
    FilteredRayCallback callback(layerMask_, hitTriggers_, false);
    if (!castAlong(candidates_, ray.origin, ray.origin + direction * length, callback))
        return std::nullopt;
    // castAlong returned true, so the list holds exactly one hit.
    return hitsAlong(callback, ray, direction, length).front();
}

// The hit fraction scales the step itself, so no normalizing is needed: from z = 0 to z = 2,
// fraction 0.25 gives the point z = 0.5 and distance 0.5. The kLongestRay limit is not applied
// here.
std::optional<RaycastHit> RayBatch::segmentCast(const Vector3& from, const Vector3& to) const {
    FilteredRayCallback callback(layerMask_, hitTriggers_, false);
    if (!castAlong(candidates_, from, to, callback)) return std::nullopt;
    const Hit& hit = callback.hits.front();
    const Vector3 step = to - from;
    return RaycastHit{hit.collider, hit.body, from + step * hit.fraction,
                      fromBullet(hit.normal).normalized(), hit.fraction * step.length()};
}

}  // namespace platform
