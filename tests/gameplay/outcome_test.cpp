// The outcome of a hole, played through real frames: a putt into the cup and the hand-over to the
// orbit rig and the cleared window, a putt into water and the reset to the tee, a hole played out
// of shots and the continue offer's two buttons, the markers that only set a flag.
#include <algorithm>
#include <string>

#include "OutcomeFixture.h"
#include "platform/ads/AdsService.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/RigidBodyConstraints.h"
#include "support/CaseName.h"

namespace gameplay::testing {
namespace {

using platform::Vector3;

void expectAt(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(Vector3::distance(actual, expected), tolerance)
        << platform::toText(actual) << " instead of " << platform::toText(expected);
}

TEST_F(OutcomeTest, PuttIntoTheCupOpensTheClearedWindowEightSecondsLaterAndStopsTime) {
    buildHoleFrom(test_support::puttingHoleLayout());
    ASSERT_TRUE(putt());
    ASSERT_TRUE(runUntilLogged("cup", 120));
    EXPECT_TRUE(ball().isLevelclear);
    EXPECT_FALSE(shown(hole.arrow));
    // One source: the cheer replaces the drop.
    EXPECT_TRUE(traced("sound Sound cup"));
    EXPECT_TRUE(traced("sound Sound cheer"));

    seconds(7.8f);
    EXPECT_FALSE(shown(hole.interface.levelClear));
    EXPECT_EQ(timeScale(), 1.0f);
    seconds(0.3f);
    EXPECT_TRUE(shown(hole.interface.levelClear));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(traced("timescale 0"));
    // The window closed the books on the hole, and the ball lying still re-arms in every frame
    // with the arrow kept hidden.
    EXPECT_TRUE(log.contains("NextScene 0"));
    EXPECT_EQ(engine.prefs().getInt("level1score30"), 1);
    EXPECT_TRUE(log.contains("deactive"));
    EXPECT_FALSE(shown(hole.arrow));
    EXPECT_FALSE(log.contains("Failed"));
}

TEST_F(OutcomeTest, LastShotIntoTheCupClearsTheHole) {
    buildHoleFrom(test_support::puttingHoleLayout());
    openHole();
    ball().int_Shot = 1;
    ASSERT_TRUE(choosePutter());
    ASSERT_TRUE(hold("ShotButton", kPuttFrames));
    ASSERT_TRUE(runUntilLogged("cup", 180));
    EXPECT_EQ(ball().int_Shot, 0);
    seconds(8.2f);
    EXPECT_TRUE(shown(hole.interface.levelClear));
    EXPECT_FALSE(log.contains("Failed"));
    EXPECT_FALSE(ball().isvideo);
}

// Per golfer: whose clear animation plays and whose orbit rig takes over; any other index still
// moves and hides the ball, counts down to the window and turns the chase camera off.
struct GolferCase {
    int golfer;
    const char* cleared;  // trace event of the golfer's clear animation, or null
    int rig;              // the orbit rig shown, or -1
};

class CupGolferTest : public OutcomeTest, public ::testing::WithParamInterface<GolferCase> {};

TEST_P(CupGolferTest, CupMovesAndHidesTheBallAndHandsOverToTheGolfersRig) {
    const GolferCase& row = GetParam();
    buildHoleFrom(test_support::testHoleLayout(), row.golfer);
    openHole();
    const Vector3 firstGolfer = hole.firstGolfer->node().position();
    hole.ball->node().setPosition(hole.cup->node().position() + Vector3{0, 0.1f, -0.5f});
    body().setVelocity({0, 0, 3});
    ASSERT_TRUE(runUntilLogged("cup", 30));

    // To the first golfer's place whichever golfer plays, resting on the ground there.
    const float radius = test_support::testHoleLayout().ball.radius;
    expectAt(hole.ball->node().position(), firstGolfer + Vector3{0, radius, 0}, 0.1f);
    EXPECT_FALSE(ballDrawn());
    EXPECT_FALSE(chasing());
    for (const char* event : {"trigger varlo iscleared", "trigger denrik iscleared"})
        EXPECT_EQ(traced(event), row.cleared && std::string(row.cleared) == event) << event;
    ASSERT_EQ(hole.orbitRigs.size(), 2u);
    for (int rig = 0; rig < 2; ++rig) {
        const platform::SceneObject* camera = hole.orbitRigs[static_cast<size_t>(rig)];
        EXPECT_EQ(shown(camera), rig == row.rig) << "rig " << rig;
        EXPECT_EQ(circling(camera), rig == row.rig) << "rig " << rig;
    }
    seconds(8.1f);
    EXPECT_TRUE(shown(hole.interface.levelClear));
}

INSTANTIATE_TEST_SUITE_P(Golfers, CupGolferTest,
                         ::testing::Values(GolferCase{0, "trigger varlo iscleared", 0},
                                           GolferCase{1, "trigger denrik iscleared", 1},
                                           GolferCase{2, nullptr, -1}),
                         [](const auto& c) {
                             return testsupport::caseName("Golfer", c.param.golfer);
                         });

// The record's distance is the ball's own, where it dropped in, whichever golfer plays; the cup
// then rests the ball on the ground at the first golfer's place, even where that golfer's feet
// are below the ground's surface (as on a slope), and it stays there.
class CupRecordTest : public OutcomeTest, public ::testing::WithParamInterface<int> {};

TEST_P(CupRecordTest, RecordDistanceIsTheBallsOwnAndTheBallRestsOnTheGround) {
    const content::HoleLayout layout = test_support::testHoleLayout();
    buildHoleFrom(layout, GetParam());
    openHole();
    platform::Node& firstGolfer = hole.firstGolfer->node();
    firstGolfer.setPosition(firstGolfer.position() - Vector3{0, 0.4f, 0});
    const Vector3 tee = ball().initialpos->node().position();
    const Vector3 cup = hole.cup->node().position();
    hole.ball->node().setPosition(cup + Vector3{0, 0.1f, -0.5f});
    body().setVelocity({0, 0, 3});
    ASSERT_TRUE(runUntilLogged("cup", 30));
    frames(1);
    const float groundTop = layout.tee.y;
    const Vector3 putAt = hole.ball->node().position();
    EXPECT_GE(putAt.y, groundTop + layout.ball.radius - 1e-3f) << platform::toText(putAt);

    seconds(8.1f);
    ASSERT_TRUE(shown(hole.interface.levelClear));
    // Truncated to whole metres, from where the ball touched the cup's volume.
    EXPECT_NEAR(engine.prefs().getInt("level1score10", -1), Vector3::distance(cup, tee), 1.5f);
    expectAt(hole.ball->node().position(), putAt, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Golfers, CupRecordTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return "Golfer" + std::to_string(test.param);
                         });

// The cup puts the ball at the first golfer's place and it stays there: a ball that kept the speed
// it dropped in with would roll on through the countdown, here into water a metre ahead, and the
// cleared hole's record would count a water entry.
TEST_F(OutcomeTest, CupStopsTheBallWhereItPutsIt) {
    content::HoleLayout layout = test_support::testHoleLayout();
    // The ball faces the flag along +z, so the golfer stands at its offset in world axes.
    Vector3 golferSpot = layout.tee + content::golferStand(0);
    golferSpot.y = 0;
    layout.water.push_back(
        content::WaterVolume{.centre = golferSpot + Vector3{0, 0, 1.2f}, .size = {1, 1.4f}});
    buildHoleFrom(layout);
    openHole();
    const Vector3 firstGolfer = hole.firstGolfer->node().position();
    ASSERT_LT(Vector3::distance(Vector3{firstGolfer.x, 0, firstGolfer.z}, golferSpot), 0.05f);
    hole.ball->node().setPosition(hole.cup->node().position() + Vector3{0, 0.1f, -0.5f});
    body().setVelocity({0, 0, 3});
    ASSERT_TRUE(runUntilLogged("cup", 30));
    frames(1);
    const Vector3 putAt = hole.ball->node().position();
    expectAt(putAt, firstGolfer, 0.15f);

    seconds(8.1f);
    ASSERT_TRUE(shown(hole.interface.levelClear));
    EXPECT_FALSE(log.contains("WaterCollision"));
    EXPECT_EQ(ball().drowned_int, 0);
    EXPECT_EQ(engine.prefs().getInt("level1score40", -1), 0);
    expectAt(hole.ball->node().position(), putAt, 0.15f);
}

// The continue offer opens once the last ball rests; while it is open, and after its no button,
// the cup changes nothing.
class CupIgnoredTest : public OutcomeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CupIgnoredTest, CupIgnoredWhileTheContinueOfferIsOpenOrAfterItsNoButton) {
    const bool refused = GetParam();
    buildHoleFrom(test_support::testHoleLayout());
    openHole();
    ball().int_Shot = 0;
    frames(1);
    ASSERT_TRUE(ball().isvideo);
    if (refused) {
        frames(30);  // the offer slides in
        ASSERT_TRUE(tap("NoVideo"));
        ASSERT_TRUE(log.contains("LevelFailed"));
    }
    rollOver(*hole.cup);
    EXPECT_FALSE(log.contains("cup"));
    EXPECT_FALSE(ball().isLevelclear);
    EXPECT_TRUE(ballDrawn());
    EXPECT_TRUE(ball().isvideo);
    EXPECT_EQ(lineCount("Failed"), 1u) << "the offer opens once";
}

INSTANTIATE_TEST_SUITE_P(OfferOpenOrRefused, CupIgnoredTest, ::testing::Bool(), [](const auto& c) {
    return testsupport::caseName(c.param ? "OfferOpen" : "OfferRefused");
});

TEST_F(OutcomeTest, PauseDuringTheCountdownDelaysTheWindowByThePause) {
    buildHoleFrom(test_support::testHoleLayout());
    openHole();
    rollOver(*hole.cup);  // half a second
    ASSERT_TRUE(log.contains("cup"));
    seconds(2);
    ASSERT_TRUE(tap("Pause"));
    ASSERT_EQ(timeScale(), 0.0f);
    seconds(5);
    ASSERT_TRUE(tap("Continue"));
    seconds(5.3f);  // 7.8 s of play since the cup
    EXPECT_FALSE(shown(hole.interface.levelClear));
    seconds(0.4f);
    EXPECT_TRUE(shown(hole.interface.levelClear));
}

TEST_F(OutcomeTest, PuttIntoWaterSplashesAndPutsTheBallBackOnTheTeeFrozen) {
    buildHoleFrom(test_support::waterHoleLayout());
    ASSERT_TRUE(putt());
    ASSERT_TRUE(runUntilLogged("WaterCollision", 180));
    EXPECT_EQ(ball().drowned_int, 1);
    EXPECT_TRUE(ball().iswater_drowned);
    platform::SceneObject* splash = engine.find("Splash");
    ASSERT_TRUE(splash);
    expectAt(splash->node().position(), hole.ball->node().position(), 0.1f);
    EXPECT_EQ(splash->node().rotation(), platform::Quaternion::identity());
    EXPECT_EQ(ball().int_Shot, 6) << "the entry costs no shot of its own";
    // The golfer is brought away, to see the reset bring it back.
    hole.firstGolfer->node().setPosition({-20, 0, 0});

    seconds(1.05f);
    EXPECT_TRUE(traced("trigger WaterMessage iswater"));
    EXPECT_FALSE(traced("trigger WaterMessage iswaterclose"));
    EXPECT_EQ(engine.find("Splash"), nullptr) << "the splash lasts one second";
    EXPECT_TRUE(ball().iswater_drowned);

    seconds(1.0f);
    EXPECT_TRUE(traced("trigger varlo isdrowned"));
    EXPECT_TRUE(traced("trigger WaterMessage iswaterclose"));
    EXPECT_FALSE(ball().iswater_drowned);
    EXPECT_TRUE(ball().isground);
    expectAt(hole.ball->node().position(), hole.tee->node().position());
    EXPECT_EQ(body().constraints(), platform::RigidBodyConstraints::FreezeAll);
    EXPECT_EQ(body().velocity(), Vector3::zero());
    for (const platform::SceneObject* control :
         {hole.interface.clubButton, hole.interface.shotButton, hole.interface.powerBar,
          hole.arrow})
        EXPECT_TRUE(shown(control)) << control->name();
    ASSERT_TRUE(Rotateclub::instance);
    expectAt(hole.arrow->node().position(), Rotateclub::instance->arrow_initial_pos);
    expectAt(hole.firstGolfer->node().position(), ball().camerapos->position());
}

// One reset per water entry: a shot pressed as soon as the ball is back on the tee flies, and
// the same putt into the water again counts a second entry.
TEST_F(OutcomeTest, ShotPressedRightAfterTheWaterResetFlies) {
    buildHoleFrom(test_support::waterHoleLayout());
    ASSERT_TRUE(putt());
    ASSERT_TRUE(runUntilLogged("WaterCollision", 180));
    ASSERT_TRUE(runUntil([&] { return !ball().iswater_drowned; }, 180));
    const Vector3 tee = hole.tee->node().position();

    // Re-armed, the putt starts from no force: held longer, it reaches the water again.
    ASSERT_TRUE(hold("ShotButton", kPuttFrames + 4));
    seconds(1.4f);  // the launch, then 0.3 s of roll; a late reset would still be due
    EXPECT_EQ(body().constraints(), platform::RigidBodyConstraints::None);
    EXPECT_GT(Vector3::distance(hole.ball->node().position(), tee), 0.5f);
    EXPECT_EQ(ball().int_Shot, 5);

    ASSERT_TRUE(runUntil([&] { return ball().drowned_int == 2; }, 120));
    EXPECT_EQ(lineCount("WaterCollision"), 2u);
}

class WaterGolferTest : public OutcomeTest, public ::testing::WithParamInterface<int> {};

TEST_P(WaterGolferTest, WaterResetBringsBackOnlyTheChosenGolfer) {
    const int golfer = GetParam();
    buildHoleFrom(test_support::testHoleLayout(), golfer);
    openHole();
    const Vector3 away{-20, 0, 0};
    hole.firstGolfer->node().setPosition(away);
    hole.secondGolfer->node().setPosition(away);
    rollOver(*hole.water[0]);
    ASSERT_TRUE(log.contains("WaterCollision"));
    seconds(2);
    ASSERT_FALSE(ball().iswater_drowned);
    expectAt(hole.ball->node().position(), hole.tee->node().position());
    expectAt(hole.firstGolfer->node().position(),
             golfer == 0 ? ball().camerapos->position() : away);
    expectAt(hole.secondGolfer->node().position(),
             golfer == 1 ? ball().denrikpos->position() : away);
    EXPECT_EQ(traced("trigger varlo isdrowned"), golfer == 0);
    EXPECT_EQ(traced("trigger denrik isdrowned"), golfer == 1);
}

INSTANTIATE_TEST_SUITE_P(Golfers, WaterGolferTest, ::testing::Values(0, 1, 2),
                         [](const auto& c) { return testsupport::caseName("Golfer", c.param); });

// A "camrot" marker only sets its flag; a volume of any other tag changes nothing.
struct MarkerCase {
    const char* tag;
    bool camrot;
};

class MarkerTest : public OutcomeTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, MarkerVolumesOnlySetTheirFlag) {
    buildHoleFrom(test_support::testHoleLayout());
    openHole();
    rollOver(placeVolume(GetParam().tag));
    EXPECT_EQ(ball().iscamrot, GetParam().camrot);
    EXPECT_FALSE(log.contains("cup"));
    EXPECT_FALSE(log.contains("WaterCollision"));
    EXPECT_FALSE(ball().isLevelclear);
    EXPECT_TRUE(ballDrawn());
}

