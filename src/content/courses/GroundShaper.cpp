/*
 * Turns a hole plan into ground: for a point of the plan it gives a height and a kind of surface.
 * The constructor lays the path from tee to green, builds the shoreline, fixes the tee and green
 * heights and then sinks the ponds, in that order, because the later steps read what the earlier
 * ones stored. height starts from rolling land and overlays the tee, green, bunkers, shore and
 * ponds, where a later layer can override an earlier one. surface picks the first kind that fits.
 * Points are measured from the tee, with a Vector2's y standing for world z.
 */
#include "content/courses/GroundShaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/courses/TerrainNoise.h"

namespace content {

using platform::Vector2;

namespace {

// Eases from 0 to 1 with no kink at either end: edges 6 and 16 give 0.5 at 11. The edges must
// differ, since their gap is the divisor.
float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// A smooth hill of height 1 at its centre, 0 from one radius out.
float bump(float distance, float radius) {
    const float q = distance / radius;
    if (q >= 1) return 0;
    // The slope is zero at the centre and at the rim, so a mound leaves no crease; halfway out the
    // height is 0.75 squared, about 0.56.
    const float rest = 1 - q * q;
    return rest * rest;
}

Vector2 planOf(const HoleFrame& frame, float along, float side) {
    return frame.at(along, side);
}

PlanBox boxAround(Vector2 a, Vector2 b, float margin) {
    return PlanBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
        .grown(margin);
}

std::vector<PlanBox> landOf(const HolePlan& plan, const std::vector<Vector2>& path,
                            const std::vector<float>& widths, Vector2 green) {
    std::vector<PlanBox> land;
    land.push_back(boxAround(path.front(), path.front(), std::max(plan.rough, 25.0f)));
    land.push_back(boxAround(green, green, plan.greenRadius + plan.rough));
    // Boxes follow the world axes, so a leg that runs diagonally claims the whole rectangle
    // between its ends, widened by the larger of its two half widths and the rough.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        land.push_back(
            boxAround(path[i], path[i + 1], std::max(widths[i], widths[i + 1]) + plan.rough));
    return land;
}

std::vector<PlanBox> inletsOf(const HolePlan& plan, const HoleFrame& frame) {
    std::vector<PlanBox> inlets;
    for (const Inlet& inlet : plan.inlets) {
        const Vector2 centre = planOf(frame, inlet.along, inlet.side);
        inlets.push_back({centre.x - inlet.sizeX / 2, centre.y - inlet.sizeZ / 2,
                          centre.x + inlet.sizeX / 2, centre.y + inlet.sizeZ / 2});
    }
    return inlets;
}

}  // namespace

HoleFrame::HoleFrame(float headingDegrees) {
    const float radians = headingDegrees * std::numbers::pi_v<float> / 180;
    // Heading 0 looks along +z with +x on the right; heading 90 looks along +x with -z on the
    // right.
    forward = {std::sin(radians), std::cos(radians)};
    right = {std::cos(radians), -std::sin(radians)};
}

float PlacedPond::reach(Vector2 point) const {
    const float x = (point.x - centre.x) / radiusX;
    const float z = (point.y - centre.y) / radiusZ;
    return std::sqrt(x * x + z * z);
}

PlanBox PlacedPond::box() const {
    // One cell beyond the rim: the bank there stands over the pond's volume.
    return PlanBox{centre.x - radiusX, centre.y - radiusZ, centre.x + radiusX, centre.y + radiusZ}
        .grown(kGroundCell);
}

