// The club panel on the test hole, pressed through its buttons: the distance chosen at the start,
// when the panel may open, each distance's flag, highlight and label, the back button's levels
// and advert offer, and putter mode after a change of club.
#include <array>
#include <string>

#include "ads/QuorbixSdk.h"
#include "gameplay/HoleFixture.h"
#include "platform/ads/AdsService.h"
#include "platform/ui/Text.h"

namespace gameplay::testing {
namespace {

using Highlight = platform::Ref<platform::SceneObject> SelectShots::*;

struct DistanceRow {
    const char* method;
    const char* club;
    const char* sibling;  // another distance of the same club
    bool SelectShots::*flag;
    Highlight highlight;
    const char* label;
};

constexpr std::array<DistanceRow, 9> kRows{{
    {"YD_228", "WoodClub_Active", "YD_250", &SelectShots::is228, &SelectShots::green_228, "228 YD"},
    {"YD_250", "WoodClub_Active", "YD_228", &SelectShots::is250, &SelectShots::green_250, "250 YD"},
    {"YD_274", "WoodClub_Active", "YD_228", &SelectShots::is274, &SelectShots::green_274, "274 YD"},
    {"YD_142", "IronClub_Active", "YD_170", &SelectShots::is142, &SelectShots::green_142, "142 YD"},
    {"YD_170", "IronClub_Active", "YD_142", &SelectShots::is170, &SelectShots::green_170, "170 YD"},
    {"YD_195", "IronClub_Active", "YD_142", &SelectShots::is195, &SelectShots::green_195, "195 YD"},
    {"YD_5_5", "Putter_Active", "YD_8_5", &SelectShots::is5_5, &SelectShots::green_5_5, "5.5 YD"},
    {"YD_8_5", "Putter_Active", "YD_5_5", &SelectShots::is8_5, &SelectShots::green_8_5, "8.5 YD"},
    {"YD_13", "Putter_Active", "YD_5_5", &SelectShots::is13, &SelectShots::green_13, "13 YD"},
}};

bool shown(const platform::Ref<platform::SceneObject>& object) {
    return object && object->activeSelf();
}

class SelectShotsTest : public HoleTest {
  protected:
    // The help panel has been seen: it would cover the club panel a few seconds into the hole.
    SelectShotsTest() { engine.prefs().setInt("isfirsthelp", 1); }
    ~SelectShotsTest() override { QuorbixSdk::instance.reset(); }

    SelectShots& clubs() { return *SelectShots::instance; }
    void tap(const std::string& control) { ASSERT_TRUE(hold(control, 1)) << control; }
    size_t clicks() const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), "sound Sound click"));
    }

    // Exactly one distance flag and one highlight, those of `chosen`, and its label.
    void expectChosen(const DistanceRow& chosen) {
        for (const DistanceRow& row : kRows) {
            const bool mine = &row == &chosen;
            EXPECT_EQ(clubs().*row.flag, mine) << row.method;
            EXPECT_EQ(shown(clubs().*row.highlight), mine) << row.method;
        }
        ASSERT_TRUE(clubs().yd_text);
        EXPECT_EQ(clubs().yd_text->text(), chosen.label);
    }
};

TEST_F(SelectShotsTest, EveryHoleBeginsWith228YardsChosen) {
    buildHole();
    frames(1);
    ASSERT_TRUE(SelectShots::instance);
    expectChosen(kRows[0]);
    EXPECT_FALSE(clubs().isshotclosed);
    EXPECT_FALSE(shown(clubs().shot));
}

TEST_F(SelectShotsTest, PanelOpensOnlyWhileTheBallIsPlayable) {
    buildHole();
    openHole();
    const size_t clicksBefore = clicks();

    ball().isground = false;  // in flight
    tap("ShotActive");
    EXPECT_TRUE(log.contains("isground False"));
    ball().isground = true;
    ball().ispointer = true;  // the shot button is held
    tap("ShotActive");
    EXPECT_FALSE(clubs().isshotclosed);
    EXPECT_FALSE(shown(clubs().shot));
    EXPECT_EQ(clicks(), clicksBefore);

    ball().ispointer = false;
    tap("ShotActive");
    EXPECT_TRUE(log.contains("isground True"));
    EXPECT_TRUE(clubs().isshotclosed);
    EXPECT_TRUE(shown(clubs().shot));
    EXPECT_TRUE(shown(clubs().shotclosed));
    EXPECT_EQ(clicks(), clicksBefore + 1);
}

