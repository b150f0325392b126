// The procedural mesh library: every shape well formed and facing the way its normals say, the
// closed ones closed and turned outwards at the size asked for; the terrain on its grid and on
// the collider's triangles; the water tinted by depth; the clubs' heads resting flat at their
// lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/MeshChecks.h"
#include "content/meshes/GolfMeshes.h"
#include "content/meshes/HeightGrid.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/meshes/TerrainMeshes.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainCollider.h"

namespace {

using content_checks::centroidOf;
using content_checks::frontOf;
using platform::Vector3;

// Starts inside out, low at the largest float and high at its negative, so the first vertex
// measured replaces both. A mesh without vertices leaves low above high, and a size comparison on
// it then fails.
struct Bounds {
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                 -std::numeric_limits<float>::max()};
};

// Widens the box vertex by vertex over the vertex array, so a vertex that no triangle uses would
// still count.
Bounds boundsOf(const platform::Mesh& mesh) {
    Bounds bounds;
    for (const Vector3& p : mesh.vertices) {
        bounds.low = {std::min(bounds.low.x, p.x), std::min(bounds.low.y, p.y),
                      std::min(bounds.low.z, p.z)};
        bounds.high = {std::max(bounds.high.x, p.x), std::max(bounds.high.y, p.y),
                       std::max(bounds.high.z, p.z)};
    }
    return bounds;
}

// One closed shape and its expected size. The mesh is made through a function so that it is built
// inside the loop, under the shape's own trace.
struct ClosedCase {
    const char* name;
    std::function<platform::MeshHandle()> make;
    Vector3 expectedHalfSize;  // the bounds are +- this about the centre
    float tolerance;           // low-poly shapes fall short of round sizes
};

