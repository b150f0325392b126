/*
 * Tells where a ball had better not come to rest. Water is a list of ground-plan rectangles, read
 * from the scene once and extended through addBox; wetShare samples a stretch of ground against
 * them. Slope is not stored: steep casts a ray into the physics world at each call, so that world
 * must outlive the map.
 */
#include "content/autoplay/HazardMap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

namespace {

// Metres between the sampled points of a stretch.
constexpr float kSampleSpacing = 0.5f;
// The ground is looked for from this high above the world's origin, metres, down to as far below.
constexpr float kProbeHeight = 500;

}  // namespace

HazardMap HazardMap::ofScene(const platform::Engine& engine, float margin) {
    HazardMap map;
    map.world_ = engine.service<platform::PhysicsWorld>();
    for (platform::SceneObject* water : engine.findAllWithTag("water")) {
        for (platform::Collider* volume : water->getComponents<platform::Collider>()) {
            if (!volume->enabled()) continue;
            const platform::Bounds bounds = volume->bounds();
            const platform::Vector3 low = bounds.min();
            const platform::Vector3 high = bounds.max();
            // Only the ground plan is kept, so a point counts as wet at any height.
            map.addBox(low.x - margin, low.z - margin, high.x + margin, high.z + margin);
        }
    }
    return map;
}

void HazardMap::addBox(float minimumX, float minimumZ, float maximumX, float maximumZ) {
    boxes_.push_back({minimumX, minimumZ, maximumX, maximumZ});
}

// For a unit normal, y is the cosine of the slope: 7 degrees gives about 0.9925, and a smaller y
// is steeper.
bool HazardMap::steep(float x, float z) const {
    if (!world_) return false;
    const platform::Ray down{{x, kProbeHeight, z}, platform::Vector3::down()};
    const auto hit = world_->raycast(down, 2 * kProbeHeight);
    if (!hit) return false;
    return hit->normal.y < std::cos(kSteepestRest * platform::degToRad);
}

bool HazardMap::wet(float x, float z) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [x, z](const Box& box) {
        return x >= box.minimumX && x <= box.maximumX && z >= box.minimumZ && z <= box.maximumZ;
    });
}

// From 10 to 12 m there are 4 steps, so 5 distances with 5 sideways points each: 25 samples, of
// which 5 wet ones give 0.2.
float HazardMap::wetShare(const platform::Vector3& start, const platform::Vector3& direction,
                          float near, float far, float sideways) const {
    if (boxes_.empty()) return 0;
    const platform::Vector3 across{direction.z, 0, -direction.x};
    // Ground behind the start is left out, and a reversed stretch shrinks to the point at near.
    near = std::max(near, 0.0f);
    far = std::max(far, near);
    // At least one step, or a stretch without length would divide by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil((far - near) / kSampleSpacing)));
    int samples = 0;
    int wetSamples = 0;
    for (int i = 0; i <= steps; ++i) {
        const float along = near + (far - near) * static_cast<float>(i) / static_cast<float>(steps);
        for (float side : {-sideways, -0.5f * sideways, 0.0f, 0.5f * sideways, sideways}) {
            const platform::Vector3 point = start + direction * along + across * side;
            ++samples;
            if (wet(point.x, point.z)) ++wetSamples;
        }
    }
    return static_cast<float>(wetSamples) / static_cast<float>(samples);
}

}  // namespace content
