#include "camera/rails/CameraRailPath.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPalette.h"
#include "camera/rails/CameraRailSpeed.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTilt.h"
#include "camera/rails/CameraRailTiltList.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

class CameraRailPathTest : public GameTest {};

// A straight 10-unit rail whose handles are uneven: most of the curve's parameter is spent near B.
Ref<CameraRailPath> UnevenRail() { return RailRig::Rail({{{0, 0, 0}, {9, 0, 0}}, {{10, 0, 0}, {1, 0, 0}}}); }

void ExpectSoundTables(const CameraRailPath& rail) {
  const std::size_t h = rail.storedArcLengths.size();
  EXPECT_EQ(rail.storedCumulativeLengths.size(), h);
  EXPECT_EQ(rail.storedParameters.size(), h + 2);
  EXPECT_EQ(rail.storedPoints().size(), h + 2);
  EXPECT_EQ(rail.storedDirections.size(), h + 2);
  EXPECT_EQ(rail.storedValueCount(), static_cast<int>(h + 2));
  ASSERT_FALSE(rail.storedParameters.empty());
  EXPECT_EQ(rail.storedParameters.front(), 0.0f);
  EXPECT_EQ(rail.storedParameters.back(), 1.0f);
  for (std::size_t i = 1; i < rail.storedParameters.size(); ++i) {
    EXPECT_LE(rail.storedParameters[i - 1], rail.storedParameters[i]) << "entry " << i;
  }
  for (std::size_t i = 1; i < h; ++i) {
    EXPECT_LE(rail.storedCumulativeLengths[i - 1], rail.storedCumulativeLengths[i]) << "hit " << i;
  }
}

TEST_F(CameraRailPathTest, CountsFollowThePointsTheLoopAndTheChain) {
  struct Case {
    const char* name;
    int points;
    bool loop;
    bool chained;
    int curves;
    int realPoints;
  };
  const Case cases[] = {
      {.name = "empty", .points = 0, .loop = false, .chained = false, .curves = 0, .realPoints = 0},
      {.name = "one point", .points = 1, .loop = false, .chained = false, .curves = 0, .realPoints = 1},
      {.name = "one point looped", .points = 1, .loop = true, .chained = false, .curves = 0, .realPoints = 2},
      {.name = "two open", .points = 2, .loop = false, .chained = false, .curves = 1, .realPoints = 2},
      {.name = "two looped", .points = 2, .loop = true, .chained = false, .curves = 2, .realPoints = 3},
      {.name = "two chained", .points = 2, .loop = false, .chained = true, .curves = 2, .realPoints = 3},
      {.name = "four looped and chained",
       .points = 4,
       .loop = true,
       .chained = true,
       .curves = 5,
       .realPoints = 6},
  };
  Ref<CameraRailPath> next = RailRig::Rail({{{50, 0, 0}}, {{60, 0, 0}}}, false, "Next");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RailPointPlan> plans;
    for (int i = 0; i < c.points; ++i) plans.push_back({{static_cast<float>(10 * i), 0, 0}});
    Ref<CameraRailPath> rail = RailRig::Rail(plans, c.loop);
    if (c.chained) {
      rail->SetNextPath(next);
      rail->SetContinueIntoNextPath(true);
    }
    EXPECT_EQ(rail->ControlPointCount(), c.points);
    EXPECT_EQ(rail->CurveCount(), c.curves);
    EXPECT_EQ(rail->RealPointCount(), c.realPoints);
    EXPECT_EQ(rail->IsChained(), c.chained);
  }
}