GroundShaper::GroundShaper(const HolePlan& plan, const CourseStyle& style)
    : plan_(plan),
      style_(style),
      frame_(plan.heading),
      green_(frame_.at(plan.greenAlong, plan.greenSide)),
      cup_(green_ + frame_.at(plan.cupAlong, plan.cupSide)),
      shore_({}, {}, 0) {
    path_.push_back(tee());
    pathWidth_.push_back(plan.fairway.empty() ? plan.greenRadius : plan.fairway.front().halfWidth);
    for (const FairwayStop& stop : plan.fairway) {
        path_.push_back(frame_.at(stop.along, stop.side));
        pathWidth_.push_back(stop.halfWidth);
    }
    path_.push_back(green_);
    pathWidth_.push_back(plan.greenRadius * 0.9f);
    pathDistance_.push_back(0);
    for (size_t i = 1; i < path_.size(); ++i)
        pathDistance_.push_back(pathDistance_.back() + Vector2::distance(path_[i - 1], path_[i]));

    std::vector<PlanBox> land = landOf(plan, path_, pathWidth_, green_);
    std::vector<PlanBox> inlets = inletsOf(plan, frame_);
    // Needs the finished path, since it asks fromFairway where coves may go, and must come before
    // the ShoreLine is built from both lists.
    roughenShore(land, inlets);
    shore_ = ShoreLine(land, inlets, kWaterReach);
    teeHeight_ = natural(tee(), 1);
    greenHeight_ = natural(green_, 1);

    // Each pond lies below the lowest point of its rim, as the ground is before the water.
    for (const Pond& pond : plan.ponds) {
        PlacedPond placed{planOf(frame_, pond.along, pond.side), pond.radiusX, pond.radiusZ, 0};
        float lowest = 1e9f;
        for (int step = 0; step < 32; ++step) {
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 16;
            const Vector2 rim = placed.centre + Vector2{std::cos(angle) * pond.radiusX,
                                                        std::sin(angle) * pond.radiusZ};
            // height reads shore_, the tee and green heights and the ponds placed so far, so these
            // must be set by now.
            lowest = std::min(lowest, height(rim));
        }
        placed.level = lowest - 0.8f;
        ponds_.push_back(placed);
    }
}

void GroundShaper::roughenShore(std::vector<PlanBox>& land, std::vector<PlanBox>& inlets) const {
    // Copies, because the loop below appends to both lists; tests against them see the planned
    // shore only, not the coves and points added on the way.
    const std::vector<PlanBox> base = land;
    const std::vector<PlanBox> cut = inlets;
    const auto isLand = [&](Vector2 point) {
        const auto inside = [&](const PlanBox& box) { return box.contains(point.x, point.y); };
        return std::any_of(base.begin(), base.end(), inside) &&
               std::none_of(cut.begin(), cut.end(), inside);
    };
    // A cove keeps clear of the fairway, the green and the tee.
    const auto clearOfPlay = [&](const PlanBox& box) {
        for (float u : {0.0f, 0.5f, 1.0f}) {
            for (float v : {0.0f, 0.5f, 1.0f}) {
                const Vector2 point{box.minimumX + u * box.sizeX(), box.minimumZ + v * box.sizeZ()};
                if (fromFairway(point) < 12 || point.length() < 30 ||
                    Vector2::distance(point, green_) < plan_.greenRadius + 15)
                    return false;
            }
        }
        return true;
    };
    const auto boxOf = [](Vector2 a, Vector2 b) {
        return PlanBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y)};
    };
    int32_t draw = 0;
    // The numbers depend on the seed and on how many were drawn before, so a plan gets the same
    // shore each time, and one more or one fewer draw reshapes what comes after it.
    const auto chance = [&] { return hashUnit(draw++, 17, plan_.seed + 57); };
    for (const PlanBox& box : base) {
        struct Edge {
            Vector2 from;
            Vector2 to;
            Vector2 out;
        };
        const Edge edges[4] = {
            {{box.minimumX, box.minimumZ}, {box.maximumX, box.minimumZ}, {0, -1}},
            {{box.maximumX, box.minimumZ}, {box.maximumX, box.maximumZ}, {1, 0}},
            {{box.minimumX, box.maximumZ}, {box.maximumX, box.maximumZ}, {0, 1}},
            {{box.minimumX, box.minimumZ}, {box.minimumX, box.maximumZ}, {-1, 0}},
        };
        for (const Edge& edge : edges) {
            const float length = Vector2::distance(edge.from, edge.to);
            const Vector2 along = (edge.to - edge.from) / std::max(length, 1.0f);
            for (float at = 12 + 20 * chance(); at + 12 < length; at += 25 + 30 * chance()) {
                const Vector2 point = edge.from + along * at;
                const float kind = chance();
                const float halfWidth = 7 + 12 * chance();
                const float depth = 4 + 9 * chance();
                // Only where this edge is the shore: water just beyond it, land just within.
                if (isLand(point + edge.out) || !isLand(point - edge.out)) continue;
                const Vector2 left = point - along * halfWidth;
                const Vector2 right = point + along * halfWidth;
                if (kind < 0.4f) {
                    // Opposite corners: minus `out` digs the box into the land, plus `out` below
                    // pushes it into the sea. A kind of 0.8 or more leaves the edge straight.
                    const PlanBox cove = boxOf(left, right - edge.out * depth);
                    if (clearOfPlay(cove.grown(2))) inlets.push_back(cove);
                } else if (kind < 0.8f) {
                    land.push_back(boxOf(left, right + edge.out * depth));
                }
            }
        }
    }
}

