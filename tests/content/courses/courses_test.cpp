// The two courses, hole by hole: each template builds a hole with one cup and a tee on its
// terrain; water volumes enclose the land on every side and fill every hollow that shows water,
// while no dry ground lies inside one; a ball dropped beyond any edge falls into the water and is
// put back on the tee; a ball coming down on fairway, rough or green rests within seconds; and the
// holes have the table's pars and lengths that suit them. A ball lying on a slope stays put (and
// keeps the line it faces) when the next shot wakes it. Putts over every green run along the
// ground and stop on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/courses/CoursePhysics.h"
#include "content/courses/Courses.h"
#include "content/stress/GreenPutts.h"
#include "gameplay/HoleFixture.h"
#include "gameplay/ShotDistances.h"
#include "platform/physics/Collider.h"

namespace {

using content::SurfaceKind;
using platform::Vector3;

// Ground samples between the spots of the putts over each green.
constexpr int kPuttSpacing = 5;

struct HoleCase {
    int course;
    int hole;  // 0 to 9
};

std::vector<HoleCase> everyHole() {
    std::vector<HoleCase> cases;
    for (int course : {1, 2}) {
        for (int hole = 0; hole < content::kCourseHoleCount; ++hole)
            cases.push_back({course, hole});
    }
    return cases;
}

void PrintTo(const HoleCase& hole, std::ostream* out) {
    *out << "course " << hole.course << " hole " << hole.hole + 1;
}

class CourseHoleTest : public gameplay::testing::HoleTest,
                       public ::testing::WithParamInterface<HoleCase> {
  protected:
    CourseHoleTest()
        : designed(content::designCourseHole(GetParam().course, GetParam().hole)),
          terrain(*designed.layout.terrain) {}

    // Builds the hole from the course's template, as the course scene does.
    void buildFromTemplate() {
        engine.prefs().setInt("HelpWindow", 1);
        const auto templates = content::courseHoleTemplates(GetParam().course);
        ASSERT_EQ(templates.size(), static_cast<size_t>(content::kCourseHoleCount));
        ASSERT_TRUE(engine.instantiate(templates[static_cast<size_t>(GetParam().hole)]));
        hole.ball = engine.find("Golfball");
        hole.tee = engine.find("initialpos");
        hole.controller = BallControl::instance;
        ASSERT_TRUE(hole.ball && hole.tee && hole.controller);
        frames(1);
    }

    // The highest top of the built water volumes over (x, z) of the ground plan, if any is; a
    // centimetre's round-off where two volumes meet is no gap for a ball 20 cm across.
    std::optional<float> waterTopOver(float x, float z) const {
        constexpr float kSeam = 0.01f;
        std::optional<float> top;
        for (const platform::Bounds& volume : waterVolumes) {
            const Vector3 low = volume.min();
            const Vector3 high = volume.max();
            if (x >= low.x - kSeam && x <= high.x + kSeam && z >= low.z - kSeam &&
                z <= high.z + kSeam)
                top = std::max(top.value_or(high.y), high.y);
        }
        return top;
    }
    void readWaterVolumes() {
        waterVolumes.clear();
        for (platform::SceneObject* water : engine.findAllWithTag("water")) {
            for (platform::Collider* volume : water->getComponents<platform::Collider>()) {
                EXPECT_TRUE(volume->isTrigger());
                waterVolumes.push_back(volume->bounds());
            }
        }
    }

    // Grid samples of a kind, every `stride` samples along each axis, as world points.
    std::vector<Vector3> samplesOf(SurfaceKind kind, int stride) const {
        std::vector<Vector3> points;
        const content::HeightGrid& grid = terrain.grid;
        for (int row = 0; row < grid.depth; row += stride) {
            for (int column = 0; column < grid.width; column += stride) {
                if (grid.surface(column, row) != kind) continue;
                points.push_back(terrain.origin +
                                 Vector3{static_cast<float>(column) * grid.cellSize,
                                         grid.height(column, row),
                                         static_cast<float>(row) * grid.cellSize});
            }
        }
        return points;
    }

    // Seconds from the ball's first touch of the ground until it sleeps, after it is put
    // `drop` metres over the point moving at `velocity`; negative if it never rests.
    float restAfterLanding(const Vector3& point, float drop, const Vector3& velocity) {
        const float radius = content::kCourseBall.radius;
        body().setConstraints(platform::RigidBodyConstraints::None);
        hole.ball->node().setPosition(point + Vector3{0, radius + drop, 0});
        body().setVelocity(velocity);
        std::optional<int> landed;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            engine.tick(frameLength);
            const Vector3 at = body().position();
            if (!landed && at.y - terrain.heightAt(at.x, at.z) < radius + 0.05f) landed = frame;
            if (landed && body().isSleeping() && body().angularVelocity().x == 0)
                return static_cast<float>(frame - *landed) / 60;
        }
        return -1;
    }

