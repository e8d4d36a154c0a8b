#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailPoint.h"
#include "camera/rails/CameraRailPointList.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTilt.h"
#include "camera/rails/CameraRailTiltList.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using Mode = CameraRailPointMode;

enum class Shape { Open, Looped, Chained };

class CameraRailPointListTest : public GameTest {
 protected:
  // Four points along x, 10 apart: control points at 0, 1/3, 2/3 and 1.
  static Ref<CameraRailPath> Straight(bool loop = false, const std::string& name = "Rail") {
    return RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{30, 0, 0}}}, loop, name);
  }
  static Ref<CameraRailPath> Shaped(Shape shape) {
    Ref<CameraRailPath> rail = Straight(shape == Shape::Looped);
    if (shape == Shape::Chained) {
      rail->SetNextPath(Straight(false, "Next"));
      rail->SetContinueIntoNextPath(true);
    }
    return rail;
  }
  static Ref<CameraRailPointList> ListOn(CameraRailPath& rail) {
    Ref<CameraRailPointList> list = rail.gameObject().AddComponent<CameraRailPointList>();
    list->Init(rail);
    return list;
  }
  template <class Key = CameraRailPoint>
  static Ref<Key> NewKey(CameraRailPointList& list, const std::string& name) {
    Ref<Key> key = list.gameObject().AddComponent<Key>();
    key->customName = name;
    return key;
  }
  template <class Key = CameraRailPoint>
  static Ref<Key> At(CameraRailPointList& list, float p, const std::string& name) {
    Ref<Key> key = NewKey<Key>(list, name);
    list.AddPointAtPercentage(*key, p);
    return key;
  }
  static std::vector<std::string> Names(const CameraRailPointList& list) {
    std::vector<std::string> names;
    for (const Ref<CameraRailPoint>& key : list.points) names.push_back(key->DisplayName());
    return names;
  }
  static CameraRailControlPoint& Cp(CameraRailPath& rail, int i) {
    return *rail.controlPoints[static_cast<std::size_t>(i)];
  }
};

TEST_F(CameraRailPointListTest, KeysSortByPercentageAndEqualOnesKeepTheirOrder) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  At(*list, 0.8f, "x");
  At(*list, 0.5f, "a");
  At(*list, 0.5f, "b");
  At(*list, 0.2f, "y");
  At(*list, 0.5f, "c");
  EXPECT_THAT(Names(*list), ElementsAre("y", "a", "b", "c", "x"));
  for (int i = 0; i < list->Count(); ++i) {
    SCOPED_TRACE(i);
    const CameraRailPoint& key = *list->GetPoint(i);
    EXPECT_EQ(key.index, i);
    EXPECT_EQ(key.pointName, "Point " + std::to_string(i));
    EXPECT_EQ(key.fullName, "Rail Key Point " + std::to_string(i));
  }
  EXPECT_EQ(list->FindDuplicatePercentage(), list->GetPoint(1));
  ExpectNear(list->GetPoint(4)->worldPosition, rail->GetPathPosition(0.8f, true));
}

