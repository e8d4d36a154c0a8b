#include <gtest/gtest.h>

#include "platform/core/Bounds.h"
#include "platform/core/Plane.h"
#include "platform/core/Ray.h"
#include "platform/core/Rect.h"
#include "support/MathPrinters.h"

namespace vg {
namespace {

TEST(Rect, EdgesAndDerivedValues) {
  Rect r(1.0f, 2.0f, 4.0f, 6.0f);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(3.0f, 5.0f));
  EXPECT_EQ(r.size(), Vector2(4.0f, 6.0f));
  r.SetXMin(0.0f);
  EXPECT_EQ(r.width, 5.0f);
  EXPECT_EQ(r.xMax(), 5.0f);
  r.SetYMax(10.0f);
  EXPECT_EQ(r.height, 8.0f);
  r.SetCenter({0.0f, 0.0f});
  EXPECT_EQ(r.position(), Vector2(-2.5f, -4.0f));
  EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 3.0f, 5.0f), Rect(1.0f, 2.0f, 2.0f, 3.0f));
}

TEST(Rect, ContainsIncludesTheMinEdgesOnlyAndTouchingDoesNotOverlap) {
  const Rect r(0.0f, 0.0f, 2.0f, 2.0f);
  EXPECT_TRUE(r.Contains(Vector2(0.0f, 0.0f)));
  EXPECT_TRUE(r.Contains(Vector2(1.9f, 1.9f)));
  EXPECT_FALSE(r.Contains(Vector2(2.0f, 1.0f)));
  EXPECT_FALSE(r.Contains(Vector2(1.0f, 2.0f)));
  EXPECT_TRUE(r.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
  EXPECT_FALSE(r.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
  const Rect inverted(2.0f, 2.0f, -2.0f, -2.0f);
  EXPECT_FALSE(inverted.Contains(Vector2(1.0f, 1.0f)));
  EXPECT_TRUE(inverted.Contains(Vector3(1.0f, 1.0f, 0.0f), true));
}

TEST(Bounds, MinMaxSizeAndEditing) {
  Bounds b({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f});
  EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(b.min(), Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.max(), Vector3(2.0f, 4.0f, 6.0f));
  EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 6.0f));
  b.Encapsulate(Vector3(-2.0f, 1.0f, 1.0f));
  EXPECT_EQ(b.min(), Vector3(-2.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.max(), Vector3(2.0f, 4.0f, 6.0f));
  b.Encapsulate(Bounds({0.0f, 10.0f, 0.0f}, {1.0f, 2.0f, 1.0f}));
  EXPECT_EQ(b.max().y, 11.0f);
  EXPECT_EQ(b.min(), Vector3(-2.0f, 0.0f, -0.5f));
  // Expand grows the size, so each face moves by half the amount.
  b.Expand(2.0f);
  EXPECT_EQ(b.min(), Vector3(-3.0f, -1.0f, -1.5f));
  b.SetMinMax({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  EXPECT_EQ(b.center, Vector3(0.5f, 0.5f, 0.5f));
}

TEST(Bounds, ContainmentDistanceAndIntersection) {
  const Bounds b(Vector3::zero(), {2.0f, 2.0f, 2.0f});
  EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));
  EXPECT_FALSE(b.Contains({1.01f, 0.0f, 0.0f}));
  EXPECT_EQ(b.ClosestPoint({0.5f, 0.0f, 0.0f}), Vector3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(b.ClosestPoint({3.0f, -5.0f, 0.5f}), Vector3(1.0f, -1.0f, 0.5f));
  EXPECT_FLOAT_EQ(b.SqrDistance({3.0f, 0.0f, -4.0f}), 4.0f + 9.0f);
  EXPECT_EQ(b.SqrDistance(Vector3::zero()), 0.0f);
  EXPECT_TRUE(b.Intersects(Bounds({2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));
  EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));
  float distance = -1.0f;
  EXPECT_TRUE(b.IntersectRay(Ray({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), distance));
  EXPECT_FLOAT_EQ(distance, 4.0f);
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero(), Vector3::up()), distance));
  EXPECT_EQ(distance, 0.0f);
  EXPECT_FALSE(b.IntersectRay(Ray({-5.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f})));
  EXPECT_FALSE(b.IntersectRay(Ray({5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f})));
}

TEST(Ray, DirectionIsNormalised) {
  Ray ray({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
  EXPECT_EQ(ray.direction(), Vector3::forward());
  EXPECT_EQ(ray.GetPoint(2.0f), Vector3(1.0f, 0.0f, 2.0f));
  ray.SetDirection({0.0f, -3.0f, 0.0f});
  EXPECT_EQ(ray.direction(), Vector3::down());
}

TEST(Plane, SignedDistanceAndRaycast) {
  const Plane ground(Vector3::up() * 3.0f, Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(ground.normal, Vector3::up());
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5.0f, 7.0f, 1.0f}), 5.0f);
  EXPECT_TRUE(ground.GetSide({0.0f, 3.0f, 0.0f}));
  EXPECT_FALSE(ground.GetSide({0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(ground.ClosestPointOnPlane({4.0f, 9.0f, 4.0f}), Vector3(4.0f, 2.0f, 4.0f));
  float enter = 0.0f;
  EXPECT_TRUE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::down()), enter));
  EXPECT_FLOAT_EQ(enter, 8.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::up()), enter));
  EXPECT_FALSE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::right()), enter));
  const Plane fromPoints(Vector3::zero(), Vector3::forward(), Vector3::right());
  EXPECT_EQ(fromPoints.normal, Vector3::up());
}

}  // namespace
}  // namespace vg
