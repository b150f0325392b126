// The facade's handlers and the networks' worker threads do not race: with no load delay the
// workers answer while the main thread goes on, and a long run of offers, closes and skips must
// keep every handler on the main thread and every advert's events balanced.
//
// The threads are real in every build; to have ThreadSanitizer watch them:
//   cmake -S . -B build-tsan -G Ninja -DFAIRWAY_TSAN=ON -DFAIRWAY_BENCHMARKS=OFF
//   cmake --build build-tsan --target test_ads
//   build-tsan/tests/test_ads --gtest_filter='FacadeTest.HandlersStayOnTheMainThread*'
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "FacadeTest.h"

namespace {

TEST_F(FacadeTest, HandlersStayOnTheMainThreadThroughManyAdverts) {
    platform::AdsSettings settings = settingsWith({});
    settings.loadSeconds = 0;  // the workers answer at once, alongside the main thread
    startEngine(settings);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> linesOffMainThread = 0;
    const auto sink = platform::Log::shared().addSink([&](const std::string&) {
        if (std::this_thread::get_id() != mainThread) ++linesOffMainThread;
    });

    frames(2);
    int shown = 0;
    for (int frame = 0; frame < 600; ++frame) {
        platform::AdScreen& screen = ads().screen();
        if (screen.showing()) {
            // Alternate the endings so that every event of both networks is raised.
            if (frame % 3 == 0) screen.visitAdvertiser();
            if (frame % 2 == 0 && screen.shownSkippable()) {
                screen.skip();
            } else {
                screen.close();
            }
        } else if (frame % 4 == 0) {
            QuorbixSdk::offerAdvert("FacadeTest");
            shown += screen.showing() ? 1 : 0;
        } else if (frame % 4 == 2 && facade->isVideoAdsAvailable()) {
            facade->ShowVideoAds();
            shown += screen.showing() ? 1 : 0;
        }
        frames(1);
    }
    frames(2);
    platform::Log::shared().removeSink(sink);

    EXPECT_EQ(linesOffMainThread, 0);
    EXPECT_GT(shown, 100);
    const size_t interstitialsClosed = log.count("HandleInterstitialClosed event received");
    const size_t videosClosed = log.count("HandleRewardBasedVideoClosed event received");
    const size_t placementResults = log.count("The ad was successfully shown.") +
                                    log.count("The ad was skipped before reaching the end.");
    EXPECT_GT(interstitialsClosed, 0u);
    EXPECT_GT(videosClosed, 0u);
    EXPECT_EQ(interstitialsClosed + videosClosed + placementResults, static_cast<size_t>(shown));
    EXPECT_EQ(log.count("HandleInterstitialOpened event received"), interstitialsClosed);
    EXPECT_EQ(log.count("Request for interstitial"), interstitialsClosed + 1);
    EXPECT_EQ(log.count("HandleInterstitialLoaded event received."), interstitialsClosed + 1);
    EXPECT_EQ(log.count("HandleRewardBasedVideoLoaded event received"), videosClosed + 1);
    EXPECT_EQ(log.count("The ad failed to be shown."), 0u);
}

}  // namespace