TEST_F(CameraRailPointListTest, PreviousAndNextIndexAtTheEnds) {
  struct Case {
    const char* name;
    Shape shape;
    int previousOfOne;
  };
  const Case cases[] = {
      {.name = "open", .shape = Shape::Open, .previousOfOne = 2},
      {.name = "looped", .shape = Shape::Looped, .previousOfOne = 3},
      {.name = "chained", .shape = Shape::Chained, .previousOfOne = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = Shaped(c.shape);
    Ref<CameraRailPointList> list = ListOn(*rail);
    for (float p : {0.0f, 0.4f, 0.6f, 1.0f}) At(*list, p, "k");
    EXPECT_EQ(list->GetPreviousIndex(0.0f), 0);
    EXPECT_EQ(list->GetPreviousIndex(1.0f), c.previousOfOne);
    EXPECT_EQ(list->GetNextIndex(0.0f), 1);
    EXPECT_EQ(list->GetNextIndex(1.0f), 3);
    EXPECT_EQ(list->GetPreviousIndex(0.5f), 1);
    EXPECT_EQ(list->GetNextIndex(0.5f), 2);
    EXPECT_EQ(list->GetPreviousIndex(0.4f), 1);
    EXPECT_EQ(list->GetNextIndex(0.4f), 2);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(CameraRailPointListTest, TheBlendWrapsPastTheEndOfALoopAndNeverDividesByZero) {
  Ref<CameraRailPath> looped = Straight(true);
  Ref<CameraRailPointList> list = ListOn(*looped);
  At(*list, 0.2f, "first");
  At(*list, 0.8f, "last");
  const CameraRailPointList::Segment wrap = list->GetSegment(0.9f);
  EXPECT_EQ(wrap.from->DisplayName(), "last");
  EXPECT_EQ(wrap.to->DisplayName(), "first");
  EXPECT_NEAR(wrap.t, 0.25f, 1e-6f);
  EXPECT_EQ(list->GetPointAhead(0.0f)->DisplayName(), "last");

  // On an open rail the percentage of the last key is a segment of no length: its key's value.
  Ref<CameraRailPath> open = Straight();
  Ref<CameraRailPointList> two = ListOn(*open);
  At(*two, 0.2f, "first");
  At(*two, 0.8f, "last");
  const CameraRailPointList::Segment end = two->GetSegment(0.8f);
  EXPECT_EQ(end.from, end.to);
  EXPECT_EQ(end.t, 1.0f);
  EXPECT_FLOAT_EQ(two->GetSegment(0.1f).t, -1.0f / 6.0f);
  EXPECT_FLOAT_EQ(CameraRailPointList::SmoothFactor(-0.25f), 0.21875f);
  EXPECT_EQ(CameraRailPointList::LinearFactor(-0.25f), 0.0f);
}

TEST_F(CameraRailPointListTest, NeighboursWrapClampOrRunIntoTheNextRail) {
  struct Case {
    const char* name;
    bool loop;
    int index;
    const char* expected;
  };
  // Own keys o0..o3, the next rail's n0..n3.
  const Case cases[] = {
      {.name = "chained open, before the start", .loop = false, .index = -1, .expected = "o0"},
      {.name = "chained open, the last key", .loop = false, .index = 3, .expected = "o3"},
      {.name = "chained open, one past the end", .loop = false, .index = 4, .expected = "n0"},
      {.name = "chained open, two past the end", .loop = false, .index = 5, .expected = "n1"},
      {.name = "chained open, far past the end", .loop = false, .index = 40, .expected = "n3"},
      {.name = "chained loop, one before the start", .loop = true, .index = -1, .expected = "o3"},
      {.name = "chained loop, at n", .loop = true, .index = 4, .expected = "o0"},
      // Past n the index itself is clamped into the next rail's list, not first reduced by n.
      {.name = "chained loop, n + 1", .loop = true, .index = 5, .expected = "n3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = Straight(c.loop);
    Ref<CameraRailPath> next = Straight(false, "Next");
    rail->SetNextPath(next);
    rail->SetContinueIntoNextPath(true);
    for (int i = 0; i < 4; ++i) {
      At<CameraRailOrientation>(*rail->orientationList(), 0.1f + 0.25f * static_cast<float>(i),
                                "o" + std::to_string(i));
      At<CameraRailOrientation>(*next->orientationList(), 0.1f + 0.25f * static_cast<float>(i),
                                "n" + std::to_string(i));
    }
    EXPECT_EQ(rail->orientationList()->GetPointWrapped(c.index)->DisplayName(), c.expected);
  }
}

TEST_F(CameraRailPointListTest, OnlyTheBlendedKindsChainAndAnEmptyNextListIsNoChain) {
  Ref<CameraRailPath> rail = Shaped(Shape::Chained);
  Ref<CameraRailPointList> plain = ListOn(*rail);
  At(*plain, 0.5f, "own");
  // A list of no chained kind stays on its rail.
  EXPECT_EQ(plain->GetPointWrapped(1)->DisplayName(), "own");
  // The next rail's orientation list has no keys: the rail's own last key, not no key at all.
  At<CameraRailOrientation>(*rail->orientationList(), 0.5f, "own");
  EXPECT_EQ(rail->orientationList()->GetPointWrapped(1)->DisplayName(), "own");
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(CameraRailPointListTest, AnEmptyLoopedListHasNoKeyToGive) {
  Ref<CameraRailPath> rail = Straight(true);
  Ref<CameraRailPointList> list = ListOn(*rail);
  EXPECT_FALSE(list->GetPoint(0));
  EXPECT_FALSE(list->GetPoint(3));
  EXPECT_FALSE(list->GetPoint(-1));
  EXPECT_FALSE(list->GetPointWrapped(2));
  EXPECT_EQ(list->LoopedCount(), 0);
  EXPECT_EQ(log().Count(LogLevel::Error, "past the last key"), 2);
  EXPECT_EQ(log().Count(LogLevel::Error, "below 0"), 1);
  list->GetPreviousIndex(0.5f);
  list->GetNextIndex(0.5f);
  EXPECT_EQ(log().Count(LogLevel::Error, "has no keys"), 2);
}

TEST_F(CameraRailPointListTest, RemovingAControlPointDropsItsKeysAndReanchorsTheOthers) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  const Ref<CameraRailPoint> on = NewKey(*list, "on");
  list->AddPointAtControlPoint(*on, Cp(*rail, 1));
  const Ref<CameraRailPoint> before = NewKey(*list, "before");
  list->AddPointBetween(*before, Cp(*rail, 0), Cp(*rail, 1), 0.5f);
  const Ref<CameraRailPoint> after = NewKey(*list, "after");
  list->AddPointBetween(*after, Cp(*rail, 1), Cp(*rail, 2), 0.5f);
  At(*list, 0.9f, "fixed");
  EXPECT_THAT(Names(*list), ElementsAre("before", "on", "after", "fixed"));
  EXPECT_FLOAT_EQ(after->percentage, 0.5f);

  const Ref<CameraRailControlPoint> gone = rail->controlPoints[1];
  rail->RemovePoint(gone);
  EXPECT_THAT(Names(*list), ElementsAre("before", "after", "fixed"));
  EXPECT_TRUE(on);  // out of the list, the component stays
  // The fractions are recomputed from where the keys were, between the neighbouring points.
  EXPECT_EQ(before->toControlPoint, rail->controlPoints[1]);
  EXPECT_FLOAT_EQ(before->fraction, 0.25f);
  EXPECT_EQ(after->fromControlPoint, rail->controlPoints[0]);
  EXPECT_FLOAT_EQ(after->fraction, 0.75f);
  EXPECT_FLOAT_EQ(after->percentage, 0.375f);
  EXPECT_FLOAT_EQ(list->GetPoint(2)->percentage, 0.9f);
}

TEST_F(CameraRailPointListTest, RemovingAnEndPointDropsAnchoredKeysOutsideButNotFixedOnes) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  const Ref<CameraRailPoint> between = NewKey(*list, "between");
  list->AddPointBetween(*between, Cp(*rail, 0), Cp(*rail, 1), 0.5f);
  At(*list, 0.1f, "fixed");
  const Ref<CameraRailPoint> end = NewKey(*list, "end");
  list->AddPointAtControlPoint(*end, Cp(*rail, 2));
  rail->RemovePoint(0);
  EXPECT_THAT(Names(*list), ElementsAre("fixed", "end"));
  rail->RemovePoint(2);
  EXPECT_THAT(Names(*list), ElementsAre("fixed", "end"));
  EXPECT_FLOAT_EQ(end->GetPercentage(), 1.0f);
}

TEST_F(CameraRailPointListTest, EqualAnchorsMakeAKeyOnTheControlPoint) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  At(*list, 0.9f, "later");
  const Ref<CameraRailPoint> key = NewKey(*list, "same");
  list->AddPointBetween(*key, Cp(*rail, 2), Cp(*rail, 2), 0.3f);
  EXPECT_EQ(key->positionMode, Mode::AtControlPoint);
  EXPECT_EQ(key->controlPoint, rail->controlPoints[2]);
  EXPECT_FALSE(key->fromControlPoint);
  EXPECT_FALSE(key->toControlPoint);
  EXPECT_FLOAT_EQ(key->percentage, 2.0f / 3.0f);
  ExpectNear(key->worldPosition, Vector3{20, 0, 0});
  const CameraRailPoint& later = *list->GetPoint(1);
  EXPECT_EQ(later.DisplayName(), "later");
  EXPECT_EQ(later.index, 1);
  EXPECT_EQ(later.pointName, "Point 1");
}

TEST_F(CameraRailPointListTest, AReplacedControlPointCarriesEveryAnchorOnIt) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  EXPECT_FALSE(list->FindPointAtControlPoint(&Cp(*rail, 1)));
  const Ref<CameraRailPoint> between = NewKey(*list, "between");
  list->AddPointBetween(*between, Cp(*rail, 0), Cp(*rail, 1), 0.5f);
  const Ref<CameraRailPoint> on = NewKey(*list, "on");
  list->AddPointAtControlPoint(*on, Cp(*rail, 1));
  const Ref<CameraRailControlPoint> replacement = RailRig::LoosePoint(*rail, Vector3{10, 0, 0});
  list->ReplaceControlPoint(&Cp(*rail, 1), replacement.get());
  EXPECT_EQ(between->fromControlPoint, rail->controlPoints[0]);
  EXPECT_EQ(between->toControlPoint, replacement);
  EXPECT_EQ(on->controlPoint, replacement);
  EXPECT_EQ(list->FindPointAtControlPoint(replacement.get()), on);
  EXPECT_FALSE(list->FindPointAtControlPoint(&Cp(*rail, 1)));
}

TEST_F(CameraRailPointListTest, DestroyedKeysAndAnchorsAreMendedByTheNextRecalculation) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  const Ref<CameraRailPoint> doomed = At(*list, 0.2f, "doomed");
  const Ref<CameraRailPoint> anchored = NewKey(*list, "anchored");
  list->AddPointAtControlPoint(*anchored, Cp(*rail, 2));
  Object::DestroyImmediate(doomed);
  // The anchor goes too: the key answers with its last percentage until it is anchored again.
  const Ref<CameraRailControlPoint> replacement = RailRig::LoosePoint(*rail, Vector3{20, 0, 0});
  const Ref<CameraRailControlPoint> lost = rail->controlPoints[2];
  rail->controlPoints[2] = replacement;
  Object::DestroyImmediate(lost);
  EXPECT_FLOAT_EQ(anchored->GetPercentage(), 2.0f / 3.0f);
  rail->RecalculateStoredValues();
  EXPECT_THAT(Names(*list), ElementsAre("anchored"));
  EXPECT_EQ(anchored->controlPoint, replacement);
  EXPECT_EQ(anchored->index, 0);
}

