#include "platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <stdexcept>

#include "support/MathPrinters.h"

namespace vg {
namespace {

// The same orientation: both map the basis the same way (q and -q included).
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-5f) {
  for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()})
    ExpectNear(a * axis, b * axis, tolerance);
}

float CircularDifference(float a, float b) { return std::abs(Mathf::DeltaAngle(a, b)); }

struct AxisYawCase {
  Vector3 euler;
  Vector3 expected;
};

void PrintTo(const AxisYawCase& c, std::ostream* os) { PrintTo(c.euler, os); }

class QuaternionAxisYaw : public testing::TestWithParam<AxisYawCase> {};

TEST_P(QuaternionAxisYaw, ReadsBackExactly) {
  const AxisYawCase c = GetParam();
  const Vector3 read = Quaternion::Euler(c.euler).eulerAngles();
  EXPECT_EQ(read.x, c.expected.x);
  EXPECT_EQ(read.y, c.expected.y);
  EXPECT_EQ(read.z, c.expected.z);
}

INSTANTIATE_TEST_SUITE_P(Table, QuaternionAxisYaw,
                         testing::Values(AxisYawCase{{0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 270.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
                                         AxisYawCase{{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
                                         AxisYawCase{{0.0f, -180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 450.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 360.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                         AxisYawCase{{0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f}},
                                         AxisYawCase{{-90.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}}));

TEST(Quaternion, ASmallNegativeRollReadsNear360) {
  const Vector3 read = Quaternion::Euler(0.0f, 0.0f, -0.005f).eulerAngles();
  EXPECT_FLOAT_EQ(read.z, 359.995f);
  EXPECT_EQ(read.x, 0.0f);
  EXPECT_EQ(read.y, 0.0f);
}

TEST(Quaternion, ReadBackNeverReturns360) {
  // A rotation a hair below a full turn rounds to 360 in float: that is 0.
  const Quaternion almostFull = Quaternion::AngleAxis(-1e-6f, Vector3::up());
  const Vector3 read = almostFull.eulerAngles();
  EXPECT_LT(read.y, 360.0f);
  EXPECT_GE(read.y, 0.0f);
  EXPECT_FALSE(std::signbit(read.y));
}

struct RoundTripCase {
  Vector3 euler;
  Vector3 expected;  // in [0, 360)
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { PrintTo(c.euler, os); }

class QuaternionEulerRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(QuaternionEulerRoundTrip, ReadsTheSameAnglesInRange) {
  const RoundTripCase c = GetParam();
  const Quaternion q = Quaternion::Euler(c.euler);
  const Vector3 read = q.eulerAngles();
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(read[i], 0.0f);
    EXPECT_LT(read[i], 360.0f);
    EXPECT_LT(CircularDifference(read[i], c.expected[i]), 2e-3f) << "axis " << i << " read " << read[i];
  }
  ExpectSameRotation(Quaternion::Euler(read), q);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerRoundTrip,
    testing::Values(RoundTripCase{{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
                    RoundTripCase{{-30.0f, 200.0f, 10.0f}, {330.0f, 200.0f, 10.0f}},
                    RoundTripCase{{10.0f, -170.0f, -100.0f}, {10.0f, 190.0f, 260.0f}},
                    RoundTripCase{{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},
                    RoundTripCase{{-89.0f, 350.0f, 359.0f}, {271.0f, 350.0f, 359.0f}},
                    RoundTripCase{{300.0f, 10.0f, 0.0f}, {300.0f, 10.0f, 0.0f}},
                    RoundTripCase{{0.0f, 720.5f, 0.0f}, {0.0f, 0.5f, 0.0f}},
                    RoundTripCase{{5.0f, 0.0f, 175.0f}, {5.0f, 0.0f, 175.0f}},
                    // A pitch past vertical reads as the equivalent rotation with pitch in [-90, 90].
                    RoundTripCase{{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}}));

TEST(Quaternion, StraightUpOrDownPutsTheTurnIntoYaw) {
  for (float pitch : {90.0f, -90.0f}) {
    const Quaternion q = Quaternion::Euler(pitch, 30.0f, 0.0f);
    const Vector3 read = q.eulerAngles();
    EXPECT_EQ(read.x, pitch > 0.0f ? 90.0f : 270.0f);
    EXPECT_NEAR(read.y, 30.0f, 1e-3f);
    EXPECT_EQ(read.z, 0.0f);
    ExpectSameRotation(Quaternion::Euler(read), q, 1e-4f);
  }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const float x = 25.0f, y = -70.0f, z = 40.0f;
  const Quaternion composed = Quaternion::AngleAxis(y, Vector3::up()) *
                              Quaternion::AngleAxis(x, Vector3::right()) *
                              Quaternion::AngleAxis(z, Vector3::forward());
  ExpectSameRotation(Quaternion::Euler(x, y, z), composed);
  EXPECT_TRUE(Quaternion::Euler(x, y, z) == composed);
}

// World-axis size of a box of the given local size under the rotation.
Vector3 WorldSize(Quaternion q, Vector3 size) {
  const Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
  Vector3 world;
  for (int j = 0; j < 3; ++j) {
    world.x += std::abs(cols[j].x) * size[j];
    world.y += std::abs(cols[j].y) * size[j];
    world.z += std::abs(cols[j].z) * size[j];
  }
  return world;
}

TEST(Quaternion, HitVolumeRotationsLayTheBoxOutTwoOneThree) {
  for (float yaw : {90.0f, -90.0f}) {
    ExpectNear(WorldSize(Quaternion::Euler(0.0f, yaw, 90.0f), {1.0f, 3.0f, 2.0f}), {2.0f, 1.0f, 3.0f});
  }
}

TEST(Quaternion, PositiveYawTurnsForwardTowardsRight) {
  ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::up());
  // Axis rotations map axes onto axes exactly.
  const Vector3 r = Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward();
  EXPECT_EQ(r.x, 1.0f);
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
  const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f), b = Quaternion::Euler(-40.0f, 50.0f, 60.0f);
  const Vector3 v(0.3f, -1.2f, 2.0f);
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear((Quaternion::Inverse(a) * a) * v, v);
  EXPECT_TRUE(a * Quaternion::Inverse(a) == Quaternion::Identity());
  Quaternion c = a;
  c *= b;
  EXPECT_TRUE(c == a * b);
}

TEST(Quaternion, EqualityIsADotAboveOneMinusOneEMinusSix) {
  EXPECT_TRUE(Quaternion::Identity() == Quaternion::AngleAxis(0.1f, Vector3::up()));
  EXPECT_FALSE(Quaternion::Identity() == Quaternion::AngleAxis(0.2f, Vector3::up()));
  // The same orientation with the opposite sign is not equal under the dot rule.
  const Quaternion q = Quaternion::Euler(0.0f, 270.0f, 0.0f);
  EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
  EXPECT_TRUE(Quaternion::Euler(0.0f, 90.0f, 0.0f) != Quaternion::Euler(0.0f, -90.0f, 0.0f));
}

TEST(Quaternion, AngleIsZeroToOneEightyFromTheAbsoluteDot) {
  EXPECT_GE(Quaternion::Angle(Quaternion::Euler(0.0f, 90.0f, 0.0f), Quaternion::Euler(0.0f, -90.0f, 0.0f)),
            180.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 30.0f, 0.0f)), 30.0f, 1e-4f);
  const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::Identity());
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward()) == Quaternion::Identity());
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::right()) == Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::left()).eulerAngles().y, 270.0f);
  for (Vector3 d : {Vector3(1.0f, 2.0f, 3.0f), Vector3(-4.0f, 0.5f, -1.0f), Vector3(0.0f, -1.0f, 0.001f)}) {
    const Quaternion q = Quaternion::LookRotation(d);
    ExpectNear(q * Vector3::forward(), d.normalized());
    // Up stays in the vertical plane of the direction: no roll.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
  }
  // Forward parallel to up still looks that way.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
  ExpectNear(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
             Vector3::right());
}

