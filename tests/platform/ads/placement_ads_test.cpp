// The second simulated network: placements load by themselves after initialisation, readiness
// by name and by default, and the show result (finished, skipped, failed) delivered once at the
// start of the frame after the advert leaves the screen.
#include <gtest/gtest.h>

#include <optional>

#include "AdsTestFixture.h"

namespace platform::testing {
namespace {

TEST_F(AdsTest, PlacementsBecomeReadyOnlyAfterInitialisationAndTheDelay) {
    struct Case {
        const char* name;
        AdsSettings settings;
        bool testMode;
        bool defaultReady;
        bool rewardedReady;
    };
    // The cases separate the conditions for readiness: fill, test mode and inventory. In the last
    // one only "rewardedVideo" is empty, so the default placement still becomes ready.
    const std::vector<Case> cases = {
        {"test fill", settingsWith(AdFill::Test), true, true, true},
        {"never fill", settingsWith(AdFill::None), true, false, false},
        {"no server outside test mode", settingsWith(AdFill::Test), false, false, false},
        {"one empty placement", settingsWith(AdFill::Test, {"rewardedVideo"}), true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine(test.settings);
        // The network belongs to the engine's ads service, so the reference is taken again after
        // each startEngine.
        PlacementAds& network = ads().placementAds();
        // A full load delay passes before initialize. Had loading begun with the engine, a
        // placement would be ready by now.
        frames(kFramesToLoad);
        EXPECT_FALSE(network.isReady()) << "nothing loads before initialisation";
        network.initialize("1234567", test.testMode);
        frames(kFramesToLoad - 1);
        EXPECT_FALSE(network.isReady());
        EXPECT_FALSE(network.isReady("rewardedVideo"));
        frames(1);
        EXPECT_EQ(network.isReady(), test.defaultReady);
        EXPECT_EQ(network.isReady("rewardedVideo"), test.rewardedReady);
        // An unknown name is answered with false, just like a placement that has not loaded.
        EXPECT_FALSE(network.isReady("unknownPlacement"));
    }
}

TEST_F(AdsTest, ShowReportsItsResultOnceAndTheShownPlacementLoadsAgain) {
    enum class Ending { Close, Skip, None };
    struct Case {
        const char* name;
        bool waitForLoad;
        bool screenTaken;
        Ending ending;
        ShowResult expected;
    };
    // The two failures have different causes: the third case shows before the load has finished,
    // the fourth while the screen is taken. None means that no showing of the placement began, so
    // there is nothing to end.
    const std::vector<Case> cases = {
        {"closed", true, false, Ending::Close, ShowResult::Finished},
        {"skipped", true, false, Ending::Skip, ShowResult::Skipped},
        {"not ready", false, false, Ending::None, ShowResult::Failed},
        {"another advert on screen", true, true, Ending::None, ShowResult::Failed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine();
        PlacementAds& network = ads().placementAds();
        network.initialize("1234567", true);
        if (test.waitForLoad) frames(kFramesToLoad);
        // This occupies the screen directly, without callbacks, so any result recorded below can
        // come only from the placement.
        if (test.screenTaken) ads().screen().present({"other", false, nullptr, nullptr});

        std::vector<ShowResult> results;
        // The callback holds results by reference and runs in a later frame, so the vector has to
        // outlive the frames below. Calling record checks the thread and the part of the frame.
        network.show("rewardedVideo", {.resultCallback = [&](ShowResult result) {
                         recorder().record("result");
                         results.push_back(result);
                     }});
        if (test.ending == Ending::Close) ads().screen().close();
        if (test.ending == Ending::Skip) ads().screen().skip();
        // Failures wait as well: even a show refused at once does not call back from inside show.
        EXPECT_TRUE(results.empty()) << "results wait for the start of a frame";
        frames(1);
        EXPECT_EQ(results, std::vector<ShowResult>{test.expected});
        if (test.ending != Ending::None) {
            EXPECT_FALSE(network.isReady("rewardedVideo"));
            frames(kFramesToLoad);
            EXPECT_TRUE(network.isReady("rewardedVideo")) << "loaded again after its showing";
        }
        // In the "not ready" case the first load completes during these frames. It must not revive
        // the failed show or report a second result.
        frames(kFramesToLoad);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(AdsTest, DefaultPlacementShowAndTrace) {
    startEngine();
    PlacementAds& network = ads().placementAds();
    network.initialize("1234567", true);
    network.initialize("7654321", true);  // a second initialisation changes nothing
    frames(kFramesToLoad);
    std::optional<ShowResult> result;
    network.show({.resultCallback = [&](ShowResult shown) { result = shown; }});
    // Showing without a name uses up the default placement only; the other one stays loaded.
    EXPECT_TRUE(network.isReady("rewardedVideo"));
    EXPECT_FALSE(network.isReady());
    ads().screen().close();
    frames(1);
    EXPECT_EQ(result, ShowResult::Finished);
    EXPECT_EQ(network.gameId(), "1234567");
    // One "initialized" line with the first game identifier shows that the second call was
    // ignored. The list ends with a new request for "video" and no "loaded", because only one of
    // the four frames a load takes has run since the close.
    EXPECT_EQ(adTrace(), (std::vector<std::string>{
                             "ad initialized placement-ads 1234567",
                             "ad requested placement video",
                             "ad requested placement rewardedVideo",
                             "ad loaded placement video",
                             "ad loaded placement rewardedVideo",
                             "ad shown placement video",
                             "ad closed placement video",
                             "ad requested placement video",
                         }));
}

}  // namespace
}  // namespace platform::testing