TEST_F(CameraRailPointListTest, AKeyWhoseAnchorsMovedSortsByItsNewPercentage) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  At(*list, 0.45f, "a");
  const Ref<CameraRailPoint> b = NewKey(*list, "b");
  list->AddPointBetween(*b, Cp(*rail, 1), Cp(*rail, 2), 0.5f);
  EXPECT_THAT(Names(*list), ElementsAre("a", "b"));
  // A fifth point moves the anchors to 0.25 and 0.5: b lands at 0.375, before a.
  rail->AddPoint(Vector3{40, 0, 0});
  EXPECT_FLOAT_EQ(b->percentage, 0.375f);
  EXPECT_THAT(Names(*list), ElementsAre("b", "a"));
  EXPECT_EQ(b->index, 0);
  EXPECT_EQ(list->GetPoint(list->GetPreviousIndex(0.40f))->DisplayName(), "b");
  EXPECT_EQ(list->GetPoint(list->GetNextIndex(0.40f))->DisplayName(), "a");
}

TEST_F(CameraRailPointListTest, ADestroyedKeyIsPassedOverByTheIndexLookups) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  At(*list, 0.2f, "first");
  const Ref<CameraRailPoint> middle = At(*list, 0.5f, "middle");
  At(*list, 0.8f, "last");
  Object::DestroyImmediate(middle);
  for (const float p : {0.3f, 0.6f}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(list->GetPreviousIndex(p), 0);
    EXPECT_EQ(list->GetNextIndex(p), 2);
  }
  EXPECT_EQ(list->GetPreviousIndex(0.9f), 2);
  EXPECT_EQ(list->GetNextIndex(0.9f), 2);
}