TEST(Quaternion, FromToRotationCarriesOneDirectionOntoTheOther) {
  const Vector3 targets[] = {Vector3(1.0f, 2.0f, 3.0f), Vector3::back(), Vector3::forward(),
                             Vector3(0.0f, -5.0f, 0.0f)};
  for (Vector3 to : targets) {
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), to) * Vector3::forward(), to.normalized());
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::Identity());
  EXPECT_NEAR(
      Quaternion::Angle(Quaternion::Identity(), Quaternion::FromToRotation(Vector3::up(), Vector3::right())),
      90.0f, 1e-4f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
  const Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
  EXPECT_NEAR(step.eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_TRUE(Quaternion::RotateTowards(from, to, 120.0f) == to);
  EXPECT_TRUE(Quaternion::RotateTowards(to, to, 1.0f) == to);
}

TEST(Quaternion, InterpolationsClampTakeTheShortPathAndStayUnit) {
  const Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f), b = Quaternion::Euler(0.0f, 350.0f, 0.0f);
  // 10 to 350 the short way passes 0, not 180.
  EXPECT_NEAR(CircularDifference(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 0.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(CircularDifference(Quaternion::Lerp(a, b, 0.5f).eulerAngles().y, 0.0f), 0.0f, 1e-3f);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 5.0f) == b ||
              Quaternion::Slerp(a, b, 5.0f) == Quaternion(-b.x, -b.y, -b.z, -b.w));
  ExpectSameRotation(Quaternion::Slerp(a, b, 5.0f), b);
  ExpectSameRotation(Quaternion::Lerp(a, b, -3.0f), a);
  const Quaternion yaw0 = Quaternion::Identity(), yaw90 = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  EXPECT_NEAR(Quaternion::Slerp(yaw0, yaw90, 0.25f).eulerAngles().y, 22.5f, 1e-3f);
  EXPECT_NEAR(Quaternion::SlerpUnclamped(yaw0, yaw90, 1.5f).eulerAngles().y, 135.0f, 1e-3f);
  const Quaternion l = Quaternion::Lerp(yaw0, yaw90, 0.3f);
  EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
  EXPECT_NEAR(Quaternion::LerpUnclamped(yaw0, yaw90, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
}

TEST(Quaternion, AngleAxisRoundTripsAndNormalizeHandlesZero) {
  float angle = 0.0f;
  Vector3 axis;
  Quaternion::AngleAxis(72.0f, Vector3(0.0f, 0.0f, 3.0f)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 72.0f, 1e-4f);
  ExpectNear(axis, Vector3::forward());
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::Identity());
  const Quaternion n = Quaternion(0.0f, 2.0f, 0.0f, 2.0f).normalized();
  EXPECT_FLOAT_EQ(n.y, std::sqrt(0.5f));
  Quaternion s;
  s.SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_EQ(s.eulerAngles().y, 90.0f);
  EXPECT_THROW(s[4], std::out_of_range);
}

}  // namespace
}  // namespace vg