// Each shape passes the same four checks: well formed, closed, every triangle turned outwards, and
// both corners of its bounds in place.
TEST(MeshesTest, ClosedShapesAreWatertightOutwardAndTheirSize) {
    // The tolerance is a distance between corners, so the shortfalls of the three axes add up. An
    // icosahedron with its corners on the usual golden rectangles reaches 0.851 of its radius on
    // each axis; 0.149 short three times over gives about 0.258, within 0.27. The six-sided round
    // capsule can reach 0.2 on one level axis but about 0.173 on the other, hence 0.03, while
    // eight sides can meet both axes exactly.
    const std::vector<ClosedCase> cases{
        {"box",
         [] {
             // Box sizes are full extents, so 2 x 1 x 0.5 is expected to reach 1, 0.5 and 0.25
             // from the centre.
             return content::makeBoxMesh({.size = {2, 1, 0.5f}});
         },
         {1, 0.5f, 0.25f},
         1e-5f},
        {"icosahedron",
         [] { return content::makeSphereMesh({.radius = 1, .subdivisions = 0}); },
         {1, 1, 1},
         0.27f},
        {"sphere",
         [] { return content::makeSphereMesh({.radius = 0.3f, .subdivisions = 2}); },
         {0.3f, 0.3f, 0.3f},
         0.01f},
        {"ball",
         [] { return content::makeBallMesh({.radius = 0.1f}); },
         {0.1f, 0.1f, 0.1f},
         0.002f},
        {"cylinder",
         [] { return content::makeCylinderMesh({.radius = 0.5f, .height = 2, .segments = 8}); },
         {0.5f, 1, 0.5f},
         1e-5f},
        {"capsule",
         [] { return content::makeCapsuleMesh({.radius = 0.2f, .height = 1, .segments = 8}); },
         {0.2f, 0.5f, 0.2f},
         1e-5f},
        {"round capsule",
         [] { return content::makeCapsuleMesh({.radius = 0.2f, .height = 0.4f, .segments = 6}); },
         {0.2f, 0.2f, 0.2f},
         0.03f},
        {"cone",
         [] { return content::makeConeMesh({.radius = 0.5f, .height = 1, .segments = 8}); },
         {0.5f, 0.5f, 0.5f},
         1e-5f},
    };
    for (const ClosedCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        const platform::MeshHandle mesh = shape.make();
        content_checks::expectWellFormed(*mesh);
        content_checks::expectClosed(*mesh);
        // Convex and centred: every face looks away from the centre.
        int inward = 0;
        for (size_t triangle = 0; triangle < mesh->indices.size() / 3; ++triangle) {
            // The shapes are centred on the origin, so a triangle's centroid doubles as the
            // outward direction there. A zero product counts as inward too, which also catches a
            // triangle without a usable normal.
            if (Vector3::dot(frontOf(*mesh, triangle), centroidOf(*mesh, triangle)) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
        const Bounds bounds = boundsOf(*mesh);
        // Comparing both corners, rather than the size alone, also fails a shape of the right size
        // that is off centre.
        EXPECT_LE((bounds.high - shape.expectedHalfSize).length(), shape.tolerance);
        EXPECT_LE((bounds.low + shape.expectedHalfSize).length(), shape.tolerance);
    }
}

TEST(MeshesTest, FlatShapesFaceUpAndPropsAreWellFormed) {
    // Two cells of 2 m a side match the 4 x 4 water sheet, and the bed lies at -1, under the
    // water. Ground above the water would leave its cells out, and the facing loop would then have
    // nothing to check.
    const content::HeightGrid ground = content::HeightGrid::flat(3, 3, 2.0f, -1.0f);
    for (const platform::MeshHandle& mesh :
         {content::makePlaneMesh({.width = 4, .depth = 2, .columns = 4, .rows = 2}),
          content::makeRingMesh({.innerRadius = 0.1f, .outerRadius = 0.2f}),
          content::makeWaterMesh({.sizeX = 4, .sizeZ = 4, .ground = &ground})}) {
        content_checks::expectWellFormed(*mesh);
        // The shapes are level, so each triangle must point straight up, not merely upwards: 0.999
        // allows a tilt of about 2.5 degrees.
        for (size_t triangle = 0; triangle < mesh->indices.size() / 3; ++triangle)
            ASSERT_GT(frontOf(*mesh, triangle).y, 0.999f) << mesh->name;
    }
    // The size is left at its default because the index count depends on the cells alone: 4 x 2
    // cells, two triangles each, 48 indices.
    const auto plane = content::makePlaneMesh({.columns = 4, .rows = 2});
    EXPECT_EQ(plane->indices.size(), 4u * 2u * 6u);

    // The pennant is seen from both sides: as many triangles face -z as +z.
    const auto pennant = content::makePennantMesh({.columns = 5});
    content_checks::expectWellFormed(*pennant);
    int front = 0;
    int back = 0;
    // The conditional yields the counter itself, so the increment lands on whichever side the
    // triangle faces. A z of exactly 0 would count as back.
    for (size_t triangle = 0; triangle < pennant->indices.size() / 3; ++triangle)
        (frontOf(*pennant, triangle).z < 0 ? front : back)++;
    EXPECT_EQ(front, back);
    EXPECT_EQ(front, 9);  // four quads and the point

    for (content::ClubKind kind :
         {content::ClubKind::Wood, content::ClubKind::Iron, content::ClubKind::Putter})
        content_checks::expectWellFormed(*content::makeClubMesh({.kind = kind}));
}

// In mesh space the shaft runs down -y from the origin. The test turns the club to its lie and
// measures there, since the sole is flat at that angle and not in the mesh's own axes.
TEST(MeshesTest, AClubTurnedToItsLieRestsItsSoleFlatOnTheGround) {
    for (content::ClubKind kind :
         {content::ClubKind::Wood, content::ClubKind::Iron, content::ClubKind::Putter}) {
        // Two lies well apart show that the head follows the lie asked for; a head built for one
        // fixed angle would tilt at the other.
        for (float lie : {55.0f, 72.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " at " + std::to_string(lie));
            const content::ClubShape shape{.kind = kind, .shaftLength = 0.9f, .lie = lie};
            const auto mesh = content::makeClubMesh(shape);
            // Address: the shaft leaves the ground at the lie, leaning back towards -z.
            const float radians = lie * platform::degToRad;
            // Takes the shaft's own direction, straight down, to the one it has at address. At a
            // lie of 55 degrees that is (0, -0.819, 0.574), so the hosel of a 0.9 m shaft ends up
            // near (0, -0.737, 0.516).
            const platform::Quaternion address = platform::Quaternion::fromToRotation(
                Vector3::down(), {0, -std::sin(radians), std::cos(radians)});
            const Vector3 sole = address * content::clubSoleCentre(shape);
            float lowest = std::numeric_limits<float>::max();
            for (const Vector3& p : mesh->vertices)
                lowest = std::min(lowest, (address * p).y);
            // The lowest vertex may not lie more than a millimetre from the height of the sole's
            // centre. A tilted sole would push its heel or toe below that.
            EXPECT_NEAR(lowest, sole.y, 0.001f);
            // The head reaches out from the hosel along +z, level with the sole.
            const Vector3 centre = address * content::clubHeadCentre(shape);
            EXPECT_GT(centre.y, sole.y);
            EXPECT_NEAR(centre.x, 0, 1e-4f);
            // The hosel is the shaft's lower end, one shaft length down from the origin, turned
            // like the rest of the club.
            const Vector3 hosel = address * Vector3{0, -shape.shaftLength, 0};
            EXPECT_GT(sole.z, hosel.z);
            EXPECT_NEAR(hosel.y - sole.y, content::clubHoselHeight(kind), 1e-4f);
        }
    }
}

// A grid with a slope, a ridge and every surface kind.
content::HeightGrid hillyGrid() {
    // 7 x 5 samples 1.5 m apart make 6 x 4 cells, 9 m by 6 m. The tests below rely on these
    // counts.
    content::HeightGrid grid = content::HeightGrid::flat(7, 5, 1.5f);
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            // The last term takes row * column first and then the remainder, which roughens the
            // slope so that neighbouring cells are not coplanar. Column 4 of row 2 gets 1.2 + 1.0
            // - 0.1 * (8 % 3) = 2.0.
            grid.setHeight(column, row,
                           0.3f * static_cast<float>(column) + (row == 2 ? 1.0f : 0.0f) -
                               0.1f * static_cast<float>(row * column % 3));
            // Column plus row runs from 0 to 10, so the remainder takes each value from 0 to 5.
            grid.setSurface(column, row, static_cast<content::SurfaceKind>((column + row) % 6));
        }
    }
    return grid;
}

