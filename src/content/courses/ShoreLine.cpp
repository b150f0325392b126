/*
 * Turns overlapping land boxes and the inlets cut into them into two sets of boxes that don't
 * overlap, one dry and one wet. The constructor does all the work: it cuts the plane along every
 * box edge, marks each cell as land or water by its centre, and merges cells of a kind into larger
 * boxes. The queries afterwards only read those two sets.
 */
#include "content/courses/ShoreLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {

// The sorted, distinct coordinates of every edge along one axis.
std::vector<float> cuts(std::vector<float> values) {
    // Sorting must come first, since `unique` drops only neighbouring repeats: 0, 10, 10, 4
    // becomes 0, 4, 10. A repeat left in would make a cell of no width.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Covers the cells of one kind with boxes: each box grows along x from its first free cell,
// then along z while the whole strip below is free and of the same kind.
std::vector<PlanBox> coverCells(const std::vector<std::vector<bool>>& isKind,
                                const std::vector<float>& xs, const std::vector<float>& zs) {
    // Cell i lies between cuts i and i + 1, so there is one cell fewer than cuts; the lists must
    // not be empty, as the subtraction is unsigned.
    const size_t columns = xs.size() - 1;
    const size_t rows = zs.size() - 1;
    std::vector<std::vector<bool>> taken(rows, std::vector<bool>(columns, false));
    std::vector<PlanBox> boxes;
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            if (!isKind[row][column] || taken[row][column]) continue;
            size_t end = column;
            while (end + 1 < columns && isKind[row][end + 1] && !taken[row][end + 1])
                ++end;
            // If the upper row has cells 0 and 1 and the lower row 0 to 2, the first box takes
            // columns 0 and 1 of both rows, and cell 2 is left for a second box.
            size_t bottom = row;
            auto stripFree = [&](size_t next) {
                for (size_t c = column; c <= end; ++c) {
                    if (!isKind[next][c] || taken[next][c]) return false;
                }
                return true;
            };
            while (bottom + 1 < rows && stripFree(bottom + 1))
                ++bottom;
            // Marking the cells keeps later boxes from overlapping this one.
            for (size_t r = row; r <= bottom; ++r) {
                for (size_t c = column; c <= end; ++c)
                    taken[r][c] = true;
            }
            boxes.push_back({xs[column], zs[row], xs[end + 1], zs[bottom + 1]});
        }
    }
    return boxes;
}

}  // namespace

float PlanBox::distance(float x, float z) const {
    // At most one of the two differences is positive, and inside the span both give way to 0. For
    // a box from 0 to 10 on both axes, the point (13, 14) is 3 and 4 out, so 5 m away.
    const float outX = std::max({minimumX - x, 0.0f, x - maximumX});
    const float outZ = std::max({minimumZ - z, 0.0f, z - maximumZ});
    return std::hypot(outX, outZ);
}

ShoreLine::ShoreLine(const std::vector<PlanBox>& land, const std::vector<PlanBox>& inlets,
                     float reach) {
    // Without land both sets stay empty: nothing counts as land, and signedDistance gives the
    // lowest float.
    if (land.empty()) return;
    // Starts from a real box, as the default one would pull the origin into the bounds. Inlets
    // don't shrink these bounds.
    landBounds_ = land.front();
    for (const PlanBox& box : land) {
        landBounds_.minimumX = std::min(landBounds_.minimumX, box.minimumX);
        landBounds_.minimumZ = std::min(landBounds_.minimumZ, box.minimumZ);
        landBounds_.maximumX = std::max(landBounds_.maximumX, box.maximumX);
        landBounds_.maximumZ = std::max(landBounds_.maximumZ, box.maximumZ);
    }
    const PlanBox outer = landBounds_.grown(reach);

    // Every edge cuts the plane into cells that are wholly land or wholly water.
    std::vector<float> xs{outer.minimumX, outer.maximumX};
    std::vector<float> zs{outer.minimumZ, outer.maximumZ};
    for (const auto* boxes : {&land, &inlets}) {
        // Clamping keeps an inlet that runs past the outer box from adding cells beyond `reach`.
        for (const PlanBox& box : *boxes) {
            xs.insert(xs.end(), {std::clamp(box.minimumX, outer.minimumX, outer.maximumX),
                                 std::clamp(box.maximumX, outer.minimumX, outer.maximumX)});
            zs.insert(zs.end(), {std::clamp(box.minimumZ, outer.minimumZ, outer.maximumZ),
                                 std::clamp(box.maximumZ, outer.minimumZ, outer.maximumZ)});
        }
    }
    xs = cuts(xs);
    zs = cuts(zs);
    const size_t columns = xs.size() - 1;
    const size_t rows = zs.size() - 1;
    std::vector<std::vector<bool>> isLand(rows, std::vector<bool>(columns, false));
    std::vector<std::vector<bool>> isWater(rows, std::vector<bool>(columns, false));
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            // No edge crosses a cell's inside, so its centre speaks for the whole cell, and it
            // stays off the edges, where `contains` is true for both neighbours.
            const float x = (xs[column] + xs[column + 1]) * 0.5f;
            const float z = (zs[row] + zs[row + 1]) * 0.5f;
            const auto inside = [&](const PlanBox& box) { return box.contains(x, z); };
            const bool dry = std::any_of(land.begin(), land.end(), inside) &&
                             std::none_of(inlets.begin(), inlets.end(), inside);
            isLand[row][column] = dry;
            isWater[row][column] = !dry;
        }
    }
    land_ = coverCells(isLand, xs, zs);
    water_ = coverCells(isWater, xs, zs);
}

bool ShoreLine::isLand(float x, float z) const {
    // Edges are included, so a point exactly on the shore is land.
    return std::any_of(land_.begin(), land_.end(),
                       [&](const PlanBox& box) { return box.contains(x, z); });
}

float ShoreLine::signedDistance(float x, float z) const {
    const bool dry = isLand(x, z);
    // Measured to the other kind's boxes, so seams between boxes of the same kind don't count as
    // shore.
    float nearest = std::numeric_limits<float>::max();
    for (const PlanBox& box : dry ? water_ : land_)
        nearest = std::min(nearest, box.distance(x, z));
    return dry ? nearest : -nearest;
}

}  // namespace content