  public:
    // The checks, each run on the one build of the hole (see the test below); each leaves the
    // ball where it likes, and the next puts it where it needs it.
    void templateBuildsTheHoleOnItsTerrain();
    void waterLiesBeyondEveryEdgeAndUnderEveryWaterSurface();
    void ballRestsSoonOnFairwayRoughAndGreen();
    void ballLyingOnASlopeStaysPutWhenWokenForTheNextShot();
    void everyGreenHoldsABallThatStopsOnIt();
    // Enters the water.
    void ballDroppedBeyondAnEdgeComesBackToTheTee();
    // Switches the ball controller off: last.
    void puttsRunAlongTheGreenAndStopOnIt();

  protected:
    content::DesignedHole designed;
    const content::HoleTerrain& terrain;
    std::vector<platform::Bounds> waterVolumes;
};

void CourseHoleTest::templateBuildsTheHoleOnItsTerrain() {
    EXPECT_EQ(engine.findAllWithTag("cup").size(), 1u);
    const Vector3 teeAbove = designed.layout.tee + Vector3{0, content::kCourseBall.radius, 0};
    EXPECT_EQ(hole.tee->node().position(), teeAbove);
    ASSERT_TRUE(engine.find("Terrain"));
    EXPECT_TRUE(engine.find("Terrain")->getComponent<platform::Collider>());
    EXPECT_EQ(engine.findAllWithTag("water").size(), designed.layout.water.size());
    EXPECT_FALSE(engine.findAllWithTag("camrot").empty());
    // The tee and the cup lie on the ground, on their own grass.
    for (const Vector3& point : {designed.layout.tee, designed.layout.flag})
        EXPECT_NEAR(point.y, terrain.heightAt(point.x, point.z), 0.01f);
    EXPECT_EQ(terrain.surfaceAt(designed.layout.tee.x, designed.layout.tee.z), SurfaceKind::Tee);
    EXPECT_EQ(terrain.surfaceAt(designed.layout.flag.x, designed.layout.flag.z),
              SurfaceKind::Green);
}

void CourseHoleTest::waterLiesBeyondEveryEdgeAndUnderEveryWaterSurface() {
    readWaterVolumes();
    const content::PlanBox& land = designed.land;
    // A ring just beyond the land and one far out: water all round.
    for (float out : {0.5f, 3.0f, 150.0f}) {
        const content::PlanBox ring = land.grown(out);
        for (float t = 0; t <= 1.0f; t += 0.01f) {
            const float x = ring.minimumX + t * ring.sizeX();
            const float z = ring.minimumZ + t * ring.sizeZ();
            for (const auto& [px, pz] :
                 {std::pair{x, ring.minimumZ}, std::pair{x, ring.maximumZ},
                  std::pair{ring.minimumX, z}, std::pair{ring.maximumX, z}}) {
                EXPECT_TRUE(waterTopOver(px, pz)) << "no water at " << px << ", " << pz;
            }
        }
    }
    // Ground under the water's level is under a water volume's top; dry ground is under none.
    const content::HeightGrid& grid = terrain.grid;
    for (int row = 0; row < grid.depth; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const float x = terrain.origin.x + static_cast<float>(column) * grid.cellSize;
            const float z = terrain.origin.z + static_cast<float>(row) * grid.cellSize;
            const float ground = grid.height(column, row);
            const float top = waterTopOver(x, z).value_or(-1e9f);
            bool underWater = ground < *terrain.waterLevel;
            for (const content::WaterSheet& pond : designed.ponds)
                underWater = underWater || (pond.box.contains(x, z) && ground < pond.level);
            if (underWater) {
                EXPECT_GT(top, ground) << "water without a volume at " << x << ", " << z;
            } else {
                EXPECT_LE(top, ground) << "dry ground in a volume at " << x << ", " << z;
            }
        }
    }
}