TEST_F(CameraRailPointListTest, SmoothFieldOfViewAndTiltHoldTheLastKeyAtTheEndOfAnOpenRail) {
  Ref<CameraRailPath> rail = Straight();
  CameraRailFovList& fov = *rail->fovList();
  CameraRailTiltList& tilt = *rail->tiltList();
  fov.interpolation = CameraRailFovList::CameraRailInterpolation::Smooth;
  tilt.interpolation = CameraRailTiltList::CameraRailInterpolation::Smooth;
  const Ref<CameraRailFov> near = At<CameraRailFov>(fov, 0.2f, "near");
  near->fieldOfView = 60.0f;
  const Ref<CameraRailFov> far = At<CameraRailFov>(fov, 0.6f, "far");
  far->fieldOfView = 40.0f;
  At<CameraRailTilt>(tilt, 0.2f, "level")->tilt = 0.0f;
  At<CameraRailTilt>(tilt, 0.6f, "banked")->tilt = 20.0f;
  for (const float p : {0.999f, 1.0f}) {
    SCOPED_TRACE(p);
    EXPECT_FLOAT_EQ(fov.GetValue(p, false), 40.0f);
    EXPECT_FLOAT_EQ(tilt.GetTilt(p), 20.0f);
  }
  EXPECT_EQ(CameraRailPointList::SmoothFactor(1.5f), 1.0f);
}

