// The hole-cleared window closes the books on the hole: the golfer's pose, the hole's record of six
// integers in the store, the score card of the course so far read back from the store, and the
// weather and course labels of the window.
//
// The record of hole number n is six entries of the store (see store::record); the keys name
// neither course nor golfer, so both courses share them, and each clear overwrites the hole's
// record whatever it was.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/EditorReference.h"
#include "common/SetupChoice.h"
#include "common/StoreKeys.h"
#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

using platform::log;
using platform::toText;

namespace {

constexpr const char* kOwner = "BallControl";
constexpr int kRecordEntries = store::kRecordEntries;

// Pars by hole number; both courses share them.
constexpr std::array<int, 10> kPars{3, 2, 3, 4, 2, 3, 3, 4, 2, 3};
// A par read back from a record that has none.
constexpr int kDefaultPar = 3;

// The blanks before each entry of a score-card row, which put the numbers under the card's
// column headings.
constexpr std::array<int, kRecordEntries> kColumnGaps{6, 14, 16, 22, 30, 22};

int storedHoleNumber() {
    return store::holeNumber();
}

// Distances are stored in whole world units, truncated toward zero; one that does not fit an
// integer (a ball lost far off the course) is held at the nearest one that does.
int wholeUnits(float distance) {
    if (std::isnan(distance)) return 0;
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    if (distance >= kLargest) return std::numeric_limits<int>::max();
    if (distance <= -kLargest) return std::numeric_limits<int>::min();
    return static_cast<int>(distance);
}

}  // namespace

void BallControl::Level_Cleared() {
    showGolferPose(golferIndex());
    writeRecord(storedHoleNumber());
    showScoreCard();
    showClearedLabels();
}

void BallControl::showGolferPose(int golfer) {
    if (golfer != 0 && golfer != 1) return;
    setActive(varlo_LevelClear, golfer == 0, "varlo_LevelClear");
    setActive(denrik_LevelClear, golfer == 1, "denrik_LevelClear");
}

void BallControl::writeRecord(int hole) {
    const int metres = wholeUnits(distance);
    const bool hasPar = hole >= 0 && hole < static_cast<int>(kPars.size());
    // Per entry: the value written, and the default it is read back with for the log.
    struct Entry {
        bool written;
        int value;
        int readDefault;
    };
    const std::array<Entry, kRecordEntries> entries{{
        {true, score, score},
        {true, metres, metres},
        {hasPar, hasPar ? kPars[static_cast<size_t>(hole)] : 0, kDefaultPar},
        {true, hole == std::numeric_limits<int>::max() ? hole : hole + 1, hole},
        {true, drowned_int, drowned_int},
        {true, score, score},
    }};
    for (int entry = 0; entry < kRecordEntries; ++entry) {
        const Entry& row = entries[static_cast<size_t>(entry)];
        if (row.written) store::setRecord(entry, hole, row.value);
        log(toText(entry) + " " + toText(store::record(entry, hole, row.readDefault)));
    }
}

void BallControl::showScoreCard() {
    // "1-1" is the one label without a trailing blank.
    constexpr std::array<const char*, kRecordEntries> kLabels{"1-0 ", "1-1",  "1-2 ",
                                                              "1-3 ", "1-4 ", "1-5 "};
    // Every hole from the course's first up to the current one, including holes not played in
    // this run: those show what the store holds from earlier runs, or zeros. The card ends with
    // its last text: a hole number beyond it (only a damaged store holds one) skips those rows.
    const int rows = static_cast<int>(levArray.size());
    for (int hole = 0; hole <= storedHoleNumber(); ++hole) {
        if (hole >= rows) {
            game::reportMissing(kOwner, "levArray[" + toText(hole) + "]");
            return;
        }
        log("NextScene " + toText(hole));
        std::string row;
        for (int entry = 0; entry < kRecordEntries; ++entry) {
            const int value = store::record(entry, hole, 0);
            log(kLabels[static_cast<size_t>(entry)] + toText(value));
            row += std::string(static_cast<size_t>(kColumnGaps[static_cast<size_t>(entry)]), ' ');
            row += toText(value);
        }
        platform::Text* text = levArray[static_cast<size_t>(hole)].get();
        if (!text) {
            game::reportMissing(kOwner, "levArray[" + toText(hole) + "]");
            continue;
        }
        text->setText(row);
        log("Array " + platform::describe(*text));
    }
}

void BallControl::showClearedLabels() {
    // The setup menu's last choice, kept by its class-wide instance while the course plays.
    auto* menu = game::require(game::CourseChoice::published, kOwner, "HomeButns.instance");
    if (!menu) return;
    auto* icon = game::require(sunnycloudyLevelc_img, kOwner, "sunnycloudyLevelc_img");
    if (menu->israiny) {
        log("Trial");
        show(sunnyleveltext, "Rainy", "sunnyleveltext");
        if (icon) icon->setSprite(rainysprite);
    } else if (menu->issunny) {
        log("SunnyClear");
        show(sunnyleveltext, "Sunny", "sunnyleveltext");
        if (icon) icon->setSprite(sunnysprite);
    } else if (menu->iscloudy) {
        show(sunnyleveltext, "Cloudy", "sunnyleveltext");
        if (icon) icon->setSprite(cloudysprite);
    }

    if (menu->ispebbleBeach) {
        log("pebbleClear");
        show(golfcourcelevelText, "Pebble Beach", "golfcourcelevelText");
    } else if (menu->ishighMeadows) {
        show(golfcourcelevelText, "High Meadows", "golfcourcelevelText");
    }
}