INSTANTIATE_TEST_SUITE_P(Tags, MarkerTest,
                         ::testing::Values(MarkerCase{"camrot", true}, MarkerCase{"flag", false}),
                         [](const auto& c) { return testsupport::caseName(c.param.tag); });

// Seven shots that rest short of the flag: the offer opens once the last ball rests, its no button
// fails the hole, and five seconds later time stops with the main camera circling the golfer.
TEST_F(OutcomeTest, HolePlayedOutOfShotsIsFailedByTheNoButton) {
    buildHoleFrom(test_support::testHoleLayout());
    openHole();
    for (int shot = 1; shot <= 7; ++shot) {
        const size_t rests = lineCount("Grounded");
        ASSERT_TRUE(tap("ShotButton")) << "shot " << shot;
        ASSERT_TRUE(runUntil([&] { return lineCount("Grounded") > rests; })) << "shot " << shot;
        EXPECT_EQ(log.contains("Failed"), shot == 7) << "shot " << shot;
    }
    EXPECT_EQ(ball().int_Shot, 0);
    EXPECT_TRUE(ball().isvideo);
    EXPECT_TRUE(traced("trigger ContinueOffer isvideo"));

    frames(30);
    ASSERT_TRUE(tap("NoVideo"));
    EXPECT_TRUE(traced("trigger ContinueOffer isvideoclose"));
    EXPECT_TRUE(log.contains("LevelFailed"));
    EXPECT_TRUE(traced("trigger FailedPanel isfailed"));
    EXPECT_TRUE(traced("trigger varlo isfailed"));
    seconds(4.9f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(chasing());
    seconds(0.2f);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(circling(hole.camera));
    EXPECT_FALSE(chasing());
    EXPECT_EQ(lineCount("Failed"), 1u) << "the offer does not open again";
}

// The yes button grants two shots before and whatever the advert does; a ready rewarded video is
// shown.
enum class Adverts { NoFacade, NoneReady, VideoReady };

class YesVideoTest : public OutcomeTest, public ::testing::WithParamInterface<Adverts> {};

TEST_P(YesVideoTest, YesGrantsTwoShotsWhereTheBallLies) {
    const Adverts adverts = GetParam();
    if (adverts != Adverts::NoFacade) {
        engine.addService<platform::AdsService>(
            adverts == Adverts::VideoReady ? platform::AdFill::Test : platform::AdFill::None);
        engine.build([&] { engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>(); });
    }
    buildHoleFrom(test_support::testHoleLayout());
    openHole();  // the adverts load meanwhile
    ball().int_Shot = 1;
    ASSERT_TRUE(tap("ShotButton"));
    ASSERT_TRUE(runUntilLogged("Failed"));
    const Vector3 rest = hole.ball->node().position();
    frames(30);
    ASSERT_TRUE(tap("YesVideo"));

    EXPECT_EQ(ball().int_Shot, 2);
    EXPECT_EQ(hole.interface.shots->text(), "2");
    EXPECT_FALSE(ball().isvideo);
    EXPECT_TRUE(traced("trigger ContinueOffer isvideoclose"));
    const bool advertShown = std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e.starts_with("ad shown");
    });
    EXPECT_EQ(advertShown, adverts == Adverts::VideoReady);
    expectAt(hole.ball->node().position(), rest, 0.01f);
    frames(10);
    EXPECT_EQ(lineCount("Failed"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Adverts, YesVideoTest,
                         ::testing::Values(Adverts::NoFacade, Adverts::NoneReady,
                                           Adverts::VideoReady),
                         [](const auto& c) {
                             return testsupport::caseName(c.param == Adverts::NoFacade ? "NoFacade"
                                                          : c.param == Adverts::NoneReady
                                                              ? "NoneReady"
                                                              : "VideoReady");
                         });

}  // namespace
}  // namespace gameplay::testing
