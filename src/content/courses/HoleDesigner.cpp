/*
 * Samples the shaped ground once onto a grid, then sets the tee, the flag, the camera volume and
 * the props by that grid's heights, so that they agree with the sampled terrain rather than with
 * the exact shape between samples. Water comes straight from the shaper: the shore's wet boxes
 * become sea volumes, and each pond gives a volume and a sheet. Order matters in designHole: the
 * terrain is filled before anything stands on it, and moved into the layout only after its last
 * reader.
 */
#include "content/courses/HoleDesigner.h"

#include <algorithm>
#include <cmath>

#include "content/courses/CoursePhysics.h"
#include "content/courses/TerrainNoise.h"

namespace content {

using platform::Vector2;
using platform::Vector3;

namespace {

// The sea's volumes meet edge to edge, and a ball that crossed from one into the next would enter
// the water twice; so its bed (an unseen level box, above the drawn sea floor) lies just under
// the water's surface, and a ball that comes down in the sea stops in the step it enters it.
constexpr float kSeaDepth = 5;
constexpr float kSeaBedDepth = 0.08f;
constexpr float kPondDepth = 4;
// Metres of sea bed drawn (and sampled) beyond the land's bounds.
constexpr float kSeaMargin = 30;

HeightGrid sampleGround(const GroundShaper& ground, const PlanBox& bounds) {
    HeightGrid grid;
    grid.cellSize = kGroundCell;
    // One sample more than there are cells, so the far edge is covered: 101 m makes 51 cells of 2
    // m and 52 samples, the last at 102 m.
    grid.width = static_cast<int>(std::ceil(bounds.sizeX() / kGroundCell)) + 1;
    grid.depth = static_cast<int>(std::ceil(bounds.sizeZ() / kGroundCell)) + 1;
    const size_t count = static_cast<size_t>(grid.width) * static_cast<size_t>(grid.depth);
    grid.heights.resize(count);
    grid.surfaces.resize(count);
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            // The first sample lies on the bounds' minimum corner; designHole must give the
            // terrain that same corner as its origin, or heights and props would shift apart.
            const Vector2 point{bounds.minimumX + static_cast<float>(column) * kGroundCell,
                                bounds.minimumZ + static_cast<float>(row) * kGroundCell};
            const float height = ground.height(point);
            grid.setHeight(column, row, height);
            grid.setSurface(column, row, ground.surface(point, height));
        }
    }
    return grid;
}

void addWater(const GroundShaper& ground, const CourseStyle& style, DesignedHole& hole) {
    for (const PlanBox& box : ground.shore().water()) {
        hole.layout.water.push_back({.centre = {(box.minimumX + box.maximumX) / 2, style.waterLevel,
                                                (box.minimumZ + box.maximumZ) / 2},
                                     .size = {box.sizeX(), box.sizeZ()},
                                     .depth = kSeaDepth,
                                     .drawn = false});
    }
    for (const PlacedPond& pond : ground.ponds()) {
        const PlanBox box = pond.box();
        hole.layout.water.push_back({.centre = {(box.minimumX + box.maximumX) / 2, pond.level,
                                                (box.minimumZ + box.maximumZ) / 2},
                                     .size = {box.sizeX(), box.sizeZ()},
                                     .depth = kPondDepth,
                                     .drawn = false});
        // The volume itself is not drawn, so the same box and level are kept for the visible
        // sheet.
        hole.ponds.push_back({box, pond.level});
    }
}

