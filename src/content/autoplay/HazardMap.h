// The water of a hole as the autoplay sees it: the ground-plan boxes of every active volume
// tagged "water" (the hazards and the water that encloses the course), widened by a margin. A
// ball that comes down or rolls inside one is lost to the water and goes back to the tee. It
// also tells the banks a ball had better not be left on.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/math/Vector3.h"

namespace platform {
class PhysicsWorld;
}

namespace content {

class HazardMap {
  public:
    // Reads the scene's water volumes now; the map also looks up the ground's slope there.
    static HazardMap ofScene(const platform::Engine& engine, float margin);

    void addBox(float minimumX, float minimumZ, float maximumX, float maximumZ);
    bool wet(float x, float z) const;
    // The share (0 to 1) of sampled ground points that are wet along the stretch of a shot from
    // `near` to `far` metres out from `start` along the unit ground direction, with a sideways
    // uncertainty of `sideways` metres either way. A flight passes over water; only where the ball
    // comes down and rolls matters.
    float wetShare(const platform::Vector3& start, const platform::Vector3& direction, float near,
                   float far, float sideways) const;
    bool empty() const { return boxes_.empty(); }
    // Whether the ground at the point is a bank steeper than kSteepestRest degrees, on which a
    // resting ball may start rolling again, turned, when the shot button wakes it. False where the
    // map has no ground to look at.
    static constexpr float kSteepestRest = 7;
    bool steep(float x, float z) const;

  private:
    struct Box {
        float minimumX, minimumZ, maximumX, maximumZ;
    };
    std::vector<Box> boxes_;
    const platform::PhysicsWorld* world_ = nullptr;
};

}  // namespace content