TEST_F(CameraRailPointListTest, InsertedControlPointsTakeOverTheAnchorsAroundThem) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{30, 0, 0}}});
  Ref<CameraRailPointList> list = ListOn(*rail);
  const Ref<CameraRailPoint> early = NewKey(*list, "early");
  list->AddPointBetween(*early, Cp(*rail, 0), Cp(*rail, 1), 0.25f);
  const Ref<CameraRailPoint> late = NewKey(*list, "late");
  list->AddPointBetween(*late, Cp(*rail, 0), Cp(*rail, 1), 0.75f);
  const Ref<CameraRailControlPoint> middle = rail->InsertPoint(1);
  EXPECT_EQ(list->OnControlPointInserted(*middle), 2);
  EXPECT_EQ(early->toControlPoint, middle);
  EXPECT_EQ(late->fromControlPoint, middle);
}

TEST_F(CameraRailPointListTest, ARailOfOnePointOnlySortsAndNames) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}});
  Ref<CameraRailPointList> list = ListOn(*rail);
  const Ref<CameraRailPoint> b = At(*list, 0.7f, "b");
  At(*list, 0.3f, "a");
  EXPECT_THAT(Names(*list), ElementsAre("a", "b"));
  EXPECT_EQ(b->index, 1);
  ExpectNear(b->worldPosition, Vector3::zero());
}

TEST_F(CameraRailPointListTest, BoundOnceAndLetGoWhenTheRailIsCleared) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailPointList> list = ListOn(*rail);
  const int subscribers = rail->Recalculated.count();
  list->Init(*rail);
  EXPECT_EQ(rail->Recalculated.count(), subscribers);
  EXPECT_EQ(list->kindName, "Point");
  EXPECT_EQ(list->hideFlags(), HideFlags::HideInInspector);
  // The orientation, field-of-view and tilt lists key every added point.
  EXPECT_EQ(rail->ControlPointAdded.count(), 3);
  rail->ClearPoints();
  EXPECT_FALSE(list->initialized);
  // Every list on the rail lets go.
  EXPECT_EQ(rail->Recalculated.count(), 0);
  EXPECT_EQ(rail->ControlPointAdded.count(), 0);

  // A list without a rail only logs.
  Ref<CameraRailPointList> loose = Spawn<CameraRailPointList>();
  loose->RecalculatePoints();
  EXPECT_EQ(log().Count(LogLevel::Error, "belongs to no rail"), 1);
}

TEST_F(CameraRailPointListTest, AFreshRailKeysItsBlendedListsOnEveryPointAndItsDelaysAtTheEnds) {
  Ref<CameraRailPath> rail = Spawn<CameraRailPath>("Fresh");
  struct Case {
    const char* name;
    const CameraRailPointList* list;
    std::vector<float> at;
    Mode mode;
  };
  const Case cases[] = {
      {.name = "orientation",
       .list = rail->orientationList().get(),
       .at = {0, 1 / 3.0f, 2 / 3.0f, 1},
       .mode = Mode::AtControlPoint},
      {.name = "field of view",
       .list = rail->fovList().get(),
       .at = {0, 1 / 3.0f, 2 / 3.0f, 1},
       .mode = Mode::AtControlPoint},
      {.name = "tilt",
       .list = rail->tiltList().get(),
       .at = {0, 1 / 3.0f, 2 / 3.0f, 1},
       .mode = Mode::AtControlPoint},
      {.name = "delay", .list = rail->delayList().get(), .at = {0, 1}, .mode = Mode::AtPercentage},
      {.name = "speed", .list = rail->speedList().get(), .at = {}, .mode = Mode::AtPercentage},
      {.name = "event", .list = rail->eventList().get(), .at = {}, .mode = Mode::AtPercentage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.list, nullptr);
    ASSERT_EQ(c.list->Count(), static_cast<int>(c.at.size()));
    for (int i = 0; i < c.list->Count(); ++i) {
      SCOPED_TRACE(i);
      const CameraRailPoint& key = *c.list->points[static_cast<std::size_t>(i)];
      EXPECT_EQ(key.positionMode, c.mode);
      EXPECT_FLOAT_EQ(key.GetPercentage(), c.at[static_cast<std::size_t>(i)]);
      EXPECT_EQ(key.hideFlags(), HideFlags::HideInInspector);
    }
  }
}

}  // namespace
}  // namespace vg::test