// Trees on the rough, clear of the fairway, the tee and the green; rocks along the shore.
void scatterProps(const GroundShaper& ground, const HolePlan& plan, const CourseStyle& style,
                  const HoleTerrain& terrain, DesignedHole& hole) {
    const float spacing = style.propSpacing;
    const PlanBox& land = hole.land;
    // With the start at -1, the places overlap the land on both sides: 100 m at a spacing of 14
    // gives columns -1 to 8, whose cells start from -14 to 112 m. That leaves room for rocks just
    // off the shore.
    const int columns = static_cast<int>(land.sizeX() / spacing) + 2;
    const int rows = static_cast<int>(land.sizeZ() / spacing) + 2;
    for (int row = -1; row < rows; ++row) {
        for (int column = -1; column < columns; ++column) {
            // One draw per place decides rock, tree or nothing, and also which tree.
            const float chance = hashUnit(column, row, plan.seed * 3 + 1);
            const Vector2 point{
                land.minimumX +
                    (static_cast<float>(column) + hashUnit(column, row, plan.seed)) * spacing,
                land.minimumZ +
                    (static_cast<float>(row) + hashUnit(column, row, plan.seed + 1)) * spacing};
            const float shore = ground.shore().signedDistance(point.x, point.y);
            const float height = terrain.heightAt(point.x, point.y);
            const SurfaceKind kind = terrain.surfaceAt(point.x, point.y);
            const float size = 0.75f + 0.5f * hashUnit(column, row, plan.seed + 2);
            const float turn = 360 * hashUnit(column, row, plan.seed + 3);
            // Rocks take a band from 2 m out in the water to 3 m inland; the `continue` keeps a
            // place from bearing a second prop.
            if (shore > -2 && shore < 3 && chance < style.rockShare) {
                hole.props.push_back({PropKind::Rock, {point.x, height, point.y}, size, turn});
                continue;
            }
            // The tee is the plan's origin, so the point's length is its distance from the tee. A
            // green of radius 15 keeps trees 29 m from its centre. A pond's rim is at reach 1, so
            // 1.8 keeps its bank free too; with no ponds the test passes.
            const bool clear =
                kind == SurfaceKind::Rough && shore > 8 && ground.fromFairway(point) > 8 &&
                Vector2::distance(point, ground.green()) > plan.greenRadius + 14 &&
                point.length() > 14 &&
                std::all_of(ground.ponds().begin(), ground.ponds().end(),
                            [&](const PlacedPond& pond) { return pond.reach(point) > 1.8f; });
            if (clear && chance < style.propShare) {
                // With a share of 0.3, draws below 0.15 give the first kind and those from 0.15 up
                // to 0.3 the second.
                const PropKind tree = chance < style.propShare / 2 ? style.tree : style.otherTree;
                hole.props.push_back({tree, {point.x, height, point.y}, size, turn});
            }
        }
    }
}

}  // namespace

DesignedHole designHole(const HolePlan& plan, const CourseStyle& style, const std::string& name) {
    // The shaper holds references to the plan and the style, so it must not outlive this call's
    // arguments.
    const GroundShaper ground(plan, style);
    DesignedHole hole;
    hole.land = ground.shore().landBounds();

    HoleTerrain terrain;
    // Grown past the land so that the grid also holds the sea floor near the shore.
    const PlanBox bounds = hole.land.grown(kSeaMargin);
    terrain.grid = sampleGround(ground, bounds);
    terrain.origin = {bounds.minimumX, 0, bounds.minimumZ};
    terrain.material = kCourseGround;
    terrain.waterLevel = style.waterLevel;
    terrain.seaBedDepth = kSeaBedDepth;

    HoleLayout& layout = hole.layout;
    layout.name = name;
    layout.course = style.name;
    layout.surfaces.clear();
    const Vector2 tee = ground.tee();
    const Vector2 cup = ground.cup();
    layout.tee = {tee.x, terrain.heightAt(tee.x, tee.y), tee.y};
    layout.flag = {cup.x, terrain.heightAt(cup.x, cup.y), cup.y};
    layout.ball = kCourseBall;
    addWater(ground, style, hole);

    // Over the green: the ball notes its approach.
    const Vector2 green = ground.green();
    const float greenHeight = terrain.heightAt(green.x, green.y);
    // A radius of 15 gives 40 m, 5 m past the green's edge on each side. The centre is raised by
    // half the height of 30, which puts the volume's bottom level with the green's centre.
    const float across = 2 * plan.greenRadius + 10;
    layout.cameraVolumes.push_back({{green.x, greenHeight + 15, green.y}, {across, 30, across}});

    scatterProps(ground, plan, style, terrain, hole);
    layout.terrain = std::move(terrain);
    return hole;
}

}  // namespace content
