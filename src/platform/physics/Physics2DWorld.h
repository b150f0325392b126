// The 2D physics world: a Box2D world holding the scene's 2D colliders for ray casts. Nothing in
// it moves by itself, so it never steps; colliders follow their nodes when a query runs.
//
// Layers: a collider is on its scene object's layer (0 to 31); a mask selects layers by bit
// (1 << layer). Box2D's own filter bits are not used: the cast filters by layer as it goes.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;

namespace platform {

class Collider2D;

class Physics2DWorld : public Service {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    Physics2DWorld();
    ~Physics2DWorld() override;

    // The nearest collider along the direction within `distance` metres, on a layer of the
    // mask, of an active object; triggers only when asked for. A collider that holds the origin
    // is met at once (fraction 0).
    std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = false) const;

    // Brings colliders to where game code moved their nodes; queries do it first.
    void syncTransforms() const;
    size_t colliderCount() const;

    // Component use.
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    // After a change of the collider's flags, dimensions or activity.
    void rebuildCollider(Collider2D& collider);

  private:
    void refreshFromNodes();
    void destroyBody(Collider2D& collider);
    void createBody(Collider2D& collider);

    std::unique_ptr<b2World> world_;
    // In registration order.
    std::vector<Collider2D*> colliders_;
    uint64_t nextColliderId_ = 1;
};

}  // namespace platform