class DistanceButtonTest : public SelectShotsTest,
                           public ::testing::WithParamInterface<DistanceRow> {};

TEST_P(DistanceButtonTest, ChoosesItsDistanceAndLeavesThePanelOpen) {
    const DistanceRow& row = GetParam();
    buildHole();
    openHole();
    tap("ShotActive");
    tap(row.club);
    // Another distance first, so each row shows its own change.
    tap(row.sibling);
    ball().isputter_active = true;
    const size_t clicksBefore = clicks();
    tap(row.method);

    const DistanceRow& chosen = *std::find_if(
        kRows.begin(), kRows.end(), [&](const DistanceRow& r) { return r.flag == row.flag; });
    expectChosen(chosen);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(clubs().isshotclosed);
    EXPECT_TRUE(shown(clubs().shot));
    EXPECT_FALSE(shown(clubs().shotclosed));
    // Only a putter distance re-arms putter mode for the next closing.
    const bool putter = std::string(row.club) == "Putter_Active";
    EXPECT_EQ(ball().isputter_active, !putter);
}

INSTANTIATE_TEST_SUITE_P(Distances, DistanceButtonTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DistanceRow>& param) {
                             return std::string(param.param.method);
                         });

TEST_F(SelectShotsTest, BackGoesOneLevelPerPressAndOffersAnAdvertEveryTime) {
    auto& ads = engine.addService<platform::AdsService>();
    engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>();
    buildHole();
    openHole();  // long enough for the first interstitial to load
    tap("ShotActive");
    tap("WoodClub_Active");
    ASSERT_TRUE(clubs().iswood);
    ASSERT_TRUE(shown(clubs().wood));

    auto backShowsAnAdvert = [&](size_t press) {
        const size_t clicksBefore = clicks();
        tap("Back");
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "ad shown interstitial"),
                  static_cast<std::ptrdiff_t>(press));
        // Closed, and the next interstitial loads before the next press.
        ads.screen().close();
        seconds(1.5f);
    };

    backShowsAnAdvert(1);
    EXPECT_FALSE(clubs().iswood);
    EXPECT_FALSE(shown(clubs().wood));
    EXPECT_TRUE(shown(clubs().shotclosed));
    EXPECT_TRUE(clubs().isshotclosed);

    backShowsAnAdvert(2);
    EXPECT_FALSE(clubs().isshotclosed);
    EXPECT_FALSE(shown(clubs().shot));

    // With the panel closed there is nothing left to close, yet the offer still runs. The back
    // button sits in the closed panel, so it is called directly.
    const size_t clicksBefore = clicks();
    clubs().Back();
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad shown interstitial"), 3);
    EXPECT_FALSE(clubs().isshotclosed);
}

TEST_F(SelectShotsTest, IronAfterPutterLeavesTheNextClosingOutOfPutterMode) {
    buildHole();
    openHole();
    for (const char* control : {"ShotActive", "Putter_Active", "YD_5_5", "Back", "Back"})
        tap(control);
    ASSERT_EQ(lineCount("isPutter"), 1u);
    seconds(6);  // the putter set-up brings the controls back

    for (const char* control : {"ShotActive", "IronClub_Active", "YD_170", "Back", "Back"})
        tap(control);
    frames(2);
    EXPECT_EQ(lineCount("isPutter"), 1u);
    EXPECT_TRUE(clubs().is170);

    // A putter distance again re-enters at the next closing.
    for (const char* control : {"ShotActive", "Putter_Active", "YD_13", "Back", "Back"})
        tap(control);
    EXPECT_EQ(lineCount("isPutter"), 2u);
}

}  // namespace
}  // namespace gameplay::testing
