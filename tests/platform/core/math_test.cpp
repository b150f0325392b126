// The math module's conventions: axes and Euler order, look rotations, clamped and shorter-way
// interpolation, turning limits, and the matrices that cameras and rendering rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Matrix4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace platform {
namespace {

// An absolute tolerance, meant for values of about unit size in single precision.
constexpr float kTolerance = 1e-4f;

// Compares each component separately, so a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Euler angles read back: each in [0, 360) and equal to the expected angle up to a whole turn.
void expectEulerAngles(Vector3 actual, Vector3 expected) {
    // The range is checked apart from the value, because the difference taken below ignores whole
    // turns and would accept -30 for 330.
    for (float angle : {actual.x, actual.y, actual.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
    // Taking the shorter difference lets 359.999 match 0. The tolerance is in degrees and wider
    // than the default, since the angles have been through a rotation and back.
    EXPECT_NEAR(deltaAngle(actual.x, expected.x), 0.0f, 1e-2f) << "pitch " << actual.x;
    EXPECT_NEAR(deltaAngle(actual.y, expected.y), 0.0f, 1e-2f) << "yaw " << actual.y;
    EXPECT_NEAR(deltaAngle(actual.z, expected.z), 0.0f, 1e-2f) << "roll " << actual.z;
}

void expectIdentity(const Matrix4& m, float tolerance = kTolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, tolerance)
                << "element (" << row << ", " << column << ")";
        }
    }
}

TEST(QuaternionTest, YawTurnsForwardTowardsRight) {
    // Negative angles and angles beyond a full turn are included: 400 must act like 40.
    for (float yaw : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -45.0f, 400.0f}) {
        SCOPED_TRACE(yaw);
        // Forward is +z and right is +x, so a yaw of 30 gives (0.5, 0, 0.866). Both ways of
        // building the turn have to agree on this.
        const Vector3 expected{std::sin(yaw * degToRad), 0.0f, std::cos(yaw * degToRad)};
        expectNear(Quaternion::fromEuler({0.0f, yaw, 0.0f}) * Vector3::forward(), expected);
        expectNear(Quaternion::angleAxis(yaw, Vector3::up()) * Vector3::forward(), expected);
    }
    expectNear(Quaternion::fromEuler({0.0f, 90.0f, 0.0f}) * Vector3::forward(), Vector3::right());
    // A positive pitch tilts forward downwards.
    expectNear(Quaternion::fromEuler({90.0f, 0.0f, 0.0f}) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, EulerAppliesRollThenPitchThenYaw) {
    struct Case {
        Vector3 euler;
        Vector3 vector;
        Vector3 expected;
    };
    // Each case gives a different result in any other order of the three turns.
    const std::vector<Case> cases = {
        // Roll takes right to up, then pitch takes up to forward (pitch first: right, then up).
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        // Pitch takes forward to down, which yaw keeps (yaw first: right, which pitch keeps).
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Roll takes up to left, then yaw takes left to forward (yaw first: up, then left).
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        // The inputs are axes and the turns are quarter turns, so each expected result is an axis
        // too, and a wrong order shows up as a different axis and not as a small error.
        expectNear(Quaternion::fromEuler(c.euler) * c.vector, c.expected);
    }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 readBack;
    };
    // Angles outside the range come back shifted by whole turns: -30 as 330, -90 as 270 and 370 as
    // 10.
    const std::vector<Case> cases = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -90, 370}, {330, 270, 10}},
        {{10, 200, 350}, {10, 200, 350}},
        {{300, 0, 0}, {300, 0, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        // A pitch past straight down reads as the same rotation with pitch in [0, 90].
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        const Quaternion rotation = Quaternion::fromEuler(c.euler);
        expectEulerAngles(rotation.eulerAngles(), c.readBack);
        // Reading back may change all three angles, as in the last case, so the round trip is
        // checked on the rotation itself.
        EXPECT_TRUE(Quaternion::fromEuler(rotation.eulerAngles()) == rotation);
    }
}