GroundShaper::PathHit GroundShaper::nearestOnPath(Vector2 point) const {
    PathHit best;
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        const Vector2 a = path_[i];
        const Vector2 ab = path_[i + 1] - a;
        const float length2 = Vector2::dot(ab, ab);
        // The clamp keeps the foot on the leg, and a leg of no length uses its start. At t 0.25 on
        // a 100 m leg whose half width goes from 10 to 20, the hit has 12.5 and lies 25 m past the
        // leg's start.
        const float t =
            length2 > 0 ? std::clamp(Vector2::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        const float distance = Vector2::distance(point, a + ab * t);
        if (distance < best.distance)
            best = {distance, lerp(pathWidth_[i], pathWidth_[i + 1], t),
                    pathDistance_[i] + t * std::sqrt(length2)};
    }
    return best;
}

float GroundShaper::fromFairway(Vector2 point) const {
    // The huge value reads as far away, so mownShare gets 0 from the fairway and coves are not
    // held back by it.
    if (plan_.fairway.empty()) return 1e9f;
    const PathHit hit = nearestOnPath(point);
    if (hit.along < plan_.fairwayStart) return 1e9f;
    return hit.distance - hit.halfWidth;
}

float GroundShaper::mownShare(Vector2 point) const {
    // The fairway's share is 1 from 2 m inside its edge and 0 from 8 m outside; on the edge itself
    // it is about 0.9.
    const float fairway = 1 - smoothStep(-2, 8, fromFairway(point));
    const float green =
        1 - smoothStep(plan_.greenRadius, plan_.greenRadius + 10, Vector2::distance(point, green_));
    const float tee = 1 - smoothStep(5, 15, point.length());
    return std::max({fairway, green, tee});
}

float GroundShaper::natural(Vector2 point, float mown) const {
    const uint32_t seed = plan_.seed;
    // Mowing flattens only the short ripple; the long swell and the mounds run on under the
    // fairway.
    float height =
        style_.waterLevel + style_.landHeight +
        style_.swell * relief(point.x, point.y, style_.swellScale, seed) +
        style_.ripple * (1 - 0.85f * mown) * relief(point.x, point.y, style_.rippleScale, seed + 7);
    for (const Mound& mound : plan_.mounds)
        height +=
            mound.height *
            bump(Vector2::distance(point, planOf(frame_, mound.along, mound.side)), mound.radius);
    return height;
}

float GroundShaper::beachShare(Vector2 point) const {
    // A larger cliffShare leaves less beach: 0.7 gives a threshold of 0.4, so the share climbs
    // from 0 at noise 0.25 to 1 at 0.55.
    const float threshold = style_.cliffShare * 2 - 1;
    float beach = smoothStep(threshold - 0.15f, threshold + 0.15f,
                             valueNoise(point.x, point.y, 80, plan_.seed + 31));
    // Greens and tees by the water stand on a cliff top, never on the sand.
    beach *=
        smoothStep(plan_.greenRadius + 5, plan_.greenRadius + 25, Vector2::distance(point, green_));
    beach *= smoothStep(10, 30, point.length());
    return beach;
}

