// Pacing of full-screen adverts: under caps, a loaded interstitial or rewarded video of either
// network is held back (not loaded, not ready, not shown) in the first part of play and for an
// interval after the last full-screen advert appeared; the "paced" mode loads within seconds
// under the default caps, the "test" mode at once with none.
#include <cmath>

#include <gtest/gtest.h>

#include "AdsTestFixture.h"

namespace platform::testing {
namespace {

const std::string kUnit = std::string(MobileAds::kAdUnitPrefix) + "1234567890123456/1234567890";

AdRequest testRequest() {
    return AdRequest::Builder().addTestDevice(AdRequest::kTestDeviceSimulator).build();
}

// What a player could be shown now: each format's readiness as the game asks for it.
struct Offer {
    bool interstitial;
    bool video;
    bool placement;
    bool operator==(const Offer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Offer& offer) {
    return out << "{interstitial " << offer.interstitial << ", video " << offer.video
               << ", placement " << offer.placement << "}";
}

class AdPacingTest : public AdsTest {
  protected:
    // The game's three full-screen adverts, all requested at the start.
    void requestAll() {
        interstitial = ads().mobileAds().createInterstitial(kUnit);
        interstitial->loadAd(testRequest());
        video = ads().mobileAds().rewardedVideo();
        video->loadAd(testRequest(), kUnit);
        ads().placementAds().initialize("1234567", true);
    }
    Offer offer() {
        return {interstitial->isLoaded(), video->isLoaded(), ads().placementAds().isReady()};
    }
    void seconds(double count) { frames(static_cast<int>(std::lround(count / kFrameSeconds))); }
    // Shows and closes the interstitial, then asks for the next one, as the game does.
    void showInterstitial() {
        interstitial->show();
        ASSERT_TRUE(ads().screen().showing());
        ads().screen().close();
        interstitial = ads().mobileAds().createInterstitial(kUnit);
        interstitial->loadAd(testRequest());
    }

    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedVideoAd> video;
};

TEST_F(AdPacingTest, CapsHoldBackLoadedAdvertsOfBothNetworks) {
    AdsSettings settings;
    settings.caps =
        AdCaps{.firstAfterSeconds = 10, .interstitialEverySeconds = 30, .rewardedEverySeconds = 20};
    startEngine(settings);
    requestAll();
    seconds(9.75);
    EXPECT_EQ(offer(), (Offer{false, false, false})) << "loaded, but not in the first part of play";
    interstitial->show();
    video->show();
    ads().placementAds().show();
    EXPECT_FALSE(ads().screen().showing()) << "a held-back advert cannot be shown";
    seconds(0.25);
    EXPECT_EQ(offer(), (Offer{true, true, true}));

    showInterstitial();  // at 10 s
    seconds(19.75);
    EXPECT_EQ(offer(), (Offer{false, false, false}));
    seconds(0.25);
    EXPECT_EQ(offer(), (Offer{false, true, true})) << "a video may come 20 s after any advert";
    ads().placementAds().show();  // at 30 s
    ASSERT_TRUE(ads().screen().showing());
    ads().screen().close();
    seconds(19.75);
    EXPECT_EQ(offer(), (Offer{false, false, false}));
    seconds(0.25);
    EXPECT_EQ(offer(), (Offer{false, true, true}));
    seconds(9.75);
    EXPECT_FALSE(interstitial->isLoaded())
        << "the interstitial's 30 s count from the video's appearance";
    seconds(0.25);
    EXPECT_EQ(offer(), (Offer{true, true, true}));
}

TEST(AdModes, PacedFillsInSecondsUnderTheCapsAndTestAtOnce) {
    struct Case {
        const char* mode;
        // Seconds of play at which the interstitial is first loaded, and the next after a show.
        double firstLoaded;
        double nextAfterShow;
    };
    const Case cases[] = {
        {"test", 1, 1},
        {"paced", 60, 180},
        {"none", -1, -1},
    };
    constexpr float kFrame = 0.25f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        Engine engine;
        AdsService& ads = engine.addService<AdsService>(std::string(test.mode));
        double now = 0;
        auto until = [&](const std::function<bool()>& done) {
            for (int frame = 0; frame < 4000 && !done(); ++frame) {
                engine.tick(kFrame);
                now += kFrame;
            }
            return done() ? now : -1;
        };
        auto interstitial = ads.mobileAds().createInterstitial(kUnit);
        interstitial->loadAd(testRequest());
        bool answered = false;
        interstitial->onAdLoaded.attach([&](Advert&, const AdEventData&) { answered = true; });
        interstitial->onAdFailedToLoad.attach(
            [&](Advert&, const AdFailedToLoadData&) { answered = true; });
        const double loadTime = until([&] { return answered; });
        if (std::string(test.mode) == "paced") {
            EXPECT_GE(loadTime, 2) << "a real network takes seconds to fill";
        }
        EXPECT_DOUBLE_EQ(until([&] { return interstitial->isLoaded(); }), test.firstLoaded);
        if (test.firstLoaded < 0) continue;

        const double shownAt = now;
        interstitial->show();
        ads.screen().close();
        interstitial = ads.mobileAds().createInterstitial(kUnit);
        interstitial->loadAd(testRequest());
        EXPECT_DOUBLE_EQ(until([&] { return interstitial->isLoaded(); }) - shownAt,
                         test.nextAfterShow);
    }
}

}  // namespace
}  // namespace platform::testing
