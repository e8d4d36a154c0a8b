#include "platform/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/MathPrinters.h"

namespace vg {
namespace {

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "float " << i;
}

TEST(Matrix4x4, IsStoredByColumns) {
  Matrix4x4 m;
  m(1, 2) = 5.0f;
  EXPECT_EQ(m.m[4 * 2 + 1], 5.0f);
  EXPECT_EQ(m[9], 5.0f);
  const Matrix4x4 t = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[13], 8.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  EXPECT_EQ(t(0, 3), 7.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(7.0f, 8.0f, 9.0f, 1.0f));
  EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 7.0f));
  EXPECT_EQ(t.GetPosition(), Vector3(7.0f, 8.0f, 9.0f));
  const Matrix4x4 columns({1.0f, 2.0f, 3.0f, 4.0f}, {}, {}, {});
  EXPECT_EQ(columns.m[3], 4.0f);
  EXPECT_EQ(columns(3, 0), 4.0f);
}

TEST(Matrix4x4, AccessIsChecked) {
  Matrix4x4 m = Matrix4x4::identity();
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m(0, -1), std::out_of_range);
  EXPECT_THROW(m[16], std::out_of_range);
  EXPECT_THROW(m.GetColumn(4), std::out_of_range);
  EXPECT_THROW(m.SetRow(-1, {}), std::out_of_range);
}

TEST(Matrix4x4, RowsAndColumnsCanBeWritten) {
  Matrix4x4 m;
  m.SetRow(2, {1.0f, 2.0f, 3.0f, 4.0f});
  m.SetColumn(0, {9.0f, 9.0f, 9.0f, 9.0f});
  EXPECT_EQ(m.GetRow(2), Vector4(9.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_EQ(m.transpose().GetColumn(2), m.GetRow(2));
}

TEST(Matrix4x4, ProductComposesRightFirst) {
  const Matrix4x4 a =
      Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 1.0f, 0.5f});
  const Matrix4x4 b =
      Matrix4x4::TRS({-4.0f, 0.0f, 1.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {1.0f, 3.0f, 1.0f});
  const Vector3 p(0.5f, -1.0f, 2.0f);
  ExpectNear((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f);
  ExpectNear(a * Matrix4x4::identity(), a);
  const Vector4 v = a * Vector4(p.x, p.y, p.z, 1.0f);
  ExpectNear(Vector3(v.x, v.y, v.z), a.MultiplyPoint3x4(p), 1e-4f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  const Quaternion q = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  const Matrix4x4 m = Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, q, {2.0f, 2.0f, 2.0f});
  ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), {12.0f, 0.0f, 0.0f}, 1e-4f);
  ExpectNear(m.MultiplyVector(Vector3::forward()), {2.0f, 0.0f, 0.0f}, 1e-4f);
  ExpectNear(m.MultiplyPoint(Vector3::forward()), {12.0f, 0.0f, 0.0f}, 1e-4f);
  ExpectNear(Matrix4x4::Rotate(q).MultiplyVector({0.3f, 0.4f, 0.5f}), q * Vector3(0.3f, 0.4f, 0.5f), 1e-6f);
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f);
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, InverseUndoesTheTransformAndSingularGivesZero) {
  const Matrix4x4 m =
      Matrix4x4::TRS({1.0f, -2.0f, 3.0f}, Quaternion::Euler(30.0f, -60.0f, 15.0f), {2.0f, 0.5f, 4.0f});
  ExpectNear(m * m.inverse(), Matrix4x4::identity());
  ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({5.0f, 6.0f, 7.0f})), {5.0f, 6.0f, 7.0f}, 1e-4f);
  EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero());
  const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f);
  ExpectNear(p * p.inverse(), Matrix4x4::identity(), 1e-4f);
}

TEST(Matrix4x4, PerspectiveMapsNearToMinusOneAndFarToOne) {
  const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
  // The camera looks down -z.
  EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -1.0f}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -100.0f}).z, 1.0f, 1e-5f);
  // A 90 degree vertical field: y = -z is the top edge; aspect 2 halves x.
  EXPECT_NEAR(p.MultiplyPoint({0.0f, 10.0f, -10.0f}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({10.0f, 0.0f, -10.0f}).x, 0.5f, 1e-5f);
  EXPECT_EQ(p(3, 2), -1.0f);
  EXPECT_EQ(p(3, 3), 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.0f);
  ExpectNear(o.MultiplyPoint({4.0f, -2.0f, -0.5f}), {1.0f, -1.0f, -1.0f}, 1e-5f);
  ExpectNear(o.MultiplyPoint({-4.0f, 2.0f, -10.0f}), {-1.0f, 1.0f, 1.0f}, 1e-5f);
}

TEST(Matrix4x4, LookAtPlacesTheObjectFacingTheTarget) {
  const Matrix4x4 m = Matrix4x4::LookAt({1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 5.0f}, Vector3::up());
  ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1.0f, 0.0f, 0.0f}, 1e-4f);
  ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::forward(), 1e-4f);
  const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), {-3.0f, 0.0f, 0.0f}, Vector3::up());
  ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::left(), 1e-4f);
}

}  // namespace
}  // namespace vg