TEST(MeshesTest, TerrainVerticesSitOnTheGridSamplesWithTheirSurfaceColours) {
    const content::HeightGrid grid = hillyGrid();
    const auto mesh = content::makeTerrainMesh(grid);
    content_checks::expectWellFormed(*mesh);
    ASSERT_EQ(mesh->vertices.size(), 35u);
    EXPECT_EQ(mesh->indices.size(), 6u * 4u * 6u);
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const auto index = static_cast<size_t>(row) * grid.width + column;
            EXPECT_EQ(mesh->vertices[index],
                      (Vector3{1.5f * static_cast<float>(column), grid.height(column, row),
                               1.5f * static_cast<float>(row)}));
            EXPECT_EQ(mesh->colors[index], content::surfaceColor(grid.surface(column, row)));
            EXPECT_GT(mesh->normals[index].y, 0.5f);
        }
    }
    for (size_t triangle = 0; triangle < mesh->indices.size() / 3; ++triangle)
        ASSERT_GT(frontOf(*mesh, triangle).y, 0) << triangle;

    // A steady slope along x tilts every normal back against it.
    content::HeightGrid slope = content::HeightGrid::flat(3, 3, 1.5f);
    for (size_t index = 0; index < slope.heights.size(); ++index)
        slope.heights[index] = 0.3f * static_cast<float>(index % 3);
    const auto slopeMesh = content::makeTerrainMesh(slope);
    for (const Vector3& normal : slopeMesh->normals)
        EXPECT_EQ(normal, (Vector3{-0.2f, 1, 0}.normalized()));
}

