// The ground of one hole, point by point: the height and the grass at any point of the ground
// plan, from the hole's plan and its course's style. The designer samples it on the hole's grid.
//
// Heights are built up in layers: the course's swells and ripples (the ripples damped on the
// mown grass), the plan's hills, a level tee, a green on a plane with a slight tilt, sunken
// bunkers, ponds sunk below their lowest bank with a dry bank around them, and last the shore,
// which drops the land into the water as a cliff or a beach.
#pragma once

#include <vector>

#include "content/courses/HolePlan.h"
#include "content/courses/ShoreLine.h"
#include "content/meshes/SurfacePalette.h"
#include "platform/core/math/Vector2.h"

namespace content {

// Metres between the samples of a hole's ground.
inline constexpr float kGroundCell = 2.0f;
// Metres of water beyond the land's bounds that the water volumes cover.
inline constexpr float kWaterReach = 600.0f;
// Height of the land's lowest ground over the water: above the water volumes' tops.
inline constexpr float kDryMargin = 0.45f;
// Depth of the drawn sea floor around the land.
inline constexpr float kSeaFloorDepth = 1.5f;
// Rise per metre of the banks down to the shore: no steeper than a resting ball can lie on.
inline constexpr float kBankSlope = 0.6f;

// The hole's ground plan axes: `along` the heading, `side` to its right.
struct HoleFrame {
    platform::Vector2 forward;
    platform::Vector2 right;

    explicit HoleFrame(float headingDegrees);
    platform::Vector2 at(float along, float side) const { return forward * along + right * side; }
};

// A pond placed in the world, with the level of its water.
struct PlacedPond {
    platform::Vector2 centre;
    float radiusX = 1;
    float radiusZ = 1;
    float level = 0;
    // 1 on the pond's rim, less inside.
    float reach(platform::Vector2 point) const;
    PlanBox box() const;
};

class GroundShaper {
  public:
    GroundShaper(const HolePlan& plan, const CourseStyle& style);

    const ShoreLine& shore() const { return shore_; }
    const std::vector<PlacedPond>& ponds() const { return ponds_; }
    platform::Vector2 tee() const { return {0, 0}; }
    platform::Vector2 green() const { return green_; }
    platform::Vector2 cup() const { return cup_; }

    float height(platform::Vector2 point) const;
    SurfaceKind surface(platform::Vector2 point, float height) const;
    // Metres from the point to the fairway's edge (negative on it), and whether it is mown there.
    float fromFairway(platform::Vector2 point) const;

  private:
    struct PathHit {
        float distance = 1e9f;  // to the centre line
        float halfWidth = 0;
        float along = 0;  // metres along the centre line from the tee
    };
    PathHit nearestOnPath(platform::Vector2 point) const;
    // Breaks the long straight shores into coves and points: along every stretch of the land's
    // outline, boxes a few metres deep are cut in or added on, away from where the hole is
    // played.
    void roughenShore(std::vector<PlanBox>& land, std::vector<PlanBox>& inlets) const;
    // Swells, ripples and hills, before anything is levelled.
    float natural(platform::Vector2 point, float mown) const;
    // 1 on the mown grass, fading to 0 a few metres off it.
    float mownShare(platform::Vector2 point) const;
    // How much of a beach rather than a cliff the shore is there, 0 to 1.
    float beachShare(platform::Vector2 point) const;

    const HolePlan& plan_;
    const CourseStyle& style_;
    HoleFrame frame_;
    std::vector<platform::Vector2> path_;
    std::vector<float> pathWidth_;
    std::vector<float> pathDistance_;
    platform::Vector2 green_;
    platform::Vector2 cup_;
    float teeHeight_ = 0;
    float greenHeight_ = 0;
    std::vector<PlacedPond> ponds_;
    ShoreLine shore_;
};

}  // namespace content
