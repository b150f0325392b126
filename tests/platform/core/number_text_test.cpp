// Numbers to text and back: the log, the trace and the store's file hold these texts, so every
// standard library the game is built with must print and read exactly the same.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/core/NumberText.h"

namespace platform {
namespace {

// Both members own their text, so a table row stays valid after the temporary returned by
// numberText is gone.
struct TextCase {
    std::string actual;
    std::string expected;
};

// Shortest means the fewest digits that still read back as the same value of the same type. A
// third therefore needs eight digits as a float but sixteen as a double, and the overload chosen
// by the argument's type matters.
TEST(NumberTextTest, NumbersReadInTheirShortestForm) {
    const float inf = std::numeric_limits<float>::infinity();
    // The length rule in numbers: 1000000 takes seven characters and 1e+06 five, so scientific
    // wins; 120000 takes six against seven for 1.2e+05 and stays plain; 0.001 and 1e-03 tie at
    // five. plainNumberText has no exponent at any size, so 1e23 shows the exact value of the
    // nearest double.
    const TextCase cases[] = {
        {numberText(0.9f), "0.9"},
        {numberText(150.0f), "150"},
        {numberText(1.0f / 3), "0.33333334"},
        {numberText(-2.25f), "-2.25"},
        {numberText(16777216.0f), "16777216"},
        {numberText(0.1), "0.1"},
        {numberText(1.0 / 3), "0.3333333333333333"},
        {numberText(123456789012.0), "123456789012"},
        // Plain until scientific is shorter; a tie stays plain.
        {numberText(1e20), "1e+20"},
        {numberText(100.0), "100"},
        {numberText(1000000.0), "1e+06"},
        {numberText(120000.0), "120000"},
        {numberText(1e-4), "1e-04"},
        {numberText(0.00012), "0.00012"},
        {numberText(-316676276224.0f), "-316676276224"},
        {numberText(0.001), "0.001"},
        {numberText(1.5e-7), "1.5e-07"},
        {numberText(2.5e-5f), "2.5e-05"},
        {numberText(1e100), "1e+100"},
        {numberText(std::numeric_limits<float>::max()), "3.4028235e+38"},
        {numberText(std::numeric_limits<double>::denorm_min()), "5e-324"},
        {numberText(0.0f), "0"},
        {numberText(-0.0), "-0"},
        {numberText(inf), "inf"},
        {numberText(-inf), "-inf"},
        {plainNumberText(1e20), "100000000000000000000"},
        {plainNumberText(1e23), "99999999999999991611392"},
        {plainNumberText(2.5), "2.5"},
        {plainNumberText(1.5e-7), "0.00000015"},
        {plainNumberText(10.0), "10"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(NumberTextTest, ParsingTakesTheWholeTextOrLeavesTheTargetAlone) {
    double real = 7;
    EXPECT_TRUE(parseNumber("-0.25", real));
    EXPECT_EQ(real, -0.25);
    EXPECT_TRUE(parseNumber("1e3", real));
    EXPECT_EQ(real, 1000);
    EXPECT_TRUE(parseNumber(".5", real));
    EXPECT_EQ(real, 0.5);
    float single = 0;
    EXPECT_TRUE(parseNumber("0.9", single));
    EXPECT_EQ(single, 0.9f);
    // Each text must fail for both types. 1e999 is well formed but out of range, while 1.5x and
    // 0x10 begin with a valid number and fail on what is left over. The targets are made anew for
    // each text, so one stray write cannot affect the next check.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.5x", "0x10", "1e", "abc", "1e999", "-"}) {
        double kept = 7;
        float keptSingle = 7;
        EXPECT_FALSE(parseNumber(bad, kept)) << '"' << bad << '"';
        EXPECT_FALSE(parseNumber(bad, keptSingle)) << '"' << bad << '"';
        EXPECT_EQ(kept, 7) << '"' << bad << '"';
        EXPECT_EQ(keptSingle, 7) << '"' << bad << '"';
    }
    int whole = 3;
    EXPECT_TRUE(parseNumber("-42", whole));
    EXPECT_EQ(whole, -42);
    // 4.5 and 1e3 are good real numbers but not whole texts for an int, and 99999999999 does not
    // fit in 32 bits.
    for (const char* bad : {"4.5", "99999999999", "", "+1", " 1", "1e3"}) {
        int kept = 3;
        EXPECT_FALSE(parseNumber(bad, kept)) << '"' << bad << '"';
        EXPECT_EQ(kept, 3);
    }
    // The largest 64-bit value must survive, and -1 must be refused rather than wrap round to that
    // same value.
    unsigned long long seed = 0;
    EXPECT_TRUE(parseNumber("18446744073709551615", seed));
    EXPECT_EQ(seed, 18446744073709551615ULL);
    EXPECT_FALSE(parseNumber("-1", seed));
}

// Random bit patterns of every magnitude: each reads back as itself, and, where the library has
// floating-point std::to_chars, prints exactly as it does.
template <typename Number, typename Bits>
void checkRandomValues(unsigned seed) {
    // The standard fixes this generator's sequence for a given seed, so a failing value comes up
    // again on every run and library.
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        // Every other value a plain decimal of a few places, as game quantities are.
        Number value;
        if (i % 2 == 0) {
            // Bits must be as wide as Number, because memcpy fills the whole value from it; for a
            // float the cast keeps the low 32 bits.
            const auto bits = static_cast<Bits>(random());
            std::memcpy(&value, &bits, sizeof value);
        } else {
            // The remainder becomes signed before the subtraction, which would otherwise wrap for
            // small values. The range is -1000000 to 1000000, and dividing 123456 by ten to the
            // third gives 123.456.
            const auto whole =
                static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000);
            value = static_cast<Number>(whole / std::pow(10.0, static_cast<double>(random() % 7)));
        }
        // Raw bits can form an infinity or a NaN, and a NaN would fail the equality check even
        // against itself.
        if (!std::isfinite(value)) continue;
        const std::string text = numberText(value);
        // Subnormal values skip the reading back, but their printed text is still compared below.
        if (std::fpclassify(value) == FP_NORMAL || value == 0) {
            Number back = 0;
            ASSERT_TRUE(parseNumber(text, back)) << text;
            ASSERT_EQ(back, value) << text;
        }
#if defined(__cpp_lib_to_chars)
        char buffer[64];
        // to_chars writes no terminating zero, so the string is cut at result.ptr.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        ASSERT_EQ(text, std::string(buffer, result.ptr));
#endif
    }
}

TEST(NumberTextTest, EveryValueReadsBackAsItselfAndPrintsAsTheStandardLibraryDoes) {
    checkRandomValues<float, std::uint32_t>(1);
    checkRandomValues<double, std::uint64_t>(2);
}

}  // namespace
}  // namespace platform