void CourseHoleTest::ballDroppedBeyondAnEdgeComesBackToTheTee() {
    readWaterVolumes();
    const content::PlanBox& land = designed.land;
    const float level = *terrain.waterLevel;
    // Beyond the middle of each side, moved along it until one volume alone holds the ball: a
    // ball that comes down across the seam of two volumes enters both.
    const auto clearOfSeams = [&](Vector3 point, Vector3 along) {
        for (int step = 0; step < 100; ++step, point += along) {
            int holding = 0;
            for (const platform::Bounds& volume : waterVolumes) {
                const Vector3 low = volume.min() - Vector3{0.5f, 0, 0.5f};
                const Vector3 high = volume.max() + Vector3{0.5f, 0, 0.5f};
                if (point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z)
                    ++holding;
            }
            if (holding == 1) return point;
        }
        ADD_FAILURE() << "no water clear of seams near " << point.x << ", " << point.z;
        return point;
    };
    const float midX = (land.minimumX + land.maximumX) / 2;
    const float midZ = (land.minimumZ + land.maximumZ) / 2;
    // Counted from what the hole held before (a ball dropped by an earlier check may have found
    // water too).
    const int before = ball().drowned_int;
    const size_t logged = lineCount("WaterCollision");
    int entries = 0;
    for (const Vector3& point : {clearOfSeams({land.minimumX - 10, level, midZ}, {0, 0, 1}),
                                 clearOfSeams({land.maximumX + 10, level, midZ}, {0, 0, 1}),
                                 clearOfSeams({midX, level, land.minimumZ - 10}, {1, 0, 0}),
                                 clearOfSeams({midX, level, land.maximumZ + 10}, {1, 0, 0})}) {
        body().setConstraints(platform::RigidBodyConstraints::None);
        hole.ball->node().setPosition(point + Vector3{0, 8, 0});
        body().setVelocity(Vector3::zero());
        ++entries;
        for (int frame = 0;
             frame < 180 && lineCount("WaterCollision") < logged + static_cast<size_t>(entries);
             ++frame)
            engine.tick(frameLength);
        ASSERT_EQ(lineCount("WaterCollision"), logged + static_cast<size_t>(entries))
            << point.x << ", " << point.z;
        // The last of the water resets is over about four seconds after the entry.
        seconds(4.5f);
        EXPECT_EQ(ball().drowned_int, before + entries);
        EXPECT_LT(Vector3::distance(body().position(), hole.tee->node().position()), 0.01f);
    }
}

void CourseHoleTest::ballRestsSoonOnFairwayRoughAndGreen() {
    for (SurfaceKind kind : {SurfaceKind::Fairway, SurfaceKind::Rough, SurfaceKind::Green}) {
        const std::vector<Vector3> points = samplesOf(kind, 4);
        const bool mown =
            !content::courseHolePlan(GetParam().course, GetParam().hole).fairway.empty();
        if (kind != SurfaceKind::Fairway || mown) {
            ASSERT_FALSE(points.empty()) << static_cast<int>(kind);
        }
        // Three places spread over the kind's ground, each hit by a falling, travelling ball.
        for (size_t pick = 1; pick <= 3 && !points.empty(); ++pick) {
            const Vector3& point = points[points.size() * pick / 4];
            const float seconds = restAfterLanding(point, 12, {6, -10, 6});
            EXPECT_GE(seconds, 0) << static_cast<int>(kind) << " at " << point.x << ", " << point.z;
            EXPECT_LT(seconds, 3.0f)
                << static_cast<int>(kind) << " at " << point.x << ", " << point.z;
        }
    }
}

