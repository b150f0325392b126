// The course ball's flight, shot by shot: each of the nine carry distances of the club panel,
// played at full power through the shot button's real power loop (held until the forward force
// has reached the distance's cap, released while the bar still fills), on a long level fairway
// (the putts on a level green). Each case prints its carry and rest distance beside its label,
// checks them against the label and against the reach table the holes are laid out with, and
// checks that the ball comes to an exact rest within a few seconds of coming down.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "content/courses/CoursePhysics.h"
#include "content/courses/ShotReach.h"
#include "gameplay/HoleFixture.h"
#include "gameplay/ShotDistances.h"
#include "platform/ui/Text.h"

namespace {

using content::SurfaceKind;
using platform::Vector3;

constexpr float kMetresPerYard = 0.9144f;
// Frames the shot button is held: the forward force reaches every cap within 40 frames (50 a
// frame from 100 on the first shot), and the bar (0.4 a second) is still filling after 100.
constexpr int kHeldFrames = 100;

struct FlightCase {
    const char* name;
    void (SelectShots::*choose)();
    const ShotDistance& distance;
};

const FlightCase kCases[] = {
    {"228", &SelectShots::YD_228, kShotDistances[0]},
    {"250", &SelectShots::YD_250, kShotDistances[1]},
    {"274", &SelectShots::YD_274, kShotDistances[2]},
    {"142", &SelectShots::YD_142, kShotDistances[3]},
    {"170", &SelectShots::YD_170, kShotDistances[4]},
    {"195", &SelectShots::YD_195, kShotDistances[5]},
    {"5_5", &SelectShots::YD_5_5, kShotDistances[6]},
    {"8_5", &SelectShots::YD_8_5, kShotDistances[7]},
    {"13", &SelectShots::YD_13, kShotDistances[8]},
};

void PrintTo(const FlightCase& shot, std::ostream* out) {
    *out << shot.name << " YD";
}

// A level stretch of one surface kind, 60 m wide and 420 m long, the tee near one end and the flag
// far beyond any shot, so the ball faces straight down it.
content::HoleLayout levelLayout(SurfaceKind kind) {
    content::HoleLayout layout;
    layout.name = "LevelFairway";
    layout.surfaces.clear();
    content::HoleTerrain terrain;
    terrain.grid = content::HeightGrid::flat(31, 211, 2.0f, 0.0f, kind);
    terrain.origin = {-30, 0, -20};
    terrain.material = content::kCourseGround;
    layout.terrain = terrain;
    layout.tee = {0, 0, 0};
    layout.flag = {0, 0, 2000};
    layout.ball = content::kCourseBall;
    return layout;
}

struct Flight {
    std::optional<float> carry;  // to where the ball first came down
    float total = 0;             // to where it rested
    float restSeconds = 0;       // from coming down (a putt: from the launch) to rest
    float speedAtRest = 0;       // when the controller re-armed
    float creepAfterRest = 0;    // how far it moved in the second after that
    std::string readout;         // beside the power bar before the launch
};

class BallFlightTest : public gameplay::testing::HoleTest,
                       public ::testing::WithParamInterface<FlightCase> {
  protected:
    Flight shoot(const FlightCase& shot) {
        engine.prefs().setInt("HelpWindow", 1);
        hole = content::buildHoleScene(
            engine, levelLayout(shot.distance.putt() ? SurfaceKind::Green : SurfaceKind::Fairway));
        openHole();
        (SelectShots::instance.get()->*shot.choose)();
        // A putter distance hides the shot controls for the putting stance first.
        seconds(shot.distance.putt() ? 5.6f : 0.1f);
        EXPECT_TRUE(press("ShotButton"));
        frames(kHeldFrames);
        EXPECT_EQ(ball().zforce, shot.distance.buildUpUpperBound);
        Flight flight;
        // What the power bar says the shot will do, as it is let go.
        if (auto* readout = engine.find("CarryText")) {
            if (auto* text = readout->getComponent<platform::Text>()) flight.readout = text->text();
        }
        release();
        frames(1);

        const Vector3 tee = hole.tee->node().position();
        const float radius = content::kCourseBall.radius;
        auto along = [&] { return Vector3::distance(tee, body().position()); };
        std::optional<int> launch;
        std::optional<int> down;
        bool airborne = false;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            engine.tick(frameLength);
            if (!launch && log.contains("shot 6")) launch = frame;
            if (!launch) continue;
            const float height = body().position().y;
            if (height > radius + 0.05f) airborne = true;
            if (airborne && !down && height < radius + 0.01f) {
                down = frame;
                flight.carry = along();
            }
            if (log.contains("Grounded")) {
                flight.total = along();
                flight.restSeconds = static_cast<float>(frame - (down ? *down : *launch)) / 60;
                flight.speedAtRest = body().velocity().length();
                const Vector3 rest = body().position();
                seconds(1);
                flight.creepAfterRest = Vector3::distance(rest, body().position());
                return flight;
            }
        }
        ADD_FAILURE() << shot.name << ": the ball never came to rest";
        return flight;
    }
};

TEST_P(BallFlightTest, FullPowerReachesTheLabelAndRests) {
    const FlightCase& shot = GetParam();
    const Flight flight = shoot(shot);
    const float label = shot.distance.labelYards * kMetresPerYard;
    std::printf(
        "%4s YD  label %6.1f m  carry %6.1f m  rest %6.1f m (%+5.1f%%)  rest after %.2f s\n",
        shot.name, label, flight.carry.value_or(0), flight.total, 100 * (flight.total / label - 1),
        flight.restSeconds);

    // The power bar told the player where the shot would end, within 5%.
    float readYards = 0;
    const int read = shot.distance.putt()
                         ? std::sscanf(flight.readout.c_str(), "roll %f yd", &readYards)
                         : std::sscanf(flight.readout.c_str(), "carry %f yd", &readYards);
    ASSERT_EQ(read, 1) << flight.readout;
    const float shown = shot.distance.putt() ? flight.total : flight.carry.value_or(0);
    EXPECT_NEAR(readYards * kMetresPerYard / shown, 1, 0.05) << flight.readout;

    // Every full shot flies, every putt slides along the ground.
    EXPECT_EQ(flight.carry.has_value(), !shot.distance.putt());
    // The label's distance, within 5%: the ball lies still where it came down, so the carry is
    // the distance at rest (a putt's is its slide).
    EXPECT_NEAR(flight.total / label, 1, 0.05) << shot.name;
    if (flight.carry) {
        EXPECT_NEAR(*flight.carry / label, 1, 0.05) << shot.name;
    }
    // The reach table the holes are laid out with.
    const content::ShotReach* reach = content::shotReach(shot.name);
    ASSERT_TRUE(reach);
    EXPECT_NEAR(flight.total, reach->total, reach->total * 0.03f) << shot.name;
    // Rest is exact and soon: the controller re-arms on a still ball that then stays put.
    EXPECT_LT(flight.restSeconds, shot.distance.putt() ? 4.0f : 1.5f) << shot.name;
    EXPECT_LT(flight.speedAtRest, 0.01f) << shot.name;
    EXPECT_LT(flight.creepAfterRest, 0.01f) << shot.name;
}

INSTANTIATE_TEST_SUITE_P(NineDistances, BallFlightTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FlightCase>& param) {
                             return std::string("YD_") + param.param.name;
                         });

}  // namespace