// Three answers for the same point must agree: the grid's interpolated height, the drawn triangle
// and the physics ray. Between samples this holds when all three split each cell along the same
// diagonal.
TEST(MeshesTest, TerrainMeshGridHeightsAndColliderAgreeBetweenSamples) {
    const content::HeightGrid grid = hillyGrid();
    const auto mesh = content::makeTerrainMesh(grid);
    platform::Engine engine;
    auto& ground = engine.createObject("Ground");
    // Moved off the origin so that a collider ignoring its object's position would be found out.
    // The ray and the expected height below carry the same offset.
    ground.node().setPosition({10, 2, -4});
    content::addTerrainCollider(ground, grid);
    auto& world = engine.ensureService<platform::PhysicsWorld>();

    // A fixed seed, so a failing point comes back on the next run.
    platform::Random random(7);
    for (int sample = 0; sample < 200; ++sample) {
        const float x = random.range(0.0f, grid.sizeX());
        const float z = random.range(0.0f, grid.sizeZ());
        const float height = grid.heightAt(x, z);
        // The mesh triangle under the point, found by its plane through the three corners.
        float meshHeight = std::numeric_limits<float>::quiet_NaN();
        // If no triangle holds the point, the height stays NaN and the comparison after the loop
        // fails, since NaN is not near anything.
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vector3 a = mesh->vertices[mesh->indices[i]];
            const Vector3 b = mesh->vertices[mesh->indices[i + 1]];
            const Vector3 c = mesh->vertices[mesh->indices[i + 2]];
            // Barycentric weights in plan, ignoring y: d is twice the triangle's signed area, u
            // and v are the weights of a and b, and c takes the rest.
            const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            // The small margin keeps rounding from dropping a point on an edge between two
            // triangles. Either neighbour will do there, as both give the same height along the
            // edge.
            if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
            meshHeight = u * a.y + v * b.y + (1 - u - v) * c.y;
            break;
        }
        EXPECT_NEAR(meshHeight, height, 1e-4f) << x << ", " << z;
        // The ray starts at y = 50 and reaches down to -50, with the whole of the ground in
        // between.
        const auto hit = world.raycast({{10 + x, 50, -4 + z}, Vector3::down()}, 100);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->point.y, 2 + height, 2e-3f) << x << ", " << z;
    }
}

TEST(MeshesTest, HeightGridReadsTheEdgeBeyondItsSides) {
    // Samples 2 m apart cover x from 0 to 4 and z from 0 to 2. Raising (2, 1) then lifts the far
    // corner at (4, 2) alone.
    content::HeightGrid grid = content::HeightGrid::flat(3, 2, 2.0f, 1.0f);
    grid.surfaces.clear();  // missing kinds read as rough
    grid.setHeight(2, 1, 5.0f);
    EXPECT_FLOAT_EQ(grid.heightAt(100, 100), 5.0f);
    EXPECT_FLOAT_EQ(grid.heightAt(-3, -3), 1.0f);
    // The cell's diagonal runs from sample (2, 0) to (1, 1), both at 1. The next point is three
    // quarters across the cell both ways, so the raised corner weighs 0.75 + 0.75 - 1 = 0.5,
    // giving 1 + 0.5 * 4 = 3.
    EXPECT_FLOAT_EQ(grid.heightAt(3, 1), 1.0f);        // on the diagonal, which misses (2, 1)
    EXPECT_FLOAT_EQ(grid.heightAt(3.5f, 1.5f), 3.0f);  // in the far triangle, towards (2, 1)
    EXPECT_EQ(grid.surfaceAt(1.2f, 0), content::SurfaceKind::Rough);
    // Setting one kind must work although the array was emptied, and must leave the other samples
    // rough.
    grid.setSurface(1, 0, content::SurfaceKind::Green);
    // 2.9 m is 1.45 samples along, which reads column 1, and z = -1 is held to row 0.
    EXPECT_EQ(grid.surfaceAt(2.9f, -1), content::SurfaceKind::Green);
    EXPECT_EQ(grid.surfaceAt(40, 40), content::SurfaceKind::Rough);
    EXPECT_TRUE(grid.valid());
    // Five heights remain where 3 x 2 needs six. The terrain mesh of such a grid has no triangles.
    grid.heights.pop_back();
    EXPECT_FALSE(grid.valid());
    EXPECT_TRUE(content::makeTerrainMesh(grid)->indices.empty());
}