// With pitch at 90 or -90, yaw and roll turn about the same vertical axis, so only their
// combination can be recovered. The read-back puts all of it into yaw and leaves roll at 0. Pitch
// 90 with yaw 30 and roll 20 comes back as yaw 10, the difference; at pitch -90 the two add up to
// 50.
TEST(QuaternionTest, EulerAnglesAtGimbalLockKeepTheRotation) {
    for (Vector3 euler : {Vector3{90, 30, 20}, Vector3{-90, 30, 20}, Vector3{90, 0, 45}}) {
        SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
        const Quaternion rotation = Quaternion::fromEuler(euler);
        const Vector3 readBack = rotation.eulerAngles();
        EXPECT_NEAR(deltaAngle(readBack.x, euler.x), 0.0f, 1e-2f);
        EXPECT_NEAR(readBack.z, 0.0f, 1e-3f);
        // Yaw and roll may differ from the input, so the rotations are compared by where they send
        // the three axes, which determines a rotation completely.
        for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
            expectNear(Quaternion::fromEuler(readBack) * axis, rotation * axis, 1e-3f);
        }
    }
}

TEST(QuaternionTest, LookRotationWithWorldUp) {
    struct Case {
        Vector3 direction;
        Vector3 euler;
    };
    // The directions are deliberately not all unit vectors: only where they point may matter. A
    // downward slope gives a positive pitch of 45, an upward one -45, which reads back as 315.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {0, 0, 0}},    {{1, 0, 1}, {0, 45, 0}},  {{-3, 0, 0}, {0, 270, 0}},
        {{0, 0, -1}, {0, 180, 0}}, {{0, -1, 1}, {45, 0, 0}}, {{0, 1, 1}, {315, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.direction.x << " " << c.direction.y << " " << c.direction.z);
        const Quaternion rotation = Quaternion::lookRotation(c.direction);
        expectNear(rotation * Vector3::forward(), c.direction.normalized());
        // These two checks rule out roll and an upside-down result, neither of which the forward
        // check would notice.
        EXPECT_NEAR((rotation * Vector3::right()).y, 0.0f, kTolerance) << "right stays level";
        EXPECT_GT((rotation * Vector3::up()).y, 0.0f) << "up stays up";
        expectEulerAngles(rotation.eulerAngles(), c.euler);
    }
}

TEST(QuaternionTest, LookRotationDegenerateDirections) {
    // A zero vector gives no direction to look in, so the result is no rotation at all.
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()) == Quaternion::identity());
    // Straight up or down along the up hint: the forward axis still follows the direction.
    expectNear(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    expectNear(Quaternion::lookRotation({0, -2, 0}) * Vector3::forward(), Vector3::down());
    // Another up hint rolls the rotation about its forward axis.
    const Quaternion rolled = Quaternion::lookRotation(Vector3::forward(), Vector3::right());
    // Forward is already in place here, so the hint can only act as roll: up ends where right was.
    expectNear(rolled * Vector3::up(), Vector3::right());
}

