// The first simulated network: interstitials and the shared rewarded video load after the delay
// on the network's clock (or fail), their events arrive on the main thread at the start of a
// frame, and showing, closing, skipping and following an advert raise the events in order.
#include <gtest/gtest.h>

#include "AdsTestFixture.h"

namespace platform::testing {
namespace {

// The part after the prefix is arbitrary digits; the tests rely only on the prefix being there.
const std::string kUnit = std::string(MobileAds::kAdUnitPrefix) + "1234567890123456/1234567890";

AdRequest testRequest() {
    // The simulator device is added so that the first test can read it back from the advert's last
    // request as "SIMULATOR".
    return AdRequest::Builder().addTestDevice(AdRequest::kTestDeviceSimulator).build();
}

TEST_F(AdsTest, InterstitialLoadsOrFailsOnlyAfterTheDelay) {
    struct Case {
        const char* name;
        AdFill fill;
        std::vector<std::string> emptyInventory;
        std::string adUnitId;
        std::string expected;
    };
    // Each failure differs from the first case in one input: the fill, the empty inventory or the
    // identifier. Even the foreign identifier is refused by an event after the delay, not by the
    // loadAd call.
    const std::vector<Case> cases = {
        {"test fill", AdFill::Test, {}, kUnit, "loaded"},
        {"never fill", AdFill::None, {}, kUnit, "failed: No fill"},
        {"empty ad unit", AdFill::Test, {kUnit}, kUnit, "failed: No fill"},
        {"foreign identifier",
         AdFill::Test,
         {},
         "other-123/456",
         "failed: Invalid ad unit identifier: other-123/456"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine(settingsWith(test.fill, test.emptyInventory));
        auto interstitial = ads().mobileAds().createInterstitial(test.adUnitId);
        recorder().watch(*interstitial);
        interstitial->loadAd(testRequest());
        // Three frames make 0.75 s, still short of the one-second delay, so neither a success nor
        // a failure may have arrived.
        frames(kFramesToLoad - 1);
        EXPECT_TRUE(recorder().events.empty());
        EXPECT_FALSE(interstitial->isLoaded());
        frames(1);
        EXPECT_EQ(recorder().events, std::vector<std::string>{test.expected});
        EXPECT_EQ(interstitial->isLoaded(), test.expected == "loaded");
        // Twenty frames are 5 s, five more load delays, enough for a repeated answer to show up.
        frames(20);
        EXPECT_EQ(recorder().events.size(), 1u) << "a load is answered once";
        EXPECT_EQ(interstitial->lastRequest().testDevices(), std::vector<std::string>{"SIMULATOR"});
    }
}

TEST_F(AdsTest, DroppedAdvertsAndOvertakenLoadsRaiseNothing) {
    startEngine();
    auto kept = ads().mobileAds().createInterstitial(kUnit);
    auto dropped = ads().mobileAds().createInterstitial(kUnit);
    recorder().watch(*kept);
    recorder().watch(*dropped);
    dropped->loadAd(testRequest());
    // The advert goes away while its load is pending. The answer that falls due later must find
    // nothing to call, and its handlers must stay silent.
    dropped.reset();
    kept->loadAd(testRequest());
    frames(2);
    kept->loadAd(testRequest());  // the second load overtakes the first
    // The first load was due at 1.0 s and the second, requested at 0.5 s, is due at 1.5 s. These
    // three frames reach 1.25 s, so the overtaken answer has come due and must have been
    // discarded; the next frame reaches 1.5 s and brings the only "loaded".
    frames(kFramesToLoad - 1);
    EXPECT_TRUE(recorder().events.empty());
    frames(1);
    EXPECT_EQ(recorder().events, std::vector<std::string>{"loaded"});
}

TEST_F(AdsTest, InterstitialShowsOnceAndReportsOpeningLeavingAndClosing) {
    startEngine();
    auto interstitial = ads().mobileAds().createInterstitial(kUnit);
    recorder().watch(*interstitial);
    interstitial->show();  // not loaded yet: nothing
    EXPECT_FALSE(ads().screen().showing());
    interstitial->loadAd(testRequest());
    frames(kFramesToLoad);

    interstitial->show();
    EXPECT_TRUE(ads().screen().showing());
    EXPECT_FALSE(interstitial->isLoaded()) << "an interstitial serves one showing";
    ads().screen().skip();  // interstitials only close
    ads().screen().visitAdvertiser();
    EXPECT_TRUE(ads().screen().showing());
    // This frame delivers "opening" and "left" before the close, so that the next check can single
    // out "closed" as still waiting.
    frames(1);
    ads().screen().close();
    // The screen is free as soon as close returns, but the event follows at the next frame. Code
    // that waits for "closed" therefore runs after the advert has gone.
    EXPECT_FALSE(ads().screen().showing());
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"loaded", "opening", "left"}));
    frames(1);
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
    // The early show and the refused skip leave no line, so the trace holds only what really
    // happened to the advert.
    EXPECT_EQ(adTrace(),
              (std::vector<std::string>{"ad requested interstitial", "ad loaded interstitial",
                                        "ad shown interstitial", "ad left interstitial",
                                        "ad closed interstitial"}));
}

