#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/core/Vector2.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector3Int.h"
#include "platform/core/Vector4.h"
#include "support/MathPrinters.h"

namespace vg {
namespace {

TEST(Vector3, EqualityIsASquaredDistanceBelowOneEMinusTen) {
  // Offsets from zero, so the squared distance is exactly what is compared.
  EXPECT_TRUE(Vector3(9e-6f, 0.0f, 0.0f) == Vector3::zero());
  EXPECT_TRUE(Vector3(5e-6f, 5e-6f, 5e-6f) == Vector3::zero());
  EXPECT_FALSE(Vector3(1.1e-5f, 0.0f, 0.0f) == Vector3::zero());
  EXPECT_FALSE(Vector3(6e-6f, 6e-6f, 6e-6f) == Vector3::zero());
  EXPECT_TRUE(Vector3(0.0f, 1.0f, 0.0f) == Vector3(0.0f, 1.000001f, 0.0f));
  EXPECT_TRUE(Vector3::up() != Vector3::down());
  EXPECT_TRUE(Vector2(9e-6f, 0.0f) == Vector2::zero());
  EXPECT_FALSE(Vector2(1.1e-5f, 0.0f) == Vector2::zero());
  EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 9e-6f) == Vector4::zero());
  EXPECT_FALSE(Vector4(0.0f, 0.0f, 0.0f, 1.1e-5f) == Vector4::zero());
}

TEST(Vector3, NormalizedIsZeroAtOrBelowOneEMinusFive) {
  EXPECT_EQ(Vector3(1e-5f, 0.0f, 0.0f).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  const Vector3 tiny = Vector3(2e-5f, 0.0f, 0.0f).normalized();
  EXPECT_FLOAT_EQ(tiny.x, 1.0f);
  const Vector3 n = Vector3(3.0f, 0.0f, 4.0f).normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.z, 0.8f);
  Vector3 v(0.0f, 0.0f, 5e-6f);
  v.Normalize();
  EXPECT_EQ(v.z, 0.0f);
  EXPECT_FALSE(std::isnan(Vector3::Normalize(Vector3::zero()).x));
  EXPECT_EQ(Vector2(0.0f, 1e-5f).normalized().y, 0.0f);
  EXPECT_FLOAT_EQ(Vector2(0.0f, -2.0f).normalized().y, -1.0f);
  EXPECT_EQ(Vector4(1e-5f, 0.0f, 0.0f, 0.0f).normalized().x, 0.0f);
}

TEST(Vector3, AngleIsUnsignedDegreesAndZeroForAZeroVector) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1.0f, 1.0f, 0.0f), Vector3::right()), 45.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::forward(), Vector3::forward() * 7.0f), 0.0f);
  // Either vector (near) zero: 0, so a zero ground tangent reads as flat.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::up(), Vector3::zero()), 0.0f);
  // "Near zero" is the engine's: the product of the lengths below 1e-15.
  EXPECT_EQ(Vector3::Angle(Vector3(1e-16f, 0.0f, 0.0f), Vector3::up()), 0.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1e-8f, 0.0f, 0.0f), Vector3::up()), 90.0f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::right()), 0.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::up(), Vector2::left()), 90.0f);
}

TEST(Vector3, SignedAngleFollowsTheAxis) {
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector3, CrossAndDotUseTheEngineHandedness) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, -5.0f, 6.0f)), 12.0f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedDoesNot) {
  const Vector3 a(0.0f, 2.0f, 0.0f), b(4.0f, 6.0f, -8.0f);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(1.0f, 3.0f, -2.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(8.0f, 10.0f, -16.0f));
  EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), 5.0f), Vector2::one());
  EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), -5.0f), Vector4::zero());
}

TEST(Vector3, MoveTowardsReturnsTheTargetItselfWhenWithinReach) {
  const Vector3 target(0.1f, 0.2f, 0.3f);
  const Vector3 reached = Vector3::MoveTowards(Vector3::zero(), target, 1.0f);
  EXPECT_EQ(reached.x, target.x);
  EXPECT_EQ(reached.y, target.y);
  EXPECT_EQ(reached.z, target.z);
  const Vector3 step = Vector3::MoveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 10.0f), 2.5f);
  EXPECT_FLOAT_EQ(step.z, 2.5f);
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3.0f, 4.0f), 5.0f).x, 3.0f);
  EXPECT_FLOAT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3.0f, 4.0f), 1.0f).y, 0.8f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v(2.0f, 3.0f, -1.0f);
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up() * 5.0f), Vector3(2.0f, 0.0f, -1.0f));
  EXPECT_EQ(Vector3::Project(v, Vector3::up() * 5.0f), Vector3(0.0f, 3.0f, 0.0f));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
  EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 0.6f, 0.8f), 5.0f), Vector3(0.0f, 0.6f, 0.8f));
  EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 0.0f, -1.0f)), Vector3(4.0f, 0.0f, 1.0f));
  EXPECT_EQ(Vector3::Min(v, Vector3::zero()), Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(Vector3::Max(v, Vector3::zero()), Vector3(2.0f, 3.0f, 0.0f));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
}