TEST_F(CameraRailPathTest, LoopedAndChainedRailsJoinTheirLastCurve) {
  Ref<CameraRailPath> next = RailRig::Rail({{{50, 0, 0}}, {{60, 0, 0}}}, false, "Next");
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}});
  rail->SetInterpolation(CameraRailPath::CameraRailInterpolation::Linear);
  // Looped: the second curve comes back from point 1 to point 0.
  rail->SetLoop(true);
  ExpectNear(rail->GetPathPosition(0.75f, true), {5, 0, 0});
  // Open and chained: the last curve runs to the next rail's first point.
  rail->SetLoop(false);
  rail->SetNextPath(next);
  rail->SetContinueIntoNextPath(true);
  ExpectNear(rail->GetPathPosition(0.75f, true), {30, 0, 0});
  EXPECT_EQ(rail->GetControlPoint(2), next->controlPoints[0]);
  // Looped and chained: the last of three curves starts and ends at point 0.
  rail->SetLoop(true);
  ExpectNear(rail->GetPathPosition(5.0f / 6.0f, true), {0, 0, 0});
  EXPECT_EQ(rail->GetControlPoint(2), rail->controlPoints[0]);
  EXPECT_EQ(rail->GetControlPoint(3), next->controlPoints[1]);
}

TEST_F(CameraRailPathTest, TheDefaultPathIsMadeOnceWithItsEvents) {
  Ref<GameObject> object = GameObject::Create("Rail");
  object->SetActive(false);
  Ref<CameraRailPath> rail = object->AddComponent<CameraRailPath>();
  RailEventLog events(*rail);
  object->SetActive(true);
  // The first rebuild has a single point and makes no tables.
  EXPECT_EQ(events.Count("added"), 4);
  EXPECT_EQ(events.Count("recalculated"), 3);
  EXPECT_TRUE(rail->initialised);
  ASSERT_EQ(rail->ControlPointCount(), 4);
  ExpectNear(rail->GetPathPosition(0.5f, true), {35, 0, 0}, 1e-4f);
  ExpectNear(rail->controlPoints[0]->worldPosition(), {-20, 0, -20});
  ExpectNear(rail->controlPoints[3]->forwardControlPointWorld(), {-40, 0, 20});
  EXPECT_EQ(rail->controlPoints[2]->pointName, "Point 2");
  EXPECT_EQ(rail->controlPoints[2]->fullName, "Rail Point 2");
  EXPECT_EQ(rail->controlPoints[2]->hideFlags(), HideFlags::HideInInspector);
  EXPECT_TRUE(rail->orientationList());
  EXPECT_TRUE(rail->delayList());
  EXPECT_EQ(rail->displayPathColour, CameraRailPalette::At(9));
  EXPECT_EQ(rail->displayKeyColour, CameraRailPalette::At(7));

  events.Clear();
  rail->Initialise();
  EXPECT_TRUE(events.lines().empty());
  EXPECT_EQ(rail->ControlPointCount(), 4);
}

TEST_F(CameraRailPathTest, TablesRunFromZeroToOneWithoutGoingBack) {
  struct Case {
    const char* name;
    std::vector<RailPointPlan> points;
    bool loop;
  };
  const Case cases[] = {
      {.name = "uneven straight", .points = {{{0, 0, 0}, {9, 0, 0}}, {{10, 0, 0}, {1, 0, 0}}}, .loop = false},
      {.name = "bent",
       .points = {{{0, 0, 0}, {0, 0, 4}}, {{8, 0, 8}, {4, 0, 0}}, {{16, 0, 0}}},
       .loop = false},
      {.name = "looped",
       .points = {{{0, 0, 0}, {2, 0, 0}}, {{10, 0, 10}, {0, 0, 2}}, {{0, 0, 20}}},
       .loop = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = RailRig::Rail(c.points, c.loop);
    ExpectSoundTables(*rail);
    EXPECT_EQ(rail->PercentageToParameter(0.0f), 0.0f);
    EXPECT_EQ(rail->PercentageToParameter(1.0f), 1.0f);
    EXPECT_EQ(rail->storedPoints().front(), rail->controlPoints.front()->worldPosition());
    EXPECT_EQ(rail->storedPoints().back(), rail->GetPathPosition(1.0f, true));
    // Each table position is the curve's at the start of the walk step its parameter falls in. A step
    // is a tenth of a planned entry's share, and more entries are hit than planned: twice a tenth of
    // a hit's share is more than one step back from the parameter.
    const std::vector<Vector3>& points = rail->storedPoints();
    const float back = 2.0f / (10.0f * static_cast<float>(rail->storedArcLengths.size()));
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
      const float u = rail->storedParameters[k];
      const Vector3 at = rail->GetPathPosition(u, true);
      const float stepBack = Vector3::Distance(at, rail->GetPathPosition(Mathf::Max(u - back, 0.0f), true));
      EXPECT_LE(Vector3::Distance(points[k], at), stepBack * 1.01f + 1e-5f) << "entry " << k;
    }
    EXPECT_GT(rail->totalArcLength(), 0.0f);
  }
  Ref<CameraRailPath> loop = RailRig::Rail(cases[2].points, true);
  EXPECT_EQ(loop->PercentageToParameter(1.25f), loop->PercentageToParameter(0.25f));
  // The remainder keeps its sign: below 0 the lookup clamps to the first entry.
  EXPECT_EQ(loop->PercentageToParameter(-0.25f), 0.0f);
}

