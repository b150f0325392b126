// Every entry the game keeps in the preferences store: its key, what its values mean, and the one
// way to read and write it. No other file of the game names a store key. The keys are spelled as
// the store has always held them (saved stores and scripts use them), and the values keep their
// meanings: the accessors only give them types.
//
// All of them act on the running engine's store.
#pragma once

#include <optional>
#include <string>

namespace store {

// The key strings, for the accessors below and for tests that write a store by hand.
namespace key {
inline constexpr const char* kHelpWindow = "HelpWindow";     // 1: instructions seen
inline constexpr const char* kHelpSeen = "isfirsthelp";      // 1: help panel seen
inline constexpr const char* kWelcomeSeen = "isfirst";       // 1: setup menu's pop-up seen
inline constexpr const char* kHoleNumber = "nextsceneload";  // hole number of the course
inline constexpr const char* kWeather = "Weather_set";       // a Weather
inline constexpr const char* kPebbleBeach = "PebbleBeach";   // 1: the first course chosen
inline constexpr const char* kHighMeadows = "HighMeadows";   // 1: the second course chosen
inline constexpr const char* kGolfer = "PreferedModel";      // a golfer index
inline constexpr const char* kSceneIndex = "ModeNo";         // build index of the last page
inline constexpr const char* kSound = "soundImag";           // "On" or "Off"
inline constexpr const char* kRecordPrefix = "level1score";  // + entry + hole number
inline constexpr const char* kToParPrefix = "topar";         // + hole number
}  // namespace key

// "HelpWindow": 1 once the instructions of the first hole have been shown; anything else (0, a
// missing entry, a damaged value) is a first visit.
bool instructionsSeen();
void markInstructionsSeen();

// "isfirsthelp": 0 (or missing) until the help panel has been shown once.
bool helpSeen();
void markHelpSeen();

// "isfirst": 0 (or missing) until the setup menu's first-visit pop-up has been shown.
bool welcomeSeen();
void markWelcomeSeen();

// "nextsceneload": the hole number being played, 0 for the first hole of a course up to 9 for
// the tenth (finishing a course leaves 10); 0 when missing.
inline constexpr int kHolesPerCourse = 10;
int holeNumber();
void setHoleNumber(int hole);
constexpr bool inCourse(int hole) {
    return hole >= 0 && hole < kHolesPerCourse;
}

// "Weather_set": the weather of the holes, as the setup menu stored it.
enum class Weather { Sunny = 0, Rainy = 1, Cloudy = 2 };
// Sunny when missing; none for a value that is no weather.
std::optional<Weather> weather();
void setWeather(Weather weather);

// "PebbleBeach" and "HighMeadows": 1 for the chosen course, 0 for the other.
enum class Course { PebbleBeach, HighMeadows };
// Pebble Beach if its entry holds 1, else High Meadows if its entry does, else none.
std::optional<Course> course();
void setCourse(Course course);
// Both entries 0: nothing chosen in this visit to the setup menu yet.
void clearCourse();

// "PreferedModel": the golfer chosen in the setup menu, 0 (the first) when missing.
inline constexpr int kFirstGolfer = 0;
inline constexpr int kSecondGolfer = 1;
int golfer();
void setGolfer(int golfer);

// "ModeNo": the build index of the scene the level page last changed to.
void setSceneIndex(int index);

// "soundImag": "On" or "Off", the sound button's last choice.
void setSoundOn(bool on);

// The record of a cleared hole: six integer entries per hole number, under "level1score" +
// entry + hole number in decimal with no separator ("level1score03" is entry 0 of hole number 3).
// The keys name neither course nor golfer: both courses share them.
inline constexpr int kRecordEntries = 6;
std::string recordKey(int entry, int hole);
int record(int entry, int hole, int fallback);
void setRecord(int entry, int hole, int value);

// A cleared hole's strokes against its par (2 for a double bogey, -1 for a birdie), under "topar"
// + hole number in decimal ("topar3"); 0 when missing. Like the records, both courses share them.
int strokesAgainstPar(int hole);
void setStrokesAgainstPar(int hole, int strokes);

}  // namespace store