TEST(Vector3, RotateTowardsTurnsByRadiansAndKeepsLengthWithZeroMagnitudeDelta) {
  const Vector3 turned =
      Vector3::RotateTowards(Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f), Mathf::PI / 4.0f, 0.0f);
  ExpectNear(turned, Vector3(std::sqrt(2.0f), 0.0f, std::sqrt(2.0f)));
  // Enough turn reaches the target direction; the length moves by at most the magnitude delta.
  const Vector3 arrived =
      Vector3::RotateTowards(Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f), 10.0f, 1.0f);
  ExpectNear(arrived, Vector3(0.0f, 0.0f, 3.0f));
  // Opposite vectors still turn (about some perpendicular axis).
  const Vector3 opposite = Vector3::RotateTowards(Vector3::right(), Vector3::left(), Mathf::PI / 2.0f, 0.0f);
  EXPECT_NEAR(Vector3::Angle(opposite, Vector3::right()), 90.0f, 1e-3f);
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3, SlerpInterpolatesDirectionOnTheSphereAndLengthLinearly) {
  const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f);
  EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::right()), 45.0f, 1e-3f);
  EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::up(), 7.0f), Vector3::up());
  EXPECT_NEAR(Vector3::SlerpUnclamped(Vector3::right(), Vector3::up(), 2.0f).x, -1.0f, 1e-5f);
}

TEST(Vector3, SmoothDampSettlesOnTheTarget) {
  Vector3 velocity;
  Vector3 position;
  const Vector3 target(3.0f, -4.0f, 12.0f);
  for (int frame = 0; frame < 300; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    ASSERT_LE(Vector3::Distance(position, Vector3::zero()), target.magnitude() + 1e-4f);
  }
  ExpectNear(position, target, 1e-3f);
  Vector2 velocity2;
  const Vector2 p2 = Vector2::SmoothDamp(Vector2::zero(), Vector2(10.0f, 0.0f), velocity2, 1.0f, 2.0f, 0.5f);
  EXPECT_LE(p2.x, 1.0f + 1e-4f);
}

TEST(Vector3, IndexingIsChecked) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  v[2] = 9.0f;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v.z, 9.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(v[-1], std::out_of_range);
  EXPECT_THROW(Vector2()[2], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
  EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

TEST(Vector3, ArithmeticAndConversions) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  v += Vector3::one();
  v *= 2.0f;
  EXPECT_EQ(v, Vector3(4.0f, 6.0f, 8.0f));
  EXPECT_EQ(0.5f * v - v / 2.0f, Vector3::zero());
  EXPECT_EQ(-v, Vector3(-4.0f, -6.0f, -8.0f));
  const Vector2 flat = v;
  EXPECT_EQ(flat, Vector2(4.0f, 6.0f));
  const Vector3 lifted = Vector2(1.0f, 2.0f);
  EXPECT_EQ(lifted.z, 0.0f);
  const Vector4 four = v;
  EXPECT_EQ(four.w, 0.0f);
  const Vector3 back = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_EQ(back, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, 5.0f), Vector2(8.0f, 15.0f));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector3Int, ExactEqualityAndWrappingArithmetic) {
  EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int(1, 1, 1), Vector3Int(2, 3, 4));
  EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
  EXPECT_EQ((Vector3Int(INT_MAX, 0, 0) + Vector3Int(1, 0, 0)).x, INT_MIN);
  EXPECT_EQ((-Vector3Int(INT_MIN, 0, 0)).x, INT_MIN);
  EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));
  EXPECT_THROW(Vector3Int(1, 1, 1) / 0, std::domain_error);
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, 2.0f)), Vector3Int(-1, 1, 2));
  EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
  const Vector3 asFloat = Vector3Int(1, -2, 3);
  EXPECT_EQ(asFloat, Vector3(1.0f, -2.0f, 3.0f));
  EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(0, 0, 0), Vector3Int(2, 3, 6)), 7.0f);
  Vector3Int clamped(10, -10, 5);
  clamped.Clamp(Vector3Int(0, 0, 0), Vector3Int(4, 4, 4));
  EXPECT_EQ(clamped, Vector3Int(4, 0, 4));
  EXPECT_EQ(Vector2Int(3, 4) * 2 - Vector2Int::one(), Vector2Int(5, 7));
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
}

}  // namespace
}  // namespace vg