TEST_F(CameraRailPathTest, TheLengthWalkRestartsItsCounterAtEachHit) {
  Ref<CameraRailPath> rail = UnevenRail();
  // 10 units at 0.1 plan 100 entries; the restarted counter gives 107 hits, 109 entries.
  EXPECT_EQ(rail->storedArcLengths.size(), 107u);
  EXPECT_EQ(rail->storedValueCount(), 109);
  EXPECT_NEAR(rail->totalArcLength(), 10.0f, 1e-3f);
  // Half of the percentage lands short of the middle, as the rails were tuned with.
  EXPECT_NEAR(rail->GetPathPosition(0.5f).x, 4.824f, 2e-3f);
  EXPECT_EQ(rail->GetPathPosition(0.5f, true), (Vector3{8, 0, 0}));
  EXPECT_EQ(rail->GetNearestPercentage(Vector3{0, 0, 0}), 0.0f);
  EXPECT_NEAR(rail->GetNearestPercentage(Vector3{8, 1, 0}, true), 0.5f, 1e-3f);
  ExpectNear(rail->GetPathDirection(0.3f), {1, 0, 0});
  EXPECT_EQ(rail->GetCurvePercentage(0.0f), 0.0f);
  EXPECT_EQ(rail->GetCurvePercentage(1.0f), 1.0f);
  EXPECT_NEAR(rail->ParameterToPercentage(rail->PercentageToParameter(0.5f)), 0.5f, 0.02f);

  // Both conversions divide by the entry count N where N - 1 would be exact, as the rails were tuned.
  const float n = static_cast<float>(rail->storedValueCount());
  ASSERT_EQ(rail->storedParameters.size(), 109u);
  EXPECT_EQ(rail->ParameterToPercentage(rail->storedParameters[50]), 50.0f / n);
  const std::vector<float>& lengths = rail->storedCumulativeLengths;
  const float target = rail->totalArcLength() * 0.5f;
  std::size_t i = 0;
  while (i + 1 < lengths.size() && lengths[i + 1] <= target) ++i;
  ASSERT_LT(lengths[i], target);
  ASSERT_LT(target, lengths[i + 1]);
  const float expected = (static_cast<float>(i) + (target - lengths[i]) / (lengths[i + 1] - lengths[i])) / n;
  EXPECT_FLOAT_EQ(rail->GetCurvePercentage(0.5f), expected);
}

TEST_F(CameraRailPathTest, TheNearestSearchEndsForAnyNumberOfPasses) {
  Ref<CameraRailPath> rail = UnevenRail();
  const Vector3 near{8, 1, 0};
  const float usual = rail->GetNearestPercentage(near, true);
  // From seven passes on the step no longer moves a float near 0.5.
  for (int passes : {0, 4, 7, 12, 40}) {
    SCOPED_TRACE(passes);
    EXPECT_NEAR(rail->GetNearestPercentage(near, true, passes), usual, passes == 0 ? 0.1f : 1e-4f);
  }
}

