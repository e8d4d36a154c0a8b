#include "camera/rails/CameraRailControlPoint.h"

#include <gtest/gtest.h>

#include "camera/rails/CameraRailPalette.h"
#include "camera/rails/CameraRailPath.h"
#include "support/GameTest.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

class CameraRailControlPointTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rail = RailRig::EmptyRail();
    rail->transform().SetPosition({100, 5, 0});
    point = RailRig::LoosePoint(*rail, {0, 0, 0});
  }
  Ref<CameraRailPath> rail;
  Ref<CameraRailControlPoint> point;
};

TEST_F(CameraRailControlPointTest, ANewPointSitsOnTheRailsOriginWithBothHandlesOnIt) {
  EXPECT_EQ(point->worldPosition(), (Vector3{100, 5, 0}));
  EXPECT_EQ(point->pathPosition(), Vector3::zero());
  EXPECT_EQ(point->forwardControlPointWorld(), point->worldPosition());
  EXPECT_EQ(point->backwardControlPointWorld(), point->worldPosition());
  EXPECT_EQ(point->pointDirection(), Vector3::forward());
  EXPECT_EQ(point->hideFlags(), HideFlags::HideInInspector);
  // The default name counts as unset: the generated one shows.
  point->pointName = "Point 3";
  EXPECT_EQ(point->displayName(), "Point 3");
  point->customName = "Gate";
  EXPECT_EQ(point->displayName(), "Gate");
}

TEST_F(CameraRailControlPointTest, TurningTheRailCarriesItsPointsAndScaleIsNeverApplied) {
  point->localPosition = {10, 0, 0};
  point->forwardControlPoint = {0, 0, 2};
  rail->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  rail->transform().SetLocalScale({3, 3, 3});
  ExpectNear(point->worldPosition(), {100, 5, -10});
  ExpectNear(point->pathPosition(), {0, 0, -10});
  ExpectNear(point->forwardControlPointWorld(), {102, 5, -10});
  ExpectNear(point->backwardControlPointWorld(), {98, 5, -10});
  ExpectNear(point->forwardOffset(), {2, 0, 0});
  EXPECT_EQ(point->localPosition, (Vector3{10, 0, 0}));

  // Setters read their argument in their own space and store the rail-local value.
  point->SetWorldPosition({100, 5, 4});
  ExpectNear(point->localPosition, {-4, 0, 0});
  point->SetPathPosition({0, 0, -10});
  ExpectNear(point->localPosition, {10, 0, 0});
  point->SetForwardDirection({0, 0, -20});
  ExpectNear(point->forwardControlPoint, {10, 0, 0});
  point->SetForwardOffset({1, 0, 0});
  ExpectNear(point->forwardControlPoint, {0, 0, 1});
  ExpectNear(point->WorldToPathLocal({100, 5, -1}), {1, 0, 0});
  ExpectNear(point->PathLocalToWorld({1, 0, 0}), {100, 5, -1});
}

TEST_F(CameraRailControlPointTest, MirroredHandlesMoveTogetherUntilSplit) {
  point->forwardControlPoint = {3, 0, 0};
  point->backwardControlPoint = {0, 7, 0};
  // Mirrored: the backward handle sets the forward one and leaves its own field alone.
  point->SetBackwardControlPointWorld({100, 5, 2});
  EXPECT_EQ(point->forwardControlPoint, (Vector3{0, 0, -2}));
  EXPECT_EQ(point->backwardControlPoint, (Vector3{0, 7, 0}));
  EXPECT_EQ(point->backwardDirection(), (Vector3{0, 0, 2}));

  // The switch copies the mirror, so the curve does not change at that moment, either way.
  point->SetSplitControlPoints(true);
  EXPECT_EQ(point->backwardControlPoint, (Vector3{0, 0, 2}));
  EXPECT_EQ(point->backwardControlPointWorld(), (Vector3{100, 5, 2}));
  point->SetBackwardDirection({1, 1, 1});
  EXPECT_EQ(point->backwardControlPoint, (Vector3{1, 1, 1}));
  EXPECT_EQ(point->forwardControlPoint, (Vector3{0, 0, -2}));
  point->SetSplitControlPoints(true);
  EXPECT_EQ(point->backwardControlPoint, (Vector3{1, 1, 1}));
  point->SetSplitControlPoints(false);
  EXPECT_EQ(point->backwardControlPoint, (Vector3{0, 0, 2}));
  EXPECT_EQ(point->backwardControlPointWorld(), (Vector3{100, 5, 2}));
}

TEST_F(CameraRailControlPointTest, PointDirectionIgnoresZeroAndStoresUnitVectors) {
  struct Case {
    Vector3 set;
    Vector3 stored;
  };
  const Case cases[] = {
      {.set = {0, 0, 5}, .stored = {0, 0, 1}},
      {.set = {0, 0, 0}, .stored = {0, 0, 1}},
      {.set = {3, 4, 0}, .stored = {0.6f, 0.8f, 0}},
      {.set = {0, 0, 0}, .stored = {0.6f, 0.8f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.set));
    point->SetPointDirection(c.set);
    ExpectNear(point->pointDirection(), c.stored);
  }
}

TEST_F(CameraRailControlPointTest, CopyDataPlacesTheCopyAtTheSameWorldPositionInItsOwnFrame) {
  point->customName = "Bend";
  point->index = 2;
  point->percentage = 0.5f;
  point->curvePercentage = 0.4f;
  point->localPosition = {1, 0, 0};
  point->SetSplitControlPoints(true);
  point->forwardControlPoint = {0, 0, 3};
  point->backwardControlPoint = {0, 0, -1};
  Ref<CameraRailPath> other = RailRig::EmptyRail("Other");
  Ref<CameraRailControlPoint> target = RailRig::LoosePoint(*other, {9, 9, 9});
  point->CopyData(*target);
  EXPECT_EQ(target->customName, "Bend");
  EXPECT_EQ(target->index, 2);
  EXPECT_EQ(target->percentage, 0.5f);
  EXPECT_EQ(target->curvePercentage, 0.4f);
  EXPECT_EQ(target->worldPosition(), (Vector3{101, 5, 0}));
  EXPECT_TRUE(target->splitControlPoints());
  // The handle offsets go through the setters that read path-relative positions.
  EXPECT_EQ(target->forwardDirection(), (Vector3{0, 0, 3}));
  EXPECT_EQ(target->backwardDirection(), (Vector3{0, 0, -1}));
}

TEST(CameraRailPaletteTest, TheRailsDisplayColoursComeFromThePalette) {
  EXPECT_EQ(CameraRailPalette::At(0), Color(0.6f, 0, 0, 1));
  EXPECT_EQ(CameraRailPalette::At(7), Color(0.5f, 0.1f, 0.5f, 1));
  EXPECT_EQ(CameraRailPalette::At(9), Color(1, 1, 1, 1));
  for (const Color& c : CameraRailPalette::colours()) EXPECT_EQ(c.a, 1.0f);
  EXPECT_THROW(CameraRailPalette::At(10), std::out_of_range);
}

}  // namespace
}  // namespace vg::test