float GroundShaper::height(Vector2 point) const {
    const float level = style_.waterLevel;
    float height = natural(point, mownShare(point));

    const float fromTee = point.length();
    height = lerp(height, teeHeight_, 1 - smoothStep(6, 16, fromTee));

    const float fromGreen = Vector2::distance(point, green_);
    // Half the tilt at each edge: with greenTilt 1 the right edge lies 0.5 m above the centre and
    // the left edge 0.5 m below.
    const float tilt =
        plan_.greenTilt * 0.5f * Vector2::dot(point - green_, frame_.right) / plan_.greenRadius;
    height = lerp(height, greenHeight_ + tilt,
                  1 - smoothStep(plan_.greenRadius + 1, plan_.greenRadius + 10, fromGreen));

    // A bunker that guards the green stops at the green's edge: the green stays whole.
    const float outsideGreen =
        smoothStep(plan_.greenRadius, plan_.greenRadius + kGroundCell, fromGreen);
    for (const Bunker& bunker : plan_.bunkers) {
        const float distance = Vector2::distance(point, planOf(frame_, bunker.along, bunker.side));
        // A bowl 0.7 m deep at the centre that runs out to nothing at the rim; halfway out it is
        // 0.525 m deep.
        if (distance < bunker.radius)
            height -=
                0.7f * outsideGreen * (1 - distance * distance / (bunker.radius * bunker.radius));
    }

    const float shore = shore_.signedDistance(point.x, point.y);
    if (shore < 0) return level - kSeaFloorDepth;
    // A low rocky step, then a bank no steeper than a resting ball can lie on. The green stands
    // whole on its plane above such a bank of its own: where the shore is too near for the shore's
    // bank to reach the green's height, the ground falls from the green's edge at that slope.
    const float cliff = level + kDryMargin + std::min(0.5f, 2.5f * shore) + kBankSlope * shore;
    const float beach = level + kDryMargin + shore * style_.landHeight / style_.beachWidth;
    const float greenBank =
        greenHeight_ + tilt - kBankSlope * std::max(0.0f, fromGreen - plan_.greenRadius - 1);
    const float shoreBank = std::max(lerp(cliff, beach, beachShare(point)), greenBank);
    // The bank only lowers ground that stands above it; the outer max then keeps bunkers and
    // hollows from dipping under the dry margin.
    height = std::max(std::min(height, shoreBank), level + kDryMargin);

    // Last, so that a pond's bank stands dry over its volume even by the shore.
    for (const PlacedPond& pond : ponds_) {
        const float reach = pond.reach(point);
        if (reach < 1) {
            // The bed lies 0.25 m under the water at the rim and 1.85 m at the centre; ground
            // already lower stays.
            height = std::min(height, pond.level - 0.25f - 1.6f * (1 - reach * reach));
        } else if (reach < 1.55f) {
            // With the lowest rim at 12 m the level is 11.2, and this ring stands at 11.7 or more,
            // which closes the water in.
            height = std::max(height, pond.level + 0.5f);
        }
    }
    return height;
}

// The order of the tests is the rule: a bunker that overlaps the green counts as green there, and
// the sea and the pond rims win over the tee. Pass the value of height for the same point, which
// decides where the beach ends.
SurfaceKind GroundShaper::surface(Vector2 point, float height) const {
    const SurfaceKind shoreKind = style_.sandyShore ? SurfaceKind::Sand : SurfaceKind::WaterEdge;
    const float shore = shore_.signedDistance(point.x, point.y);
    if (shore < 0) return shoreKind;
    for (const PlacedPond& pond : ponds_) {
        if (pond.reach(point) < 1.2f) return SurfaceKind::WaterEdge;
    }
    if (point.length() <= 5) return SurfaceKind::Tee;
    if (Vector2::distance(point, green_) <= plan_.greenRadius) return SurfaceKind::Green;
    for (const Bunker& bunker : plan_.bunkers) {
        if (Vector2::distance(point, planOf(frame_, bunker.along, bunker.side)) < bunker.radius)
            return SurfaceKind::Sand;
    }
    if (style_.sandyShore && height < style_.waterLevel + 1.4f && beachShare(point) > 0.5f)
        return SurfaceKind::Sand;
    // A rocky shore keeps its first 3 m as water edge even where the fairway runs there.
    if (!style_.sandyShore && shore < 3) return SurfaceKind::WaterEdge;
    if (fromFairway(point) <= 0) return SurfaceKind::Fairway;
    return SurfaceKind::Rough;
}

}  // namespace content
