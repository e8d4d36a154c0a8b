#include "camera/rails/PathMath.h"

#include <gtest/gtest.h>

#include "support/MathPrinters.h"

namespace vg::test {
namespace {

void ExpectQuaternion(Quaternion actual, Quaternion expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
  EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(PathMathTest, BezierEndsAreTheCurvesEndPointsAndTheFloatFormTakesItsHandlesCrosswise) {
  const Vector3 p0{1, 2, 3}, p1{4, -5, 6}, p2{-7, 8, 9}, p3{10, 11, -12};
  EXPECT_EQ(PathMath::CubicBezier(0.0f, p0, p1, p2, p3).x, p0.x);
  EXPECT_EQ(PathMath::CubicBezier(1.0f, p0, p1, p2, p3).z, p3.z);
  EXPECT_EQ(PathMath::CubicBezier(0.0f, Vector2{1, 2}, Vector2{3, 4}, Vector2{5, 6}, Vector2{7, 8}).y, 2.0f);
  EXPECT_EQ(PathMath::CubicBezier(1.0f, Vector2{1, 2}, Vector2{3, 4}, Vector2{5, 6}, Vector2{7, 8}).x, 7.0f);
  // a = 0 to c = 3, d = 10 the handle at the start, b = 1 the handle at the end.
  EXPECT_EQ(PathMath::CubicBezier(0.0f, 1.0f, 3.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_EQ(PathMath::CubicBezier(0.0f, 1.0f, 3.0f, 10.0f, 1.0f), 3.0f);
  // u³·0 + 3u²t·10 + 3ut²·1 + t³·3 at t = 0.5.
  EXPECT_FLOAT_EQ(PathMath::CubicBezier(0.0f, 1.0f, 3.0f, 10.0f, 0.5f), 3.75f + 0.375f + 0.375f);
  ExpectNear(
      PathMath::CubicBezier(0.5f, Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{1, 0, 0}, Vector3{3, 0, 0}),
      Vector3{4.5f, 0, 0});
}

TEST(PathMathTest, HermiteAtTensionZeroIsCatmullRomAndAtTensionOneHasFlatTangents) {
  struct Case {
    const char* name;
    float tension;
    float bias;
    float expected;
  };
  const Case cases[] = {
      {.name = "Catmull-Rom tangents", .tension = 0.0f, .bias = 0.0f, .expected = 1.453125f},
      {.name = "zero tangents", .tension = 1.0f, .bias = 0.0f, .expected = 1.3125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(PathMath::Hermite(0.0f, 1.0f, 3.0f, 4.0f, 0.25f, c.tension, c.bias), c.expected);
    EXPECT_FLOAT_EQ(PathMath::Hermite(Vector2{0, 0}, Vector2{1, 1}, Vector2{3, 3}, Vector2{4, 4}, 0.25f,
                                      c.tension, c.bias)
                        .y,
                    c.expected);
    EXPECT_FLOAT_EQ(PathMath::Hermite(Vector3{0, 0, 0}, Vector3{1, 0, 1}, Vector3{3, 0, 3}, Vector3{4, 0, 4},
                                      0.25f, c.tension, c.bias)
                        .z,
                    c.expected);
  }
  EXPECT_FLOAT_EQ(PathMath::CatmullRom(0.0f, 1.0f, 3.0f, 4.0f, 0.25f), 1.453125f);
  EXPECT_EQ(PathMath::CatmullRom(0.0f, 1.0f, 3.0f, 4.0f, 0.0f), 1.0f);
  EXPECT_EQ(
      PathMath::CatmullRom(Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3{9, 9, 9}, 1.0f),
      (Vector3{4, 5, 6}));
}

TEST(PathMathTest, SmoothStepDoesNotClamp) {
  EXPECT_EQ(PathMath::SmoothStep(-1.0f), 5.0f);
  EXPECT_EQ(PathMath::SmoothStep(2.0f), -4.0f);
  EXPECT_EQ(PathMath::SmoothStep(0.5f), 0.5f);
}

TEST(PathMathTest, RotationHelpersAtTheirSpecialValues) {
  const Quaternion identity = Quaternion::Identity();
  ExpectQuaternion(PathMath::Normalize({0, 0, 0, 0}), identity);
  ExpectQuaternion(PathMath::Normalize({0, 0, 0, 2}), identity);
  ExpectQuaternion(PathMath::Log(identity), {0, 0, 0, 0});
  ExpectQuaternion(PathMath::Exp({0, 0, 0, 0}), identity);
  // Exp ignores w and Log drops it: they undo each other on a unit rotation.
  const Quaternion turn = Quaternion::Euler(0, 70, 0);
  ExpectQuaternion(PathMath::Exp(PathMath::Log(turn)), turn, 1e-5f);
  ExpectQuaternion(PathMath::Conjugate({1, 2, 3, 4}), {-1, -2, -3, 4});
  ExpectQuaternion(PathMath::LogDifference(turn, turn), {0, 0, 0, 0});
  ExpectQuaternion(PathMath::LerpNormalized({0, 0, 0, 1}, {0, 0, 0, -1}, 0.5f), identity);
}

TEST(PathMathTest, SlerpNoInvertBlendsEqualRotationsLinearlyAndOppositeOnesThroughThePerpendicular) {
  const Quaternion p = Quaternion::Euler(10, 20, 30);
  const Quaternion minusP{-p.x, -p.y, -p.z, -p.w};
  ExpectQuaternion(PathMath::SlerpNoInvert(p, p, 0.3f), p);
  ExpectQuaternion(PathMath::SlerpNoInvert(p, minusP, 0.0f), p);
  ExpectQuaternion(PathMath::SlerpNoInvert(p, minusP, 1.0f), {-p.y, p.x, -p.w, p.z});
  // No flip to the shorter arc: half-way toward -q is not q.
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
  const Quaternion half = PathMath::SlerpNoInvert(Quaternion::Identity(), minusQ, 0.5f);
  // The long way: 270 degrees about y at its half, 135 degrees.
  ExpectQuaternion(half, {0, -0.9238795f, 0, 0.3826834f}, 1e-5f);
}

TEST(PathMathTest, SquadOfFourEqualKeysStaysOnTheKey) {
  const Quaternion key = Quaternion::Euler(15, -40, 5);
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
    SCOPED_TRACE(t);
    ExpectQuaternion(PathMath::Squad(key, key, key, key, t), key, 1e-6f);
  }
  // Between two keys it starts at the first and ends at the second.
  const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  ExpectQuaternion(PathMath::Squad(a, a, b, b, 0.0f), a, 1e-6f);
  ExpectQuaternion(PathMath::Squad(a, a, b, b, 1.0f), b, 1e-6f);
}

TEST(PathMathTest, AnglesWrapOnceAndClampToTheNegatedRange) {
  struct Case {
    float angle, min, max, expected;
  };
  const Case cases[] = {
      {.angle = -400, .min = -10, .max = 80, .expected = -40},
      {.angle = -800, .min = 0, .max = 1000, .expected = -440},
      {.angle = 30, .min = -10, .max = 80, .expected = 10},
      {.angle = 400, .min = -90, .max = 90, .expected = 40},
      {.angle = 800, .min = -1000, .max = 0, .expected = 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(PathMath::ClampAngle(c.angle, c.min, c.max), c.expected);
  }
  EXPECT_FLOAT_EQ(PathMath::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), 90.0f);
  EXPECT_FLOAT_EQ(PathMath::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), -90.0f);
}

}  // namespace
}  // namespace vg::test