// Compares channel by channel, alpha included, with room for rounding in a blended tint.
void expectColourNear(platform::Color actual, platform::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(MeshesTest, WaterIsTintedByTheDepthOfTheGroundBelow) {
    content::HeightGrid bed = content::HeightGrid::flat(2, 2, 10.0f, -0.1f);
    bed.setHeight(1, 0, -5.0f);
    bed.setHeight(1, 1, -5.0f);
    // One cell of 10 m puts the four water vertices exactly over the four bed samples, so each
    // tint comes from a known depth.
    const auto lake = content::makeWaterMesh(
        {.sizeX = 10, .sizeZ = 10, .columns = 1, .rows = 1, .level = 0, .ground = &bed});
    ASSERT_EQ(lake->vertices.size(), 4u);
    for (size_t index = 0; index < 4; ++index)
        EXPECT_FLOAT_EQ(lake->vertices[index].y, 0.0f);
    // Column 0 lies over 10 cm of water, column 1 over 5 m.
    const platform::Color shallow = lake->colors[0];
    // At 10 cm the tint may already have moved slightly from the shallow colour, hence the wider
    // margin. At 5 m it has to be the deep colour itself.
    EXPECT_NEAR(shallow.r, content::kShallowWaterColor.r, 0.03f);
    expectColourNear(lake->colors[1], content::kDeepWaterColor);
    // Without ground there is no depth to measure, and every vertex takes the deep colour.
    const auto sea = content::makeWaterMesh({.columns = 2, .rows = 2});
    for (const platform::Color& color : sea->colors)
        expectColourNear(color, content::kDeepWaterColor);
}

}  // namespace