TEST_F(CameraRailPathTest, ReadsPastTheTablesStayInsideThem) {
  // Past the last entry the fraction goes on from that entry's to 1 over the rest of the length.
  Ref<CameraRailPath> rail = UnevenRail();
  const float length = rail->totalArcLength();
  const float lastLength = rail->storedCumulativeLengths.back();
  const float lastFraction = static_cast<float>(rail->storedCumulativeLengths.size() - 1) /
                             static_cast<float>(rail->storedValueCount() - 1);
  const float beyond = (lastLength / length + 1.0f) / 2.0f;
  const float target = length * beyond;
  ASSERT_GT(target, lastLength);
  EXPECT_FLOAT_EQ(rail->GetCurvePercentage(beyond),
                  lastFraction + (1.0f - lastFraction) * (target - lastLength) / (length - lastLength));

  // Without tables, or with a rail too short for any entry between its ends: the percentage as it
  // is, no stored length, and straight ahead where there are no directions either.
  struct Case {
    const char* name;
    float end;
    bool loop;
    bool tables;
    float p;
    float parameter;
    Vector3 direction;
  };
  const Case cases[] = {
      {.name = "open",
       .end = 4,
       .loop = false,
       .tables = false,
       .p = 0.3f,
       .parameter = 0.3f,
       .direction = Vector3::forward()},
      {.name = "open past the end",
       .end = 4,
       .loop = false,
       .tables = false,
       .p = 1.5f,
       .parameter = 1.0f,
       .direction = Vector3::forward()},
      {.name = "looped",
       .end = 4,
       .loop = true,
       .tables = false,
       .p = 1.25f,
       .parameter = 0.25f,
       .direction = Vector3::forward()},
      {.name = "shorter than half the resolution",
       .end = 0.04f,
       .loop = false,
       .tables = true,
       .p = 0.3f,
       .parameter = 0.3f,
       .direction = {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> bare = RailRig::EmptyRail();
    bare->controlPoints.push_back(RailRig::LoosePoint(*bare, {0, 0, 0}));
    bare->controlPoints.push_back(RailRig::LoosePoint(*bare, {c.end, 0, 0}));
    bare->SetLoop(c.loop);
    bare->SetNormalised(c.tables);
    bare->RecalculateStoredValues();
    bare->SetNormalised(true);
    EXPECT_EQ(bare->storedArcLengths.empty(), true);
    EXPECT_EQ(bare->totalArcLength() > 0.0f, c.tables);
    EXPECT_EQ(bare->PercentageToParameter(c.p), c.parameter);
    EXPECT_EQ(bare->GetPathDirection(c.p), c.direction);
    EXPECT_EQ(bare->GetStoredArcLength(3), 0.0f);
    EXPECT_FLOAT_EQ(bare->GetCurvePercentage(0.4f), 0.4f);
  }
}

TEST_F(CameraRailPathTest, ClearingNormalisedEmptiesTheTablesAndKeepsTheCount) {
  Ref<CameraRailPath> rail = UnevenRail();
  RailEventLog events(*rail);
  rail->SetNormalised(false);
  EXPECT_EQ(rail->storedValueCount(), 109);
  rail->RecalculateStoredValues();
  EXPECT_TRUE(rail->storedParameters.empty());
  EXPECT_TRUE(rail->storedPoints().empty());
  EXPECT_TRUE(rail->storedDirections.empty());
  EXPECT_TRUE(rail->storedArcLengths.empty());
  EXPECT_TRUE(rail->storedCumulativeLengths.empty());
  EXPECT_EQ(rail->totalArcLength(), 0.0f);
  EXPECT_EQ(rail->storedValueCount(), 109);
  EXPECT_TRUE(events.lines().empty());
  EXPECT_EQ(rail->PercentageToParameter(0.3f), 0.3f);
}

TEST_F(CameraRailPathTest, TheResolutionFollowsTheLastLengthWithinLimits) {
  Ref<CameraRailPath> rail = UnevenRail();
  // The next rebuild plans a thousand entries over the 10 units just measured.
  rail->RecalculateStoredValues();
  EXPECT_NEAR(rail->storedPointResolution(), 0.01f, 1e-5f);
  EXPECT_GT(rail->storedValueCount(), 1000);

  struct Case {
    float set;
    float stored;
  };
  const Case cases[] = {{.set = 50, .stored = 10}, {.set = 0, .stored = rail->totalArcLength() / 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    rail->SetStoredPointResolution(c.set);
    EXPECT_FLOAT_EQ(rail->storedPointResolution(), c.stored);
  }

  // A rail that measured almost nothing and is then stretched plans a bounded table.
  Ref<CameraRailPath> tiny = RailRig::Rail({{{0, 0, 0}}, {{1e-6f, 0, 0}}});
  tiny->controlPoints[1]->localPosition = {1000, 0, 0};
  tiny->RecalculateStoredValues();
  EXPECT_LE(tiny->storedValueCount(), CameraRailPath::kMaximumTableEntries * 2);
  ExpectSoundTables(*tiny);

  // A resolution that is not a positive number counts as the default.
  for (float resolution : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(resolution);
    Ref<CameraRailPath> flat = RailRig::EmptyRail();
    flat->autoResolution = false;
    flat->controlPoints.push_back(RailRig::LoosePoint(*flat, {0, 0, 0}));
    flat->controlPoints.push_back(RailRig::LoosePoint(*flat, {10, 0, 0}));
    flat->SetStoredPointResolution(resolution);
    flat->RecalculateStoredValues();
    EXPECT_GT(flat->storedValueCount(), 100);
    EXPECT_LT(flat->storedValueCount(), 120);
  }
}

TEST_F(CameraRailPathTest, IndexMathsOnAnEmptyRailGivesNoPoint) {
  Ref<CameraRailPath> rail = RailRig::EmptyRail();
  rail->SetLoop(true);
  for (int index : {-1, 0, 1, 5}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(rail->GetControlPoint(index));
    EXPECT_FALSE(rail->GetControlPointWrapped(index));
  }
  EXPECT_EQ(log().Count(LogLevel::Error, "CameraRailPath.GetControlPoint"), 8);
  EXPECT_EQ(rail->WrapPointIndex(3), -1);
  EXPECT_EQ(rail->WrapCurveIndex(3), -1);
  EXPECT_EQ(rail->GetPathPosition(0.5f), Vector3::zero());
  EXPECT_EQ(rail->GetStoredIndex(0.5f), -1);
  EXPECT_EQ(rail->GetPointIndexAt(0.5f), -1);
  // Percentages over zero curves are not numbers, converted to ints through the defined conversion.
  EXPECT_TRUE(std::isnan(rail->GetPercentageOfIndex(0)));
  rail->controlPoints.push_back(RailRig::LoosePoint(*rail, {3, 0, 0}));
  rail->RecalculateStoredValues();
  EXPECT_TRUE(std::isnan(rail->controlPoints[0]->percentage));
  EXPECT_EQ(rail->GetNearestStoredIndex(rail->controlPoints[0]->percentage), 0);
  EXPECT_EQ(rail->GetPathPosition(0.5f), (Vector3{3, 0, 0}));
  EXPECT_GE(log().Count(LogLevel::Error, "at least two control points"), 2);
}

TEST_F(CameraRailPathTest, IndexAndFractionHelpers) {
  Ref<CameraRailPath> rail =
      RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{30, 0, 0}}, {{40, 0, 0}}});
  rail->SetNormalised(false);
  rail->RecalculateStoredValues();
  const CameraRailControlPoint* p1 = rail->controlPoints[1].get();
  const CameraRailControlPoint* p3 = rail->controlPoints[3].get();
  EXPECT_EQ(rail->GetControlPointIndex(0.375f), 2);  // 1.5 rounds to even
  EXPECT_EQ(rail->GetControlPointIndex(0.625f), 2);  // 2.5 too
  EXPECT_EQ(rail->GetPointIndexBefore(0.6f, true), 2);
  EXPECT_EQ(rail->GetPointIndexAfter(0.6f, false), 3);
  EXPECT_EQ(rail->GetPointIndexAt(1.0f), 4);
  EXPECT_EQ(rail->GetPercentageOfPoint(p3), 0.75f);
  EXPECT_EQ(rail->GetPercentageOfPoint(nullptr), -0.25f);
  EXPECT_EQ(rail->GetCurveFraction(p1, p3, 0.5f), 0.5f);
  EXPECT_EQ(rail->GetCurveFraction(p3, p1, 0.9f), 1.0f);
  EXPECT_EQ(rail->GetCurveFraction(p1, p1, 0.9f), 0.25f);
  EXPECT_EQ(rail->GetPercentageBetween(p1, p3, 0.5f), 0.5f);
  EXPECT_EQ(rail->LerpPercentage(0.2f, 0.4f, 2.0f), 0.4f);
  EXPECT_EQ(rail->WrapCurveIndex(7), 3);
  rail->SetLoop(true);
  EXPECT_EQ(rail->WrapCurveIndex(7), 2);
  EXPECT_EQ(rail->WrapCurveIndex(-1), 4);
  EXPECT_EQ(rail->WrapPointIndex(-1), 4);
  EXPECT_EQ(rail->GetControlPoint(7), rail->controlPoints[2]);
}

