// The club panel: its three levels, the nine distances with their highlights and label, and the
// advert offer of the back button.
#include "gameplay/SelectShots.h"

#include <array>

#include "ads/QuorbixSdk.h"
#include "audio/Sound.h"
#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

namespace {

constexpr const char* kOwner = "SelectShots";
constexpr int kClickSound = 2;

using ObjectField = platform::Ref<platform::SceneObject> SelectShots::*;

// In the order of the club panel: wood, iron, putter.
const std::array<SelectShots::Distance, 9> kDistances{{
    {&SelectShots::is228, &SelectShots::green_228, "green_228", "228 YD", false},
    {&SelectShots::is250, &SelectShots::green_250, "green_250", "250 YD", false},
    {&SelectShots::is274, &SelectShots::green_274, "green_274", "274 YD", false},
    {&SelectShots::is142, &SelectShots::green_142, "green_142", "142 YD", false},
    {&SelectShots::is170, &SelectShots::green_170, "green_170", "170 YD", false},
    {&SelectShots::is195, &SelectShots::green_195, "green_195", "195 YD", false},
    {&SelectShots::is5_5, &SelectShots::green_5_5, "green_5_5", "5.5 YD", true},
    {&SelectShots::is8_5, &SelectShots::green_8_5, "green_8_5", "8.5 YD", true},
    {&SelectShots::is13, &SelectShots::green_13, "green_13", "13 YD", true},
}};

// A missing reference is reported under `field` and skipped, so one unset editor field does not
// stop the caller's remaining steps.
void setActive(const platform::Ref<platform::SceneObject>& reference, bool active,
               const char* field) {
    if (auto* object = game::require(reference, kOwner, field)) object->setActive(active);
}

void playClick() {
    if (auto* sound = game::require(Sound::instance, kOwner, "Sound.instance"))
        sound->PlaySound(kClickSound);
}

}  // namespace

// Sets the first distance directly instead of through choose(), so no click is played and the
// other eight highlights keep whatever state the scene gave them.
void SelectShots::start() {
    instance = sharedAs<SelectShots>();
    is228 = true;
    setActive(green_228, true, "green_228");
    if (auto* label = game::require(yd_text, kOwner, "yd_text")) label->setText("228 YD");
}

void SelectShots::ShotActive() {
    // Without a ball controller the panel stays shut, since none of the conditions below can be
    // checked.
    auto* ball = game::require(BallControl::instance, kOwner, "BallControl.instance");
    if (!ball) return;
    platform::log("isground " + platform::toText(ball->isground));
    // Not while the ball is in play or the shot button is held, nor under a window.
    if (!ball->isground || ball->ispointer || !ball->shotMayBePlayed()) return;
    // Back() hides the club panel only while this is set.
    isshotclosed = true;
    setActive(shot, true, "shot");
    playClick();
}

// Takes pointers to members so that the three club buttons share one sequence: `open` picks the
// flag that Back() later tests, `panel` the object to show. The club choice is hidden here, and
// Back() shows it again.
void SelectShots::openClub(bool SelectShots::*open, ObjectField panel, const char* panelName) {
    this->*open = true;
    setActive(this->*panel, true, panelName);
    setActive(shotclosed, false, "shotclosed");
    playClick();
}

void SelectShots::WoodClub_Active() {
    openClub(&SelectShots::iswood, &SelectShots::wood, "wood");
}
void SelectShots::IronClub_Active() {
    openClub(&SelectShots::isiron, &SelectShots::iron, "iron");
}
void SelectShots::Putter_Active() {
    openClub(&SelectShots::isputter, &SelectShots::putter, "putter");
}

// `index` is a position in kDistances and is not range-checked. The callers pass the fixed values
// 0 to 8, so reordering the table means changing the YD_ methods too.
void SelectShots::choose(size_t index) {
    const Distance& chosen = kDistances[index];
    // A putter distance re-arms putter mode for the next closing of the panel.
    if (chosen.putter) {
        if (auto* ball = game::require(BallControl::instance, kOwner, "BallControl.instance"))
            ball->isputter_active = false;
    }
    // Walks the whole table, so the old choice is cleared in the same pass that sets the new one.
    // `chosen` refers into this same table, which lets the address comparison match exactly one
    // row: index 4 leaves is170 true and the other eight flags false.
    for (const Distance& distance : kDistances) {
        const bool mine = &distance == &chosen;
        setActive(this->*distance.highlight, mine, distance.highlightName);
        this->*distance.flag = mine;
    }
    if (auto* label = game::require(yd_text, kOwner, "yd_text")) label->setText(chosen.label);
    playClick();
}

void SelectShots::YD_228() {
    choose(0);
}
void SelectShots::YD_250() {
    choose(1);
}
void SelectShots::YD_274() {
    choose(2);
}
void SelectShots::YD_142() {
    choose(3);
}
void SelectShots::YD_170() {
    choose(4);
}
void SelectShots::YD_195() {
    choose(5);
}
void SelectShots::YD_5_5() {
    choose(6);
}
void SelectShots::YD_8_5() {
    choose(7);
}
void SelectShots::YD_13() {
    choose(8);
}

// Closes at most one level per press. With the iron panel open, the first press hides it and
// brings the club choice back, leaving isshotclosed true; the second finds no sub-panel flag set
// and hides the whole panel.
void SelectShots::Back() {
    struct SubPanel {
        bool SelectShots::*open;
        ObjectField panel;
        const char* panelName;
    };
    static constexpr std::array<SubPanel, 3> kSubPanels{{
        {&SelectShots::iswood, &SelectShots::wood, "wood"},
        {&SelectShots::isiron, &SelectShots::iron, "iron"},
        {&SelectShots::isputter, &SelectShots::putter, "putter"},
    }};
    bool closedSubPanel = false;
    for (const SubPanel& sub : kSubPanels) {
        if (!(this->*sub.open)) continue;
        this->*sub.open = false;
        setActive(this->*sub.panel, false, sub.panelName);
        setActive(shotclosed, true, "shotclosed");
        closedSubPanel = true;
        break;
    }
    // closedSubPanel keeps a press that has just closed a sub-panel from closing the whole panel
    // as well, since isshotclosed is still true at that point.
    if (!closedSubPanel && isshotclosed) {
        setActive(shot, false, "shot");
        isshotclosed = false;
    }
    // Reached on each press, even when nothing was open to close.
    playClick();
    QuorbixSdk::offerAdvert(kOwner);
}
