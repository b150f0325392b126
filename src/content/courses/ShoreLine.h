// Where a hole's land ends and its water begins, in ground plan: the land is a union of boxes
// (aligned with the world axes) less the sea inlets cut into it, and everything else out to
// `reach` metres beyond the land is water. Both sides are handed out as a few large boxes, so
// that the water around a hole is a handful of trigger volumes whose ground plans are exactly
// the wet area (the autoplay reads them as such).
#pragma once

#include <vector>

namespace content {

struct PlanBox {
    float minimumX = 0;
    float minimumZ = 0;
    float maximumX = 0;
    float maximumZ = 0;

    bool contains(float x, float z) const {
        return x >= minimumX && x <= maximumX && z >= minimumZ && z <= maximumZ;
    }
    // 0 inside.
    float distance(float x, float z) const;
    float sizeX() const { return maximumX - minimumX; }
    float sizeZ() const { return maximumZ - minimumZ; }
    // The box grown by `margin` on every side.
    PlanBox grown(float margin) const {
        return {minimumX - margin, minimumZ - margin, maximumX + margin, maximumZ + margin};
    }
};

class ShoreLine {
  public:
    ShoreLine(const std::vector<PlanBox>& land, const std::vector<PlanBox>& inlets, float reach);

    const std::vector<PlanBox>& land() const { return land_; }
    const std::vector<PlanBox>& water() const { return water_; }
    // The bounds of the land alone.
    const PlanBox& landBounds() const { return landBounds_; }
    bool isLand(float x, float z) const;
    // Metres to the shore: positive on land, negative in the water.
    float signedDistance(float x, float z) const;

  private:
    std::vector<PlanBox> land_;
    std::vector<PlanBox> water_;
    PlanBox landBounds_;
};

}  // namespace content