TEST_F(CameraRailPathTest, InterpolationModesThroughTheSamePoints) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}});
  rail->SetNormalised(false);
  struct Case {
    const char* name;
    CameraRailPath::CameraRailInterpolation mode;
    Vector3 quarter;
  };
  const Case cases[] = {
      {.name = "linear", .mode = CameraRailPath::CameraRailInterpolation::Linear, .quarter = {5, 0, 0}},
      {.name = "smooth step",
       .mode = CameraRailPath::CameraRailInterpolation::SmoothStep,
       .quarter = {5, 0, 0}},
      {.name = "Catmull-Rom",
       .mode = CameraRailPath::CameraRailInterpolation::CatmullRom,
       .quarter = {5, 0, -0.625f}},
      {.name = "Hermite",
       .mode = CameraRailPath::CameraRailInterpolation::Hermite,
       .quarter = {5, 0, -0.625f}},
      // Zero-length handles draw straight lines.
      {.name = "Bezier", .mode = CameraRailPath::CameraRailInterpolation::Bezier, .quarter = {5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rail->SetInterpolation(c.mode);
    ExpectNear(rail->GetPathPosition(0.25f, true), c.quarter);
    ExpectNear(rail->GetPathPosition(1.0f, true), {10, 0, 10});
    // A parameter that is not a number picks the first curve without overflowing an index (UBSan sees it).
    EXPECT_NO_THROW(rail->GetPathPosition(std::numeric_limits<float>::quiet_NaN(), true));
  }
}

TEST_F(CameraRailPathTest, KeyedValuesAreTheListsAnswersAtTheCurveParameter) {
  Ref<CameraRailPath> rail = UnevenRail();
  CameraRailSpeedList& speed = *rail->speedList();
  KeyAt<CameraRailSpeed>(speed, 0.1f, [](CameraRailSpeed& k) { k.speed = 1.0f; });
  KeyAt<CameraRailSpeed>(speed, 0.9f, [](CameraRailSpeed& k) { k.speed = 5.0f; });
  CameraRailFovList& fov = *rail->fovList();
  KeyAt<CameraRailFov>(fov, 0.1f, [](CameraRailFov& k) {
    k.fieldOfView = 70.0f;
    k.orthographicSize = 3.0f;
  });
  KeyAt<CameraRailFov>(fov, 0.9f, [](CameraRailFov& k) {
    k.fieldOfView = 30.0f;
    k.orthographicSize = 9.0f;
  });
  CameraRailTiltList& tilt = *rail->tiltList();
  KeyAt<CameraRailTilt>(tilt, 0.1f, [](CameraRailTilt& k) { k.tilt = -10.0f; });
  KeyAt<CameraRailTilt>(tilt, 0.9f, [](CameraRailTilt& k) { k.tilt = 30.0f; });
  CameraRailOrientationList& orientation = *rail->orientationList();
  orientation.orientationInterpolation = CameraRailOrientationInterpolation::Linear;
  KeyAt<CameraRailOrientation>(orientation, 0.1f,
                               [](CameraRailOrientation& k) { k.rotation = Quaternion::Identity(); });
  KeyAt<CameraRailOrientation>(orientation, 0.9f,
                               [](CameraRailOrientation& k) { k.rotation = Quaternion::Euler(0, 90, 0); });
  CameraRailDelayList& delay = *rail->delayList();
  KeyAt<CameraRailDelay>(delay, 0.3f, [](CameraRailDelay& k) {
    k.delayTime = 2.0f;
    k.easeInRange = 0.8f;
    k.easeInCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
    k.easeOutRange = 0.8f;
    k.easeOutCurve = AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
  });

  for (const float p : {0.4f, 0.6f, 0.8f}) {
    SCOPED_TRACE(p);
    const float u = rail->PercentageToParameter(p);
    // Where the parameter is the percentage a skipped conversion would go unseen.
    ASSERT_GT(Mathf::Abs(u - p), 0.05f);
    EXPECT_NE(delay.GetSpeedFactor(u), 1.0f);
    EXPECT_FLOAT_EQ(rail->GetPathFov(p), fov.GetValue(u, false));
    EXPECT_FLOAT_EQ(rail->GetPathOrthographicSize(p), fov.GetValue(u, true));
    EXPECT_FLOAT_EQ(rail->GetPathTilt(p), tilt.GetTilt(u));
    EXPECT_FLOAT_EQ(rail->GetPathEase(p), delay.GetSpeedFactor(u));
    EXPECT_FLOAT_EQ(rail->GetPathSpeed(p), speed.GetSpeed(u) * delay.GetSpeedFactor(u));
    EXPECT_EQ(rail->GetPathOrientation(p), orientation.GetOrientation(u));
    // Already a curve parameter: taken as it is.
    EXPECT_EQ(rail->GetPathOrientation(p, true), orientation.GetOrientation(p));
    EXPECT_NE(orientation.GetOrientation(p), orientation.GetOrientation(u));
  }
}

TEST_F(CameraRailPathTest, KeyedValuesComeFromTheBoundListsAtTheCurveParameter) {
  Ref<CameraRailPath> rail = UnevenRail();
  EXPECT_EQ(rail->GetPathFov(0.3f), 60.0f);
  EXPECT_EQ(rail->GetPathOrthographicSize(0.3f), 5.0f);
  EXPECT_EQ(rail->GetPathTilt(0.3f), 0.0f);
  EXPECT_EQ(rail->GetPathOrientation(0.3f), Quaternion::Identity());
  EXPECT_EQ(rail->GetPathEase(0.3f), 1.0f);
  EXPECT_EQ(rail->GetPathSpeed(0.3f), 0.0f);
  EXPECT_FALSE(rail->CheckEvents(0.3f));
  // Every list is bound to this rail, once.
  EXPECT_EQ(rail->orientationList()->path, rail);
  EXPECT_EQ(rail->delayList()->kindName, "Delay");
  EXPECT_EQ(rail->orientationList()->hideFlags(), HideFlags::HideInInspector);
  EXPECT_EQ(rail->gameObject().GetComponents<CameraRailOrientationList>().size(), 1u);
  rail->InitialiseLists();
  EXPECT_EQ(rail->gameObject().GetComponents<CameraRailOrientationList>().size(), 1u);
  // A destroyed list is made again.
  Object::DestroyImmediate(rail->orientationList());
  rail->Refresh();
  EXPECT_TRUE(rail->orientationList());
  EXPECT_EQ(rail->orientationList()->path, rail);
}

}  // namespace
}  // namespace vg::test