namespace {

// A 3 x 3 water sheet of 2 m cells over a 7 x 7 grid of 1 m: dry ground everywhere but the
// chosen samples.
platform::MeshHandle waterOverDryGround(const std::vector<std::pair<int, int>>& wetSamples) {
    // Dry ground stands 1 m above the water and a chosen sample 2 m below it. Along a grid line
    // from a wet sample to a dry one the ground crosses the water level two thirds of a metre out,
    // so a wet patch stays within the ground cells touching its sample.
    content::HeightGrid ground = content::HeightGrid::flat(7, 7, 1.0f, 1.0f);
    for (auto [column, row] : wetSamples)
        ground.setHeight(column, row, -2.0f);
    // Each water cell spans two ground cells each way, so even sample numbers fall on cell borders
    // and odd ones inside.
    return content::makeWaterMesh(
        {.sizeX = 6, .sizeZ = 6, .columns = 3, .rows = 3, .level = 0, .ground = &ground});
}

// The cells (column + row * 3) that keep at least one triangle.
std::vector<int> cellsDrawn(const platform::Mesh& water) {
    std::vector<int> cells;
    for (size_t triangle = 0; triangle < water.indices.size() / 3; ++triangle) {
        const Vector3 centre = centroidOf(water, triangle);
        // A triangle's centroid lies strictly inside its cell, so cutting off the fraction gives
        // the right cell even though corners are shared. A centroid at (2.67, 2.67) gives 1 + 3 *
        // 1 = 4.
        const int cell = static_cast<int>(centre.x / 2) + 3 * static_cast<int>(centre.z / 2);
        // A cell's two triangles name it once, and sorting makes the list independent of the order
        // in which the mesh was built.
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

TEST(MeshesTest, WaterTheGroundHidesEverywhereIsLeftOut) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> wetSamples;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"all dry", {}, {}},
        // Sample (3, 3) lies inside the middle cell; the ground dips below the water around it.
        {"a low sample inside a cell", {{3, 3}}, {4}},
        // The ground between (2, 2) and its neighbours dips into all four cells it touches.
        {"a low sample on the corner of four cells", {{2, 2}}, {0, 1, 3, 4}},
        {"a low sample on the grid's corner", {{0, 0}}, {0}},
        {"a low sample between two cells on the grid's edge", {{6, 2}}, {2, 5}},
    };
    for (const Case& test : cases) {
        const auto water = waterOverDryGround(test.wetSamples);
        // The all-dry case is expected to have no triangles, so the check of the mesh's form is
        // kept for the cases that draw something.
        if (!test.cells.empty()) content_checks::expectWellFormed(*water);
        EXPECT_EQ(cellsDrawn(*water), test.cells) << test.what;
    }
    // Ground under water everywhere keeps every triangle.
    const content::HeightGrid deep = content::HeightGrid::flat(7, 7, 1.0f, -2.0f);
    EXPECT_EQ(
        content::makeWaterMesh({.sizeX = 6, .sizeZ = 6, .columns = 3, .rows = 3, .ground = &deep})
            ->indices.size(),
        3u * 3u * 6u);
}

TEST(MeshesTest, WaterFrameSurroundsItsOpening) {
    const auto frame =
        content::makeWaterFrameMesh({.openingX = 20, .openingZ = 10, .border = 100, .level = -1});
    content_checks::expectWellFormed(*frame);
    // Three by three blocks around the opening, less the middle one, leave eight quads of six
    // indices.
    EXPECT_EQ(frame->indices.size(), 8u * 6u);
    float area = 0;
    for (size_t triangle = 0; triangle < frame->indices.size() / 3; ++triangle) {
        const Vector3 normal = frontOf(*frame, triangle);
        EXPECT_GT(normal.y, 0.999f);
        const Vector3 centre = centroidOf(*frame, triangle);
        const bool inOpening = centre.x > 0 && centre.x < 20 && centre.z > 0 && centre.z < 10;
        EXPECT_FALSE(inOpening) << "triangle " << triangle;
        const Vector3& a = frame->vertices[frame->indices[triangle * 3]];
        const Vector3& b = frame->vertices[frame->indices[triangle * 3 + 1]];
        const Vector3& c = frame->vertices[frame->indices[triangle * 3 + 2]];
        area += Vector3::cross(b - a, c - a).length() / 2;
    }
    // The outer rectangle is 20 + 2 * 100 by 10 + 2 * 100, and less the opening that leaves 46000.
    // Quads that overlapped or left a gap would change the sum, which the centroid test alone
    // could miss.
    EXPECT_NEAR(area, 220.0f * 210.0f - 20.0f * 10.0f, 1.0f);
    // The opening has its corner at the origin instead of its centre there, so the frame runs from
    // -100 to 120 in x and to 110 in z.
    const Bounds bounds = boundsOf(*frame);
    EXPECT_NEAR(bounds.low.x, -100, 1e-4f);
    EXPECT_NEAR(bounds.high.z, 110, 1e-4f);
    EXPECT_NEAR(bounds.low.y, -1, 1e-4f);
    EXPECT_NEAR(bounds.high.y, -1, 1e-4f);
}