void CourseHoleTest::everyGreenHoldsABallThatStopsOnIt() {
    // Every fourth metre of the green, the cup's surround included: a ball set down there at rest
    // (as a putt that has just stopped) lies still, and is still on the green a few seconds on.
    const std::vector<Vector3> points = samplesOf(SurfaceKind::Green, 2);
    ASSERT_GT(points.size(), 20u);
    for (const Vector3& point : points) {
        ASSERT_GE(restAfterLanding(point, 0.01f, Vector3::zero()), 0)
            << "at " << point.x << ", " << point.z;
        seconds(2);
        const Vector3 rest = body().position();
        EXPECT_LT(std::hypot(rest.x - point.x, rest.z - point.z), 0.3f)
            << "set down at " << point.x << ", " << point.z << ", lay at " << rest.x << ", "
            << rest.z;
        EXPECT_EQ(terrain.surfaceAt(rest.x, rest.z), SurfaceKind::Green);
    }
}

void CourseHoleTest::ballLyingOnASlopeStaysPutWhenWokenForTheNextShot() {
    // The steepest mown or rough ground a ball can lie on.
    const content::HeightGrid& grid = terrain.grid;
    Vector3 steepest;
    float steepestSlope = -1;
    for (int row = 1; row + 1 < grid.depth; row += 2) {
        for (int column = 1; column + 1 < grid.width; column += 2) {
            const SurfaceKind kind = grid.surface(column, row);
            if (kind != SurfaceKind::Rough && kind != SurfaceKind::Fairway) continue;
            const float slope =
                std::hypot(grid.height(column + 1, row) - grid.height(column - 1, row),
                           grid.height(column, row + 1) - grid.height(column, row - 1)) /
                (2 * grid.cellSize);
            if (slope > steepestSlope && slope < 0.6f) {
                steepestSlope = slope;
                steepest = terrain.origin + Vector3{static_cast<float>(column) * grid.cellSize,
                                                    grid.height(column, row),
                                                    static_cast<float>(row) * grid.cellSize};
            }
        }
    }
    ASSERT_GT(steepestSlope, 0);
    ASSERT_GE(restAfterLanding(steepest, 2, Vector3::zero()), 0);
    // What the re-arm and the press do to a resting ball: turn it to the flag, free it.
    hole.ball->node().setRotation(
        platform::Quaternion::lookRotation(designed.layout.flag - body().position()));
    const platform::Quaternion facing = hole.ball->node().rotation();
    const Vector3 lying = body().position();
    body().setConstraints(platform::RigidBodyConstraints::None);
    seconds(1.2f);
    // The turn wakes the ball for one physics step before the grass holds it again: on the
    // steepest bank it sinks a few millimetres and turns by under a degree, where a ball let roll
    // would move some centimetres and turn its line by tens of degrees.
    EXPECT_LT(Vector3::distance(body().position(), lying), 0.005f) << "slope " << steepestSlope;
    EXPECT_LT(platform::Quaternion::angle(hole.ball->node().rotation(), facing), 2.0f);
}

void CourseHoleTest::puttsRunAlongTheGreenAndStopOnIt() {
    // A coarse grid over the green, the shortest and the longest putt, towards the flag and away
    // (tools/green_putts plays every sample at every putter distance): each leaves the ground no
    // steeper than the aim and the slope give, and the short one towards the flag stops on the
    // green.
    content::GreenPuttSettings settings;
    settings.spacing = kPuttSpacing;
    settings.forces = {kShotDistances[6].buildUpUpperBound, kShotDistances[8].buildUpUpperBound};
    const std::vector<content::GreenPutt> putts =
        content::puttAcrossGreen(engine, designed, settings);
    ASSERT_GE(putts.size(), 8u);
    for (const content::GreenPutt& putt : putts)
        EXPECT_EQ(content::faultOf(putt), content::PuttFault::None) << content::describe(putt);
}

