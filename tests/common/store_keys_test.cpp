// The stored values keep the meanings saved stores give them: what each raw value of an entry
// reads as, and where a hole's record lives.
#include "common/StoreKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace {

// Each test gets a fresh engine and so starts with an empty store. The store functions take no
// engine argument, yet they see what is written through this member's prefs, so it must be alive
// before they are called.
class StoreKeysTest : public ::testing::Test {
  protected:
    platform::Engine engine;
};

TEST(StoreKeys, RawValuesReadAsTheirMeanings) {
    struct Case {
        std::optional<int> value;  // none: no entry
        std::optional<store::Weather> weather;
        bool instructionsSeen;
        bool helpSeen;
    };
    // A missing entry and 0 both read as sunny, but a number outside 0 to 2 gives no weather at
    // all. The row for 2 separates the two flags: instructions count as seen only at exactly 1,
    // help at anything but 0.
    const Case cases[] = {
        {std::nullopt, store::Weather::Sunny, false, false},
        {0, store::Weather::Sunny, false, false},
        {1, store::Weather::Rainy, true, true},
        {2, store::Weather::Cloudy, false, true},
        {3, std::nullopt, false, true},
        {-1, std::nullopt, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value ? std::to_string(*row.value) : "no entry");
        // Built anew for each row, since values left from the row before would spoil the "no
        // entry" case.
        platform::Engine engine;  // an empty store
        for (const char* key :
             {store::key::kWeather, store::key::kHelpWindow, store::key::kHelpSeen}) {
            if (row.value) engine.prefs().setInt(key, *row.value);
        }
        EXPECT_EQ(store::weather(), row.weather);
        EXPECT_EQ(store::instructionsSeen(), row.instructionsSeen);
        EXPECT_EQ(store::helpSeen(), row.helpSeen);
    }
}

TEST_F(StoreKeysTest, TheCourseIsTheFirstEntryHoldingOne) {
    EXPECT_EQ(store::course(), std::nullopt);
    store::setCourse(store::Course::HighMeadows);
    EXPECT_EQ(engine.prefs().getInt(store::key::kHighMeadows, -1), 1);
    // The fallback of -1 tells a written 0 from an entry that was never set.
    EXPECT_EQ(engine.prefs().getInt(store::key::kPebbleBeach, -1), 0);
    EXPECT_EQ(store::course(), store::Course::HighMeadows);
    engine.prefs().setInt(store::key::kPebbleBeach, 1);  // both set: a hand-edited store
    EXPECT_EQ(store::course(), store::Course::PebbleBeach);
    store::clearCourse();
    EXPECT_EQ(store::course(), std::nullopt);
}

TEST_F(StoreKeysTest, ARecordEntryLivesUnderItsEntryAndHoleNumber) {
    EXPECT_EQ(store::recordKey(0, 3), "level1score03");
    EXPECT_EQ(store::recordKey(5, 9), "level1score59");
    // The last argument is what an absent record reads as; once 4 is stored, the same call returns
    // 4 instead.
    EXPECT_EQ(store::record(2, 1, 3), 3);
    store::setRecord(2, 1, 4);
    EXPECT_EQ(engine.prefs().getInt("level1score21", -1), 4);
    EXPECT_EQ(store::record(2, 1, 3), 4);
}

}  // namespace
