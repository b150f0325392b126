// Text conversions for log lines: every line that shows a value reads it through these, and scripts
// and golden logs compare the text exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/TextFormat.h"
#include "platform/core/math/Quaternion.h"

namespace platform {
namespace {

struct TextCase {
    std::string actual;
    std::string expected;
};

TEST(TextFormatTest, ScalarsReadAsLogLinesShowThem) {
    const float inf = std::numeric_limits<float>::infinity();
    const TextCase cases[] = {
        {toText(true), "True"},
        {toText(false), "False"},
        {toText(0), "0"},
        {toText(150), "150"},
        {toText(-7), "-7"},
        {toText(9000000000LL), "9000000000"},
        // Shortest round-trip form: no trailing zeros, no float noise.
        {toText(0.9f), "0.9"},
        {toText(150.0f), "150"},
        {toText(0.3f), "0.3"},
        {toText(-2.25f), "-2.25"},
        {toText(1.0f / 3), "0.33333334"},
        {toText(10.0), "10"},
        {toText(0.1), "0.1"},
        // Negative zero (from -1 * 0, or a rounding down to nothing) reads as plain zero.
        {toText(-0.0f), "0"},
        {toText(-0.0), "0"},
        {toText(std::nanf("")), "NaN"},
        {toText(inf), "Infinity"},
        {toText(-inf), "-Infinity"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(TextFormatTest, VectorsAndRotationsShowTwoDecimalsPerComponent) {
    const TextCase cases[] = {
        {toText(Vector3{1, 2.5f, -3}), "(1.00, 2.50, -3.00)"},
        {toText(Vector3{0.125f, 1.006f, 149.999f}), "(0.13, 1.01, 150.00)"},
        // A component that rounds to zero, from either side, has no minus sign.
        {toText(Vector3{-0.0f, -0.001f, -0.004f}), "(0.00, 0.00, 0.00)"},
        {toText(Vector3{-0.005f, -0.006f, -1234.5f}), "(0.00, -0.01, -1234.50)"},
        {toText(Vector2{640, -0.5f}), "(640.00, -0.50)"},
        {toText(Quaternion::identity()), "(0.00, 0.00, 0.00, 1.00)"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

struct TextLabel : Component {
    const char* kindName() const override { return "Text"; }
};

TEST(TextFormatTest, AComponentIsDescribedByItsObjectAndKind) {
    Engine engine;
    SceneObject& object = engine.createObject("ShotText");
    EXPECT_EQ(describe(object.addComponent<TextLabel>()), "ShotText (Text)");
    EXPECT_EQ(describe(object.addComponent<Component>()), "ShotText (Component)");
}

}  // namespace
}  // namespace platform