// Each hole is built once (the build is most of the time a hole takes) and every check runs on
// it; a check that stops early stops only itself.
TEST_P(CourseHoleTest, BuildsAHolePlayableFromTeeToCupWithWaterAllRound) {
    ASSERT_NO_FATAL_FAILURE(buildFromTemplate());
    const std::pair<const char*, void (CourseHoleTest::*)()> checks[] = {
        {"the template builds the hole on its terrain",
         &CourseHoleTest::templateBuildsTheHoleOnItsTerrain},
        {"water lies beyond every edge and under every water surface",
         &CourseHoleTest::waterLiesBeyondEveryEdgeAndUnderEveryWaterSurface},
        {"a ball rests soon on fairway, rough and green",
         &CourseHoleTest::ballRestsSoonOnFairwayRoughAndGreen},
        {"a ball lying on a slope stays put when woken for the next shot",
         &CourseHoleTest::ballLyingOnASlopeStaysPutWhenWokenForTheNextShot},
        {"a ball dropped beyond an edge comes back to the tee",
         &CourseHoleTest::ballDroppedBeyondAnEdgeComesBackToTheTee},
        {"every green holds a ball that stops on it",
         &CourseHoleTest::everyGreenHoldsABallThatStopsOnIt},
        {"putts run along the green and stop on it",
         &CourseHoleTest::puttsRunAlongTheGreenAndStopOnIt},
    };
    for (const auto& [name, check] : checks) {
        SCOPED_TRACE(name);
        (this->*check)();
        // Whatever water a check found is reset before the next one moves the ball.
        if (ball().iswater_drowned) seconds(4.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothCourses, CourseHoleTest, ::testing::ValuesIn(everyHole()),
                         [](const ::testing::TestParamInfo<HoleCase>& param) {
                             return "Course" + std::to_string(param.param.course) + "Hole" +
                                    std::to_string(param.param.hole + 1);
                         });

TEST(Courses, HolesHaveTheTableParsAndLengthsToSuitThem) {
    for (const HoleCase& hole : everyHole()) {
        const content::HolePlan& plan = content::courseHolePlan(hole.course, hole.hole);
        EXPECT_EQ(plan.par, content::kCoursePars[static_cast<size_t>(hole.hole)]);
        const content::DesignedHole designed = content::designCourseHole(hole.course, hole.hole);
        const Vector3 line = designed.layout.flag - designed.layout.tee;
        const float length = std::hypot(line.x, line.z);
        // Par 2: one short shot and a putt; par 3: one full shot; par 4: a wood and an iron.
        const float shortest = plan.par == 2 ? 50 : plan.par == 3 ? 125 : 275;
        const float longest = plan.par == 2 ? 110 : plan.par == 3 ? 210 : 380;
        EXPECT_GE(length, shortest) << hole.course << "/" << hole.hole + 1;
        EXPECT_LE(length, longest) << hole.course << "/" << hole.hole + 1;
    }
}

TEST(Courses, EveryHoleAndBothCoursesLookDifferent) {
    std::set<std::pair<int, int>> shapes;
    for (const HoleCase& hole : everyHole()) {
        const content::DesignedHole designed = content::designCourseHole(hole.course, hole.hole);
        const Vector3 line = designed.layout.flag - designed.layout.tee;
        shapes.insert(
            {static_cast<int>(std::lround(std::hypot(line.x, line.z))),
             static_cast<int>(designed.layout.water.size() * 100 + designed.props.size())});
    }
    EXPECT_EQ(shapes.size(), everyHole().size());
    const content::CourseStyle& coast = content::courseStyle(1);
    const content::CourseStyle& hills = content::courseStyle(2);
    EXPECT_EQ(coast.name, "Pebble Beach");
    EXPECT_EQ(hills.name, "High Meadows");
    EXPECT_NE(coast.sandyShore, hills.sandyShore);
    EXPECT_NE(coast.tree, hills.tree);
    EXPECT_GT(hills.landHeight, coast.landHeight);
}

TEST(Courses, TemplatesAreNamedAfterCourseAndHole) {
    for (int course : {1, 2}) {
        const auto templates = content::courseHoleTemplates(course);
        ASSERT_EQ(templates.size(), static_cast<size_t>(content::kCourseHoleCount));
        for (size_t hole = 0; hole < templates.size(); ++hole)
            EXPECT_EQ(templates[hole].name,
                      "Course" + std::to_string(course) + "Hole" + std::to_string(hole + 1));
    }
}

}  // namespace
