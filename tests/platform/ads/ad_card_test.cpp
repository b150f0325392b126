// The card of an advert on screen: a canvas above the game's interface with a full-screen image,
// the "Test advert" headline and the close control, kept across scene loads; a script closes,
// skips or follows the advert by tapping the card's controls by name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AdsTestFixture.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Script.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform::testing {
namespace {

// Shows adverts on a running engine and works their card the way a script does. Each test starts
// the engine, attaches the recorder before loading so that the loaded event is caught, runs the
// frames the load takes, shows the advert and then plays a script against the card. cardPart looks
// into the card that the ads service keeps, while play finds controls through the event system,
// which does not find one that is covered or hidden.
const std::string kUnit = std::string(MobileAds::kAdUnitPrefix) + "1234567890123456/1234567890";

AdRequest testRequest() {
    return AdRequest::Builder().build();
}

class AdCardTest : public AdsTest {
  protected:
    // Plays a script with the event system locating controls, as the `fairway` command does.
    void play(const std::string& text) {
        ParsedScript parsed = parseScript(text, "card.script");
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        FrameLoop loop(engine(), std::move(parsed.script), std::nullopt);
        loop.setControlLocator([this](const std::string& name) {
            return engine().ensureService<EventSystem>().locateControl(name);
        });
        // frame() does the work and returns whether there is more to run, so the body is empty.
        while (loop.frame(kFrameSeconds)) {
        }
        EXPECT_EQ(loop.failure(), "");
    }
    SceneObject& cardPart(const std::string& name) {
        SceneObject* card = ads().screen().card().root();
        Node* part = card ? card->node().find(name) : nullptr;
        // The card has no root until an advert is first shown. A reference cannot stand for a
        // missing part, so this throws, and gtest reports the exception as a failure of the test.
        if (!part) throw std::runtime_error("no card part " + name);
        return part->object();
    }
};

TEST_F(AdCardTest, CardCoversTheGameAndSurvivesSceneLoads) {
    startEngine();
    bool gameButtonClicked = false;
    engine().scenes().setBuildList(
        {{"First",
          [&](Engine& built) {
              SceneObject& canvas = built.createObject("GameCanvas");
              // The button fills a canvas with an order of its own, 100: locating it before the
              // advert and not during it shows that the card lies above that canvas.
              canvas.addComponent<Canvas>().setSortingOrder(100);
              SceneObject& button = built.createObject("GameButton", &canvas.node());
              UiRect::of(button).stretchToParent();
              button.addComponent<Image>();
              button.addComponent<Button>().onClick().add([&] { gameButtonClicked = true; });
          }},
         {"Second", [](Engine&) {}}});
    engine().scenes().loadSceneNow("First");
    auto interstitial = ads().mobileAds().createInterstitial(kUnit);
    recorder().watch(*interstitial);
    interstitial->loadAd(testRequest());
    // Four frames of 0.25 s make up the load delay of 1 s.
    frames(kFramesToLoad);
    EventSystem& events = engine().ensureService<EventSystem>();
    EXPECT_TRUE(events.locateControl("GameButton"));
    EXPECT_EQ(ads().screen().card().root(), nullptr) << "built on first use";

    interstitial->show();
    SceneObject* card = ads().screen().card().root();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_TRUE(card->survivesLoads());
    EXPECT_EQ(card->getComponent<Canvas>()->sortingOrder(), AdCard::kSortingOrder);
    const Rectangle body = cardPart("AdBody").getComponent<UiRect>()->screenRect();
    EXPECT_EQ(body.min().x, 0);
    EXPECT_EQ(body.min().y, 0);
    EXPECT_EQ(body.max().x, Screen::width());
    EXPECT_EQ(body.max().y, Screen::height());
    EXPECT_NE(cardPart("AdBody").getComponent<Image>(), nullptr);
    EXPECT_EQ(cardPart("AdHeadline").getComponent<Text>()->text(), "Test advert");
    EXPECT_EQ(cardPart("AdDetail").getComponent<Text>()->text(), "interstitial");
    EXPECT_FALSE(cardPart("AdSkip").activeSelf()) << "an interstitial only closes";
    EXPECT_FALSE(events.locateControl("GameButton")) << "the card covers the game";
    EXPECT_TRUE(events.locateControl("AdClose"));

    engine().scenes().loadScene("Second");
    frames(1);
    // The same address means the card was carried over, not built again in the new scene.
    ASSERT_EQ(ads().screen().card().root(), card);
    EXPECT_TRUE(card->activeInHierarchy());
    play("tap AdClose\nframes 1\n");
    EXPECT_FALSE(ads().screen().showing());
    // Closing deactivates the card without destroying it, so the pointer taken at the first show
    // can still be read.
    EXPECT_FALSE(card->activeInHierarchy());
    EXPECT_FALSE(events.locateControl("AdClose"));
    EXPECT_FALSE(gameButtonClicked);
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdCardTest, ScriptsCloseSkipOrFollowAnAdvertByItsControls) {
    struct Case {
        const char* name;
        bool video;
        std::string script;
        bool stillShowing;
        std::vector<std::string> expected;
    };
    // Following an advert raises left without closed, and the card stays. Closing a video counts
    // as watching it through, with completed and rewarded before closed; skipping it raises only
    // closed after started.
    const std::vector<Case> cases = {
        {"interstitial closed", false, "tap AdClose\n", false, {"loaded", "opening", "closed"}},
        {"interstitial followed", false, "tap AdBody\n", true, {"loaded", "opening", "left"}},
        {"video closed",
         true,
         "tap AdClose\n",
         false,
         {"loaded", "opening", "started", "completed", "rewarded 10 coins", "closed"}},
        {"video skipped", true, "tap AdSkip\n", false, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Also discards the previous recorder with its events, so each case compares only its own.
        startEngine();
        auto interstitial = ads().mobileAds().createInterstitial(kUnit);
        auto video = ads().mobileAds().rewardedVideo();
        if (test.video) {
            // The overload for a video adds started, completed and rewarded to the shared events.
            recorder().watch(*video);
            video->loadAd(testRequest(), kUnit);
        } else {
            recorder().watch(*interstitial);
            interstitial->loadAd(testRequest());
        }
        frames(kFramesToLoad);
        if (test.video) {
            video->show();
        } else {
            interstitial->show();
        }
        EXPECT_EQ(cardPart("AdSkip").activeSelf(), test.video);
        EXPECT_TRUE(engine().held()) << "the game is held behind the card";
        // The recorder accepts events only at the start of a frame, so the extra frame gives those
        // caused by the tap a time to arrive.
        play(test.script + "frames 1\n");
        EXPECT_EQ(ads().screen().showing(), test.stillShowing);
        EXPECT_EQ(engine().held(), test.stillShowing);
        EXPECT_EQ(recorder().events, test.expected);
    }
}

}  // namespace
}  // namespace platform::testing
