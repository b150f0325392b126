/*
 * Typed reads and writes over the preferences store of the running engine. Nothing is cached here:
 * each call goes to the store again, so an engine must exist before the first one. A missing entry
 * reads as the fallback passed with the key, which decides what a fresh store means.
 */
#include "common/StoreKeys.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace store {

namespace {

platform::PrefsStore& prefs() {
    return platform::engine()->prefs();
}

// Stricter than isSet: a stored 2 counts as no here but as yes there.
bool isOne(const char* entry) {
    return prefs().getInt(entry, 0) == 1;
}

bool isSet(const char* entry) {
    return prefs().getInt(entry, 0) != 0;
}

}  // namespace

bool instructionsSeen() {
    return isOne(key::kHelpWindow);
}
void markInstructionsSeen() {
    prefs().setInt(key::kHelpWindow, 1);
}

bool helpSeen() {
    return isSet(key::kHelpSeen);
}
void markHelpSeen() {
    prefs().setInt(key::kHelpSeen, 1);
}

bool welcomeSeen() {
    return isSet(key::kWelcomeSeen);
}
void markWelcomeSeen() {
    prefs().setInt(key::kWelcomeSeen, 1);
}

int holeNumber() {
    return prefs().getInt(key::kHoleNumber, 0);
}
void setHoleNumber(int hole) {
    prefs().setInt(key::kHoleNumber, hole);
}

// A missing entry reads as 0 and so gives Sunny, while a stored 3 gives none.
std::optional<Weather> weather() {
    switch (prefs().getInt(key::kWeather, 0)) {
        case 0:
            return Weather::Sunny;
        case 1:
            return Weather::Rainy;
        case 2:
            return Weather::Cloudy;
        default:
            return std::nullopt;
    }
}
void setWeather(Weather weather) {
    prefs().setInt(key::kWeather, static_cast<int>(weather));
}

std::optional<Course> course() {
    // Checked first, so this course wins if both entries hold 1.
    if (isOne(key::kPebbleBeach)) return Course::PebbleBeach;
    if (isOne(key::kHighMeadows)) return Course::HighMeadows;
    return std::nullopt;
}
void setCourse(Course course) {
    const bool first = course == Course::PebbleBeach;
    prefs().setInt(first ? key::kPebbleBeach : key::kHighMeadows, 1);
    // Clearing the other entry keeps a previous choice from surviving; without it, course() could
    // still answer the first course after the second was chosen.
    prefs().setInt(first ? key::kHighMeadows : key::kPebbleBeach, 0);
}
void clearCourse() {
    prefs().setInt(key::kPebbleBeach, 0);
    prefs().setInt(key::kHighMeadows, 0);
}

int golfer() {
    return prefs().getInt(key::kGolfer, kFirstGolfer);
}
void setGolfer(int golfer) {
    prefs().setInt(key::kGolfer, golfer);
}

void setSceneIndex(int index) {
    prefs().setInt(key::kSceneIndex, index);
}

void setSoundOn(bool on) {
    prefs().setString(key::kSound, on ? "On" : "Off");
}

// Keys stay distinct only while entry is a single digit: entry 1 of hole 10 and entry 11 of hole 0
// would both end in "110".
std::string recordKey(int entry, int hole) {
    return key::kRecordPrefix + std::to_string(entry) + std::to_string(hole);
}
int record(int entry, int hole, int fallback) {
    return prefs().getInt(recordKey(entry, hole), fallback);
}
void setRecord(int entry, int hole, int value) {
    prefs().setInt(recordKey(entry, hole), value);
}

int strokesAgainstPar(int hole) {
    return prefs().getInt(key::kToParPrefix + std::to_string(hole), 0);
}
void setStrokesAgainstPar(int hole, int strokes) {
    prefs().setInt(key::kToParPrefix + std::to_string(hole), strokes);
}

}  // namespace store
