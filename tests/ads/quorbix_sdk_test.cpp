// The ad facade over the simulated networks: its start-up, the advert offer's order, requesting
// again after a close but never after a failed load, the continue that a skipped video leaves
// granted, and the exact log lines of its operations and handlers.
#include <gtest/gtest.h>

#include "FacadeTest.h"

namespace {

using Lines = std::vector<std::string>;
// Placement the facade shows on the second network. It serves both as an inventory key, to leave
// that placement unfilled, and as the tail of the trace line that reports it shown.
const std::string kPlacement = "rewardedVideo";

// Checks the facade twice: after it is built but before any frame, then once the first frame has
// started it and the loads have landed.
TEST_F(FacadeTest, StartsBothNetworksAndRequestsOneAdvertOfEachFormat) {
    startEngine();
    EXPECT_EQ(log.lines(), Lines{"===== QuorbixSdk Awake"});
    EXPECT_TRUE(facade->object().survivesLoads());
    EXPECT_FALSE(facade->IsReady()) << "nothing is requested before the facade starts";
    // The shared instance is set by the start, not by the awake, so static calls such as
    // offerAdvert find no facade until the first frame has run.
    EXPECT_FALSE(QuorbixSdk::instance);

    // Runs five frames, 1.25 s in all: one for the start and its requests, then four of 0.25 s
    // that make up the one-second load delay.
    startAndLoad();
    EXPECT_EQ(QuorbixSdk::instance.get(), facade);
    EXPECT_EQ(QuorbixSdk::rewardBasedVideo, ads().mobileAds().rewardedVideo());
    // Comparing the whole log fixes the order as well as the text, and shows that the video's
    // request, unlike the interstitial's, writes no line of its own.
    EXPECT_EQ(log.lines(),
              (Lines{"===== QuorbixSdk Awake", "===== QuorbixSdk Start", "Request for interstitial",
                     "HandleRewardBasedVideoLoaded event received",
                     "HandleInterstitialLoaded event received."}));
    EXPECT_TRUE(facade->IsReady());
    EXPECT_TRUE(facade->isInterstitalAvailable());
    EXPECT_TRUE(facade->isOstrelVideoAvailable());
    EXPECT_TRUE(ads().mobileAds().isInitialized());
    EXPECT_EQ(ads().placementAds().gameId(), facade->gameId);
    EXPECT_TRUE(ads().placementAds().testMode());
    EXPECT_TRUE(ads().placementAds().isReady(kPlacement));
    const Lines devices{"SIMULATOR", QuorbixSdk::testDeviceId};
    EXPECT_EQ(QuorbixSdk::interstitial->lastRequest().testDevices(), devices);
    EXPECT_EQ(QuorbixSdk::rewardBasedVideo->lastRequest().testDevices(), devices);
    EXPECT_EQ(QuorbixSdk::rewardBasedVideo->adUnitId(), QuorbixSdk::rewardedVideoAdUnitId);
    EXPECT_EQ(QuorbixSdk::interstitial->adUnitId(), QuorbixSdk::interstitialAdUnitId);
}

// Empties the inventories one after another, so that each case pushes the offer one step further
// down its order of preference.
TEST_F(FacadeTest, AdvertOfferTriesInterstitialThenEachNetworksVideo) {
    const std::string interstitialUnit = QuorbixSdk::interstitialAdUnitId;
    const std::string videoUnit = QuorbixSdk::rewardedVideoAdUnitId;
    struct Case {
        const char* name;
        Lines emptyInventory;
        // The trace line of what the offer shows, or empty for nothing.
        std::string shown;
        // How often the offer logs its availability check. Asking whether a video is available
        // writes the line once, and going on to show one from the second network writes it again:
        // 2 when the answer was yes, 1 when it was no, 0 when the first network had an advert.
        size_t availabilityChecks;
    };
    const std::vector<Case> cases = {
        {"everything loaded", {}, "ad shown interstitial", 0},
        {"no interstitial", {interstitialUnit}, "ad shown rewarded-video", 0},
        {"only the second network",
         {interstitialUnit, videoUnit},
         "ad shown placement " + kPlacement,
         2},
        // Ready for its default placement but not for the one shown: available, yet nothing shows.
        {"second network's default only", {interstitialUnit, videoUnit, kPlacement}, "", 2},
        {"nothing", {interstitialUnit, videoUnit, kPlacement, "video"}, "", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new engine for each case, since the advert shown by the case before is never closed.
        startEngine(settingsWith(test.emptyInventory));
        startAndLoad();
        const size_t before = log.lines().size();
        QuorbixSdk::offerAdvert("FacadeTest");
        const Lines written = linesSince(before);
        EXPECT_EQ(
            static_cast<size_t>(std::count(written.begin(), written.end(), "CheckAvailability...")),
            test.availabilityChecks);
        EXPECT_EQ(
            std::count(written.begin(), written.end(), "Reward based video ad is not ready yet"),
            0);
        EXPECT_EQ(ads().screen().showing(), !test.shown.empty());
        if (!test.shown.empty()) {
            EXPECT_EQ(traced(test.shown), 1u);
        }
        // Summing all three formats catches a second advert shown along with the expected one,
        // which the check for the expected line alone would miss.
        EXPECT_EQ(traced("ad shown interstitial") + traced("ad shown rewarded-video") +
                      traced("ad shown placement " + kPlacement),
                  test.shown.empty() ? 0u : 1u);
        // No frame has run since the offer, so the opened event has not reached its handler yet
        // and the show line stands alone.
        if (test.shown == "ad shown interstitial") {
            EXPECT_EQ(written, Lines{"show interstitial"});
        }
    }
}

TEST_F(FacadeTest, ClosedAdvertsAreRequestedAgainAndUnavailableUntilLoaded) {
    startEngine();
    startAndLoad();
    facade->ShowInterstitial();
    // Lets the opened event be handled first, so that the lines counted after the close hold only
    // what the close causes.
    frames(1);
    ads().screen().close();
    size_t before = log.lines().size();
    frames(1);
    EXPECT_EQ(linesSince(before),
              (Lines{"HandleInterstitialClosed event received", "Request for interstitial"}));
    EXPECT_FALSE(facade->IsReady()) << "the new interstitial has not loaded yet";
    // The new request went out in the frame that handled the close. Three more frames make 0.75 s,
    // still short of the one-second load; the fourth reaches 1.0 s and the interstitial is ready.
    frames(kFramesToLoad - 1);
    EXPECT_FALSE(facade->IsReady());
    frames(1);
    EXPECT_TRUE(facade->IsReady());

    facade->ShowVideoAds();
    // A video counts as used up as soon as it is shown, before any frame runs or its close is
    // handled.
    EXPECT_FALSE(facade->isOstrelVideoAvailable());
    frames(1);
    ads().screen().close();
    before = log.lines().size();
    frames(1);
    // A video closed rather than skipped pays its reward, and the reward is handled before the
    // close.
    EXPECT_EQ(linesSince(before),
              (Lines{"HandleRewardBasedVideoRewarded event received for 10 coins",
                     "HandleRewardBasedVideoClosed event received"}));
    frames(kFramesToLoad);
    EXPECT_TRUE(facade->isOstrelVideoAvailable());
    // The video's requests leave no log line, so they are counted in the trace: one from the start
    // and one after the close.
    EXPECT_EQ(traced("ad requested rewarded-video"), 2u);
    EXPECT_EQ(log.count("HandleInterstitialOpened event received"), 1u);
    EXPECT_EQ(log.count("HandleRewardBasedVideoOpened event received"), 1u);
    EXPECT_EQ(log.count("HandleRewardBasedVideoStarted event received"), 1u);
}

TEST_F(FacadeTest, FailedLoadsAreNeverRequestedAgain) {
    struct Case {
        const char* name;
        platform::AdsSettings settings;
        // Whether the offer can fall back to a video. It also decides the expected count of video
        // load failures: 0 when the video fills, 1 when it does not.
        bool videoOffered;
    };
    const std::vector<Case> cases = {
        {"interstitial without fill", settingsWith({QuorbixSdk::interstitialAdUnitId}), true},
        {"networks that never fill", settingsWith({}, platform::AdFill::None), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine(test.settings);
        startAndLoad();
        EXPECT_EQ(log.count("HandleInterstitialFailedToLoad event received with message: No fill"),
                  1u);
        EXPECT_EQ(
            log.count("HandleRewardBasedVideoFailedToLoad event received with message: No fill"),
            test.videoOffered ? 0u : 1u);
        for (int round = 0; round < 3; ++round) {
            QuorbixSdk::offerAdvert("FacadeTest");
            EXPECT_EQ(ads().screen().showing(), test.videoOffered);
            ads().screen().close();
            // Twelve frames are 3 s, three times the load delay. That is enough for the closed
            // video to load again for the next round, and for a repeated interstitial request to
            // show up if there were one.
            frames(kFramesToLoad * 3);
        }
        // Holds even in the first case, where the video has loaded again by now: IsReady speaks
        // for the interstitial alone.
        EXPECT_FALSE(facade->IsReady());
        EXPECT_EQ(log.count("Request for interstitial"), 1u);
        EXPECT_EQ(traced("ad requested interstitial"), 1u);
        EXPECT_EQ(log.count("HandleInterstitialFailedToLoad event received with message: No fill"),
                  1u);
    }
}

// The continue offer of a failed hole: two shots are granted first, then a video is asked for.
struct ContinueOffer {
    int int_Shot = 0;
    // The shots are set before the facade is asked and nothing here takes them back, so the
    // outcome of the video cannot change them.
    void YesVideo(QuorbixSdk& facade) {
        int_Shot = 2;
        if (facade.isVideoAdsAvailable()) facade.ShowVideoAds();
    }
};

// Covers both networks and the lack of any video. Emptying the first network's video unit sends
// the show on to the second network, which reports through its show result instead of the reward
// and close events.
TEST_F(FacadeTest, SkippedOrMissingVideoLeavesTheContinueGranted) {
    struct Case {
        const char* name;
        Lines emptyInventory;
        bool skip;
        std::string lastLine;
    };
    const std::vector<Case> cases = {
        {"first network's video skipped", {}, true, "HandleRewardBasedVideoClosed event received"},
        {"second network's video skipped",
         {QuorbixSdk::rewardedVideoAdUnitId},
         true,
         "The ad was skipped before reaching the end."},
        {"second network's video watched",
         {QuorbixSdk::rewardedVideoAdUnitId},
         false,
         "The ad was successfully shown."},
        {"no video at all",
         {QuorbixSdk::rewardedVideoAdUnitId, kPlacement, "video"},
         false,
         "CheckAvailability..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine(settingsWith(test.emptyInventory));
        startAndLoad();
        ContinueOffer offer;
        offer.YesVideo(*facade);
        if (test.skip) {
            ads().screen().skip();
        } else {
            // Also reached when no video is showing, where the close has nothing to end and the
            // availability check stays the last line.
            ads().screen().close();
        }
        // The ending is handled in the next frame; before it the last line would still be an
        // earlier one.
        frames(1);
        EXPECT_EQ(offer.int_Shot, 2);
        EXPECT_EQ(log.lines().back(), test.lastLine);
        // Zero in every case, for different reasons: the first network's video was skipped, and
        // the second network's videos do not raise this event even when watched to the end.
        EXPECT_EQ(log.count("HandleRewardBasedVideoRewarded event received for 10 coins"), 0u);
    }
}

TEST_F(FacadeTest, NotReadyOperationsOnlyLog) {
    startEngine();
    // Without a started facade the offer skips, with one diagnostic line per process.
    size_t before = log.lines().size();
    QuorbixSdk::offerAdvert("AdvertOfferBeforeStart");
    // The loop accepts no line at all, because the diagnostic may already have been written
    // earlier in the same process.
    for (const std::string& line : linesSince(before)) {
        EXPECT_EQ(line, "AdvertOfferBeforeStart: QuorbixSdk.instance is missing; step skipped");
    }
    before = log.lines().size();
    facade->ShowInterstitial();
    facade->ShowInterstitialAds();
    facade->ShowVideoAds();
    facade->ShowOstrelVideo();
    facade->ShowBrindoRewardedAd();
    facade->ShowBannerAds();
    facade->HideBannerAds();
    facade->RequestNativeAds();
    // Eight calls but four lines: the exact comparison also requires the remaining calls to stay
    // silent.
    EXPECT_EQ(linesSince(before),
              (Lines{"Interstitial is not ready yet.", "Interstitial ad is not ready yet",
                     "CheckAvailability...", "Reward based video ad is not ready yet"}));
    EXPECT_FALSE(facade->isOstrelVideoAvailable());
    EXPECT_FALSE(ads().screen().showing());
    // The trace has been recorded since before the facade was built, so this covers its awake and
    // the skipped offer as well.
    EXPECT_TRUE(trace.empty()) << "nothing reached a network";
}

TEST_F(FacadeTest, BannerAndLeavingTheApplicationLogTheirLines) {
    struct Case {
        const char* name;
        platform::AdFill fill;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"filled",
         platform::AdFill::Test,
         {"HandleAdLoaded event received.", "HandleAdOpened event received",
          "HandleAdLeftApplication event received", "HandleAdClosed event received"}},
        {"no fill",
         platform::AdFill::None,
         {"HandleFailedToReceiveAd event received with message: No fill"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startEngine(settingsWith({}, test.fill));
        startAndLoad();
        facade->RequestBanner();
        // Counted after the request, so that only the load's outcome and the later banner events
        // are compared.
        size_t before = log.lines().size();
        frames(kFramesToLoad);
        EXPECT_EQ(QuorbixSdk::bannerView->size(), platform::AdSize::SmartBanner);
        EXPECT_EQ(QuorbixSdk::bannerView->position(), platform::AdPosition::Top);
        // Without fill these three calls must add nothing, which leaves the load failure as the
        // only expected line.
        facade->HideBannerAds();
        facade->ShowBannerAds();
        QuorbixSdk::bannerView->visitAdvertiser();
        frames(1);
        EXPECT_EQ(linesSince(before), test.expected);
    }

    // The last banner case had no fill, so the full-screen adverts need a fresh engine with the
    // default settings.
    startEngine();
    startAndLoad();
    facade->ShowInterstitial();
    ads().screen().visitAdvertiser();
    frames(1);
    EXPECT_EQ(log.lines().back(), "HandleInterstitialLeftApplication event received");
    ads().screen().close();
    frames(1);
    facade->ShowVideoAds();
    ads().screen().visitAdvertiser();
    frames(1);
    EXPECT_EQ(log.lines().back(), "HandleRewardBasedVideoLeftApplication event received");
}

// Calls the handlers directly, with no advert shown and no frame run, to fix the text for values
// the simulated networks need not produce.
TEST_F(FacadeTest, ShowResultAndRewardLines) {
    startEngine();
    struct ResultCase {
        platform::ShowResult result;
        Lines expected;
    };
    const std::vector<ResultCase> results = {
        {platform::ShowResult::Failed, {"The ad failed to be shown."}},
        {platform::ShowResult::Skipped, {"The ad was skipped before reaching the end."}},
        {platform::ShowResult::Finished, {"The ad was successfully shown."}},
        {static_cast<platform::ShowResult>(7), {}},
    };
    for (const ResultCase& test : results) {
        size_t before = log.lines().size();
        facade->HandleShowResult(test.result);
        EXPECT_EQ(linesSince(before), test.expected);
    }
    struct RewardCase {
        const char* type;
        double amount;
        const char* expected;
    };
    // Amounts print in plain decimal form: 10 without a fraction, 2.5 with one, and 1e21 as a 1
    // with 21 zeros rather than an exponent. The last is beyond a 64-bit integer, so formatting
    // through one would break it.
    const RewardCase rewards[] = {
        {"coins", 10, "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {"Lives", 2.5, "HandleRewardBasedVideoRewarded event received for 2.5 Lives"},
        {"", 1e21, "HandleRewardBasedVideoRewarded event received for 1000000000000000000000 "},
    };
    for (const RewardCase& test : rewards) {
        const platform::Reward reward{test.type, test.amount};
        facade->HandleRewardBasedVideoRewarded(*ads().mobileAds().rewardedVideo(), reward);
        EXPECT_EQ(log.lines().back(), test.expected);
    }
}

}  // namespace