TEST_F(AdsTest, RewardedVideoRewardsOnlyAWatchedVideo) {
    struct Case {
        const char* name;
        bool skip;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"closed after the end",
         false,
         {"loaded", "opening", "started", "completed", "rewarded 10 coins", "closed"}},
        {"skipped", true, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine();
        auto video = ads().mobileAds().rewardedVideo();
        EXPECT_EQ(video, ads().mobileAds().rewardedVideo()) << "one shared object";
        recorder().watch(*video);
        video->loadAd(testRequest(), kUnit);
        frames(kFramesToLoad);
        video->show();
        // Only 0.25 s pass between show and the ending. Whether the video counts as watched
        // depends on close or skip being called, not on time played.
        frames(1);
        if (test.skip) {
            ads().screen().skip();
        } else {
            ads().screen().close();
        }
        frames(1);
        EXPECT_EQ(recorder().events, test.expected);
        // Both endings use up the loaded video, so another showing needs another load.
        EXPECT_FALSE(video->isLoaded());
    }
}

TEST_F(AdsTest, OneAdvertOnScreenAtATime) {
    startEngine();
    auto interstitial = ads().mobileAds().createInterstitial(kUnit);
    auto video = ads().mobileAds().rewardedVideo();
    interstitial->loadAd(testRequest());
    video->loadAd(testRequest(), kUnit);
    frames(kFramesToLoad);
    interstitial->show();
    video->show();
    EXPECT_TRUE(video->isLoaded()) << "a show refused while another advert is up keeps it";
    // No frame is needed between closing one advert and showing the next, because the screen is
    // released within the call.
    ads().screen().close();
    video->show();
    EXPECT_FALSE(video->isLoaded());
    // Being skippable tells the two formats apart: it is the video that is now on screen, not the
    // interstitial.
    EXPECT_TRUE(ads().screen().shownSkippable());
}

TEST_F(AdsTest, EventsWaitForTheMainThreadEvenWhenTheNetworkAnswersAtOnce) {
    startEngine();
    auto interstitial = ads().mobileAds().createInterstitial(kUnit);
    recorder().watch(*interstitial);
    interstitial->loadAd(testRequest());
    // The worker has answered by now, but nothing reaches the game outside a frame's start.
    ads().mobileAds().loader().advance(10.0);
    EXPECT_TRUE(recorder().events.empty());
    EXPECT_FALSE(interstitial->isLoaded());
    // The load delay has already passed on the network's clock, so a single frame is enough to
    // deliver the answer, where a normal load takes four.
    frames(1);
    EXPECT_EQ(recorder().events, std::vector<std::string>{"loaded"});
}

TEST_F(AdsTest, BannerShowsOnceLoadedAndFollowingItOpensLeavesAndCloses) {
    startEngine();
    auto banner = ads().mobileAds().createBanner(MobileAds::kAdUnitPrefix, AdSize::SmartBanner,
                                                 AdPosition::Top);
    recorder().watch(*banner);
    banner->loadAd(testRequest());
    EXPECT_FALSE(banner->isShown());
    frames(kFramesToLoad);
    // The banner appears by itself on loading; show is needed only after hide.
    EXPECT_TRUE(banner->isShown()) << "the prefix alone names the test banner unit";
    banner->hide();
    EXPECT_FALSE(banner->isShown());
    banner->visitAdvertiser();  // a hidden banner cannot be tapped
    banner->show();
    banner->visitAdvertiser();
    frames(1);
    // A single "opening" shows that the tap on the hidden banner did nothing. Following a visible
    // banner also raises "closed" without any call to close.
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
    EXPECT_FALSE(ads().screen().showing()) << "a banner is not a full-screen advert";
}

// Neither advert is watched here: stopEngine destroys the recorder, and handlers attached by watch
// would keep pointing at it.
TEST_F(AdsTest, AdvertsOutliveTheirEngineHarmlessly) {
    startEngine();
    auto shown = ads().mobileAds().createInterstitial(kUnit);
    auto waiting = ads().mobileAds().createInterstitial(kUnit);
    shown->loadAd(testRequest());
    waiting->loadAd(testRequest());
    frames(kFramesToLoad);
    ASSERT_TRUE(waiting->isLoaded());
    shown->show();
    stopEngine();  // with an advert on screen and its opening still queued
    EXPECT_FALSE(waiting->isLoaded()) << "its network is gone";
    // With the engine gone, loading and showing must return without effect. The test still holds
    // both adverts, so game code may do the same.
    waiting->loadAd(testRequest());
    waiting->show();
    EXPECT_FALSE(waiting->isLoaded());
}

}  // namespace
}  // namespace platform::testing