TEST(MeshesTest, TerrainTilesCoverTheGridAtEveryStepAndSkirtTheirInnerEdges) {
    const content::HeightGrid grid = hillyGrid();  // 7 x 5 samples, 6 x 4 cells of 1.5 m
    const float skirt = 2.0f;
    for (int step : {1, 2, 4}) {
        float area = 0;
        int hanging = 0;
        for (int firstRow = 0; firstRow < 4; firstRow += 4) {
            for (int firstColumn = 0; firstColumn < 6; firstColumn += 4) {
                content::TerrainTile part{
                    .firstColumn = firstColumn, .firstRow = firstRow, .cells = 4, .step = step};
                // Without its skirts a tile is a terrain mesh like any other (the skirts face
                // sideways, away from the up-facing normals they copy).
                content_checks::expectWellFormed(*content::makeTerrainTileMesh(grid, part));
                part.skirt = skirt;
                const auto tile = content::makeTerrainTileMesh(grid, part);
                for (size_t index = 0; index < tile->vertices.size(); ++index) {
                    const Vector3& at = tile->vertices[index];
                    const int column = static_cast<int>(std::lround(at.x / 1.5f));
                    const int row = static_cast<int>(std::lround(at.z / 1.5f));
                    const float ground = grid.height(column, row);
                    if (std::abs(at.y - ground) < 1e-5f) continue;  // a sample of the grid
                    // Otherwise it hangs under one, on the edge the two tiles share (x = 6 m).
                    ++hanging;
                    EXPECT_NEAR(at.y, ground - skirt, 1e-5f);
                    EXPECT_EQ(column, 4) << "step " << step;
                }
                // The skirt faces the neighbour, from whose side alone a gap under this tile's
                // edge shows: +x from the first tile, -x from the second.
                const float outwards = firstColumn == 0 ? 1.0f : -1.0f;
                int skirtTriangles = 0;
                for (size_t triangle = 0; triangle < tile->indices.size() / 3; ++triangle) {
                    const Vector3 front = frontOf(*tile, triangle);
                    if (front.y <= 0.1f) {
                        ++skirtTriangles;
                        EXPECT_GT(front.x * outwards, 0.99f) << "step " << step;
                        continue;
                    }
                    const Vector3& a = tile->vertices[tile->indices[triangle * 3]];
                    const Vector3& b = tile->vertices[tile->indices[triangle * 3 + 1]];
                    const Vector3& c = tile->vertices[tile->indices[triangle * 3 + 2]];
                    area += std::abs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2;
                }
                // Two triangles for each span between the edge's hanging samples.
                EXPECT_EQ(skirtTriangles, 2 * (step == 1   ? 4
                                               : step == 2 ? 2
                                                           : 1))
                    << "step " << step;
            }
        }
        EXPECT_NEAR(area, grid.sizeX() * grid.sizeZ(), 1e-3f) << "step " << step;
        // Both tiles hang a skirt from their shared edge's samples, at the step's spacing
        // (the edge's ends always).
        EXPECT_EQ(hanging, 2 * (step == 1 ? 5 : step == 2 ? 3 : 2)) << "step " << step;
    }
    // The whole grid as one tile is the terrain mesh; a tile beyond the grid is empty.
    EXPECT_EQ(content::makeTerrainTileMesh(grid, {.cells = 8})->vertices,
              content::makeTerrainMesh(grid)->vertices);
    EXPECT_TRUE(content::makeTerrainTileMesh(grid, {.firstColumn = 6})->indices.empty());
    // A tile drawn untextured, skirted or not, is the textured one without texture coordinates.
    for (const float skirted : {0.0f, skirt}) {
        const content::TerrainTile textured{.cells = 4, .skirt = skirted};
        content::TerrainTile untextured = textured;
        untextured.textured = false;
        const auto plain = content::makeTerrainTileMesh(grid, untextured);
        const auto full = content::makeTerrainTileMesh(grid, textured);
        EXPECT_TRUE(plain->uvs.empty());
        EXPECT_EQ(plain->uvs.capacity(), 0u);
        EXPECT_EQ(plain->vertices, full->vertices);
        EXPECT_EQ(plain->indices, full->indices);
        EXPECT_FALSE(plain->drawnTextured);
    }
}