TEST(QuaternionTest, ComposeInverseAndFromTo) {
    const Quaternion yaw = Quaternion::angleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::angleAxis(90, Vector3::right());
    // a * b applies b first.
    expectNear((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward()));
    // Pitch takes forward to down, and a yaw about the vertical leaves it there. In the other
    // order yaw would give right, which the pitch keeps.
    expectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    const Quaternion q = Quaternion::fromEuler({20, 130, -40});
    EXPECT_TRUE(q * q.inverse() == Quaternion::identity());
    expectNear(q.inverse() * (q * Vector3{1, 2, 3}), {1, 2, 3});
    // The angle between rotations is in degrees.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(q, q), 0.0f, 1e-3f);

    // The third pair points in opposite directions, where the turning axis is not unique, and the
    // fourth is parallel but of different length, where no turn is needed.
    const std::vector<std::pair<Vector3, Vector3>> pairs = {
        {Vector3::forward(), Vector3::right()},
        {{1, 2, 3}, {-2, 0.5f, 1}},
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), {0, 5, 0}},
    };
    for (const auto& [from, to] : pairs) {
        // Both sides are normalised because a rotation cannot change length; only the directions
        // have to match.
        expectNear(Quaternion::fromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(QuaternionTest, NormalisedLerpTakesTheShorterWayAndClamps) {
    const Quaternion a = Quaternion::identity();
    const Quaternion quarter = Quaternion::angleAxis(90, Vector3::up());
    // The same rotation written with the opposite sign: halfway must still be a 45 degree turn.
    const Quaternion flipped{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    // Against the identity, the flipped form has a negative dot product. Blending it without
    // changing its sign first would give a turn of -135 degrees at the halfway point instead of
    // 45.
    for (const Quaternion& b : {quarter, flipped}) {
        expectNear(Quaternion::lerp(a, b, 0.5f) * Vector3::forward(),
                   {std::sin(pi / 4), 0, std::cos(pi / 4)});
        // A factor above 1 is held at 1 and one below 0 at 0, so the blend stops at its ends.
        EXPECT_TRUE(Quaternion::nlerp(a, b, 2.0f) == quarter);
        EXPECT_TRUE(Quaternion::lerp(a, b, -1.0f) == a);
        // At the midpoint a normalised linear blend and a spherical one agree by symmetry, so both
        // expect the same 45 degrees.
        expectNear(Quaternion::slerp(a, b, 0.5f) * Vector3::forward(),
                   {std::sin(pi / 4), 0, std::cos(pi / 4)});
        EXPECT_TRUE(Quaternion::slerp(a, b, 3.0f) == quarter);
    }
    // Across 0/360 of yaw the short way passes through 0, not 180.
    const Quaternion across = Quaternion::lerp(Quaternion::fromEuler({0, 350, 0}),
                                               Quaternion::fromEuler({0, 10, 0}), 0.5f);
    // The result may land a rounding error below 0 and read as nearly 360, which this comparison
    // accepts.
    expectEulerAngles(across.eulerAngles(), {0, 0, 0});
}

TEST(QuaternionTest, RotateTowardsStopsAtTheLimitAndNeverPasses) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::angleAxis(90, Vector3::up());
    // The limit is in degrees here, unlike the vector version tested below, which takes radians.
    const Quaternion step = Quaternion::rotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::angle(step, to), 60.0f, 1e-2f);
    // The limit exceeds the 90 degrees between the two, so the result is the target and not a turn
    // of 120.
    EXPECT_TRUE(Quaternion::rotateTowards(from, to, 120) == to);
    EXPECT_TRUE(Quaternion::rotateTowards(to, to, 5) == to);
}

TEST(Vector3Test, RotateTowardsLimitsAngleAndLength) {
    struct Case {
        Vector3 current;
        Vector3 target;
        float maxRadians;
        float maxLength;
        Vector3 expected;
    };
    // Angle and length are limited separately, so one may reach its target while the other is
    // still on the way.
    const std::vector<Case> cases = {
        // 30 degrees of the 90, and the length moves 0.5 of the way from 1 to 2.
        {Vector3::forward(), Vector3::right() * 2, pi / 6, 0.5f,
         Vector3{std::sin(pi / 6), 0, std::cos(pi / 6)} * 1.5f},
        // Generous limits land exactly on the target.
        {Vector3::forward(), Vector3::right() * 2, 10, 50, Vector3::right() * 2},
        // No turn allowed: only the length changes.
        {{0, 0, 3}, {4, 0, 0}, 0, 0.5f, {0, 0, 3.5f}},
        // A zero vector has no direction: the length step is a plain move.
        {Vector3::zero(), {0, 3, 0}, 1, 1, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        expectNear(Vector3::rotateTowards(c.current, c.target, c.maxRadians, c.maxLength),
                   c.expected);
    }
    // Opposite directions: a quarter turn leaves it perpendicular, at the same length.
    const Vector3 sideways = Vector3::rotateTowards(Vector3::forward(), Vector3::back(), pi / 2, 0);
    EXPECT_NEAR(Vector3::dot(sideways, Vector3::forward()), 0.0f, kTolerance);
    EXPECT_NEAR(sideways.length(), 1.0f, kTolerance);
}

TEST(Vector3Test, BasicsAndProjections) {
    EXPECT_TRUE(Vector3::zero().normalized() == Vector3::zero());
    EXPECT_TRUE((Vector3{3, 0, 4}.normalized() == Vector3{0.6f, 0, 0.8f}));
    // This fixes the handedness of the axes: up cross forward is right, not left.
    EXPECT_TRUE(Vector3::cross(Vector3::up(), Vector3::forward()) == Vector3::right());
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), {1, 0, 1}), 45.0f, 1e-3f);
    // The lengths involve a square root of 2, so rounding can bring the cosine slightly above 1,
    // where an arc cosine has no result. The angle must still come out as 0.
    EXPECT_NEAR(Vector3::angle({1, 1, 0}, {1, 1, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::angle(Vector3::up(), Vector3::down()), 180.0f, 1e-3f);
    // The vector projected onto has length 5, which must not scale the result.
    expectNear(Vector3::project({2, 3, 4}, {0, 5, 0}), {0, 3, 0});
    expectNear(Vector3::projectOnPlane({2, 3, 4}, Vector3::up()), {2, 0, 4});
    expectNear(Vector3::moveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
    // The step of 4 is longer than the distance of 1, so the move ends on the target instead of
    // passing it.
    expectNear(Vector3::moveTowards({0, 0, 0}, {0, 0, 1}, 4), {0, 0, 1});
    expectNear(Vector3::scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18});
    // Equality may absorb rounding, but not a difference as large as 0.001.
    EXPECT_FALSE((Vector3{0, 0, 0} == Vector3{0, 0, 1e-3f}));
}

TEST(InterpolationTest, LinearInterpolationClampsItsFactor) {
    struct Case {
        float t;
        float expected;
    };
    const std::vector<Case> cases = {{-1, 2}, {0, 2}, {0.25f, 2.5f}, {1, 4}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(lerp(2, 4, c.t), c.expected);
        // The end points are chosen so that each component follows from the scalar result: at 0.25
        // that is 2.5, and the vector is (2.5, 0.5, -2.5).
        expectNear(Vector3::lerp({2, 0, -2}, {4, 2, -4}, c.t),
                   {c.expected, c.expected - 2, -c.expected});
        EXPECT_TRUE(Vector2::lerp({2, 2}, {4, 4}, c.t) == (Vector2{c.expected, c.expected}));
    }
    // Without clamping the factor 2 runs on past the end: 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(lerpUnclamped(2, 4, 2), 6);
    expectNear(Vector3::lerpUnclamped({0, 0, 0}, {1, 1, 1}, -1), {-1, -1, -1});
    EXPECT_FLOAT_EQ(inverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(inverseLerp(2, 4, 9), 1);
    // An empty range would mean dividing by zero; the defined answer is 0, wherever the value
    // lies.
    EXPECT_FLOAT_EQ(inverseLerp(2, 2, 9), 0);
}

TEST(InterpolationTest, AnglesGoTheShortWayAround) {
    struct Case {
        float a;
        float b;
        float t;
        float expected;
    };
    // Results count on from the first angle and are not wrapped into a range: halfway from 350 to
    // 10 is 360, and halfway from 0 to 270 is -45.
    const std::vector<Case> cases = {
        {350, 10, 0.5f, 360},    // across 360 upwards: not back through 180
        {10, 350, 0.5f, 0},      // across 0 downwards
        {0, 270, 0.5f, -45},     // 270 is a quarter turn the other way
        {170, -170, 0.5f, 180},  // -170 is 190
        {90, 180, 2, 180},       // factor clamped
        {90, 180, -1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
        EXPECT_NEAR(lerpAngle(c.a, c.b, c.t), c.expected, kTolerance);
    }
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    // 540 is 180 after removing a whole turn, and an exact half turn is reported as positive.
    EXPECT_FLOAT_EQ(deltaAngle(0, 540), 180);
    // The way from 350 to 20 is 30 degrees and the limit is 15, giving 365, again not wrapped.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 20, 15), 365);
    // Only 15 degrees remain and 30 are allowed, so the target is returned as it was given: 5, not
    // 365.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 5, 30), 5);
}

TEST(MathUtilTest, ScalarHelpers) {
    EXPECT_FLOAT_EQ(repeat(370, 360), 10);
    // Unlike a plain floating-point remainder, which would be -1, a negative input wraps up into
    // the range.
    EXPECT_FLOAT_EQ(repeat(-1, 360), 359);
    // The value climbs to 2 and comes back down, so 3 gives 1. A full cycle is 4 long, so 5 is one
    // unit into the next climb and gives 1 as well.
    EXPECT_FLOAT_EQ(pingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(pingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(moveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(moveTowards(9, 10, 3), 10);
    // Zero counts as positive, so the result can be used as a factor without wiping out the
    // product.
    EXPECT_FLOAT_EQ(sign(0), 1);
    EXPECT_FLOAT_EQ(sign(-0.5f), -1);
    EXPECT_FLOAT_EQ(clamp(5, -1, 1), 1);
    EXPECT_TRUE(approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
}

TEST(MathUtilTest, SmoothDampSettlesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0;
    float velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // it must be kept between frames and reset for a new motion. The speed limit of 1000 is
        // too high to matter in this half.
        value = smoothDamp(value, 10, velocity, 0.3f, 1000, 1.0f / 60);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    // The 300 frames make up 5 seconds, many times the smoothing time of 0.3.
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    value = 0;
    velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        // At 5 units per second, one second of frames covers about 5 of the 100 units, so the
        // target stays far away and the limit is what holds the speed down.
        value = smoothDamp(value, 100, velocity, 0.3f, 5, 1.0f / 60);
        EXPECT_LE(value - before, 5.0f / 60 + 1e-4f);
    }
}

TEST(Matrix4Test, TransformsAndGeneralInverse) {
    const Vector3 position{1, -2, 3};
    const Quaternion rotation = Quaternion::fromEuler({10, 70, -30});
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4 trs = Matrix4::TRS(position, rotation, scale);
    const Vector3 point{0.3f, 4, -1};
    // The point is scaled first, then rotated, then moved.
    expectNear(trs.multiplyPoint(point), position + rotation * Vector3::scale(scale, point));
    // A vector stands for a direction or offset, so the position is left out while rotation and
    // scale still apply.
    expectNear(trs.multiplyVector(point), rotation * Vector3::scale(scale, point));
    // The matrix is multiplied from both sides, as matrix products depend on order.
    expectIdentity(trs * trs.inverse());
    expectIdentity(trs.inverse() * trs);

    const Matrix4 projection = Matrix4::perspective(60, 16.0f / 9, 0.3f, 1000);
    // A perspective matrix does not have the bottom row of a plain transform, so an inverse that
    // relied on that row would fail here.
    expectIdentity(projection * projection.inverse());
    // A rotation's transpose is its inverse.
    const Matrix4 turn = Matrix4::rotation(rotation);
    expectIdentity(turn.transpose() * turn);

    // A scale of 0 on y flattens space and cannot be undone. The inverse is then all zeros, a
    // result that callers can test for.
    const Matrix4 singular = Matrix4::scale({1, 0, 1});
    for (float element : singular.inverse().elements)
        EXPECT_EQ(element, 0.0f);
}

TEST(Matrix4Test, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60;
    const float aspect = 2;
    const Matrix4 projection = Matrix4::perspective(fov, aspect, 1, 100);
    // Half the height of the view at depth 1, about 0.577 for 60 degrees; it grows in proportion
    // to the depth.
    const float halfHeight = std::tan(fov * degToRad / 2);
    struct Case {
        Vector3 cameraSpace;
        Vector3 normalised;
    };
    // The near plane maps to depth -1 and the far plane to 1. The top edge at depth 10 lies at y =
    // 5.77 and must map to 1, and the left edge at depth 50 lies at x = -57.7 and must map to -1.
    // Depth does not change evenly in between, so those two cases take their z from the matrix
    // itself and check only x and y.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {0, 0, -1}},
        {{0, 0, 100}, {0, 0, 1}},
        {{0, halfHeight * 10, 10}, {0, 1, projection.multiplyPoint({0, 0, 10}).z}},
        {{-aspect * halfHeight * 50, 0, 50}, {-1, 0, projection.multiplyPoint({0, 0, 50}).z}},
    };
    for (const Case& c : cases)
        expectNear(projection.multiplyPoint(c.cameraSpace), c.normalised);

    // The arguments are left, right, bottom, top, near and far. Opposite corners of the box must
    // land on opposite corners of the cube from -1 to 1.
    const Matrix4 box = Matrix4::orthographic(-4, 4, -2, 2, 1, 11);
    expectNear(box.multiplyPoint({4, -2, 1}), {1, -1, -1});
    expectNear(box.multiplyPoint({-4, 2, 11}), {-1, 1, 1});
}

TEST(Matrix4Test, LookAtPutsTheTargetStraightAhead) {
    const Vector3 eye{3, 4, -5};
    const Vector3 target{-1, 1, 2};
    const Matrix4 view = Matrix4::lookAt(eye, target);
    // The view looks along +z, so the target lies on that axis at its true distance, here the
    // square root of 74, about 8.6.
    expectNear(view.multiplyPoint(target), {0, 0, Vector3::distance(eye, target)});
    expectNear(view.multiplyPoint(eye), Vector3::zero());
    const Matrix4 cameraToWorld =
        Matrix4::TRS(eye, Quaternion::lookRotation(target - eye), Vector3::one());
    // The view matrix must undo the placement of a camera that stands at the eye and is turned by
    // the matching look rotation.
    expectIdentity(view * cameraToWorld);
    // A point above the target appears above the centre of the view.
    EXPECT_GT(view.multiplyPoint(target + Vector3::up()).y, 0.0f);
}

}  // namespace
}  // namespace platform
