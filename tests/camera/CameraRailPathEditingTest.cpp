#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Application.h"
#include "support/GameTest.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class CameraRailPathEditingTest : public GameTest {
 protected:
  Ref<CameraRailPath> FourPoints(bool loop = false) {
    return RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{30, 0, 0}}}, loop);
  }
};

TEST_F(CameraRailPathEditingTest, RemovingAnEndPointTellsTheListsWhereTheRailNowEnds) {
  struct Case {
    const char* name;
    bool loop;
    int index;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {.name = "first of an open rail",
       .loop = false,
       .index = 0,
       .events = {"removing 0", "first 0.33333334", "recalculated"}},
      {.name = "last of a looped rail",
       .loop = true,
       .index = 3,
       .events = {"removing 3", "last 0.5", "recalculated"}},
      {.name = "a middle point", .loop = false, .index = 1, .events = {"removing 1", "recalculated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = FourPoints(c.loop);
    const Ref<CameraRailControlPoint> gone = rail->controlPoints[static_cast<std::size_t>(c.index)];
    RailEventLog events(*rail);
    rail->RemovePoint(c.index);
    EXPECT_EQ(events.lines(), c.events);
    EXPECT_EQ(rail->ControlPointCount(), 3);
    EXPECT_EQ(rail->IndexOf(gone.get()), -1);
    // The component stays on the object.
    EXPECT_TRUE(gone);
  }
}

TEST_F(CameraRailPathEditingTest, RemovalThatCannotHappenChangesNothing) {
  Ref<CameraRailPath> rail = FourPoints();
  Ref<CameraRailPath> other = FourPoints();
  RailEventLog events(*rail);
  rail->RemovePoint(other->controlPoints[1]);
  rail->RemovePoint(Ref<CameraRailControlPoint>());
  rail->RemovePoint(9);
  EXPECT_TRUE(events.lines().empty());
  EXPECT_EQ(rail->ControlPointCount(), 4);
  EXPECT_EQ(log().Count(LogLevel::Error, "GetControlPoint"), 1);

  // Three points can lose one; two points only log.
  Ref<CameraRailPath> three = RailRig::Rail({{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}});
  three->RemovePoint(1);
  EXPECT_EQ(three->ControlPointCount(), 2);
  three->RemovePoint(1);
  EXPECT_EQ(three->ControlPointCount(), 2);
  EXPECT_EQ(log().Count(LogLevel::Info, "at least two control points"), 1);
}

TEST_F(CameraRailPathEditingTest, RemovalByNameOrPosition) {
  Ref<CameraRailPath> rail = FourPoints();
  rail->controlPoints[1]->customName = "Twin";
  rail->controlPoints[2]->customName = "Twin";
  const Ref<CameraRailControlPoint> second = rail->controlPoints[2];
  EXPECT_TRUE(rail->RemovePoint(std::string_view("Twin")));
  EXPECT_EQ(rail->ControlPointCount(), 3);
  EXPECT_EQ(rail->controlPoints[1], second);
  EXPECT_FALSE(rail->RemovePoint(std::string_view("twin")));
  // Generated names count while the custom one is the default.
  EXPECT_TRUE(rail->RemovePoint(std::string_view("Point 2")));
  EXPECT_EQ(rail->ControlPointCount(), 2);

  Ref<CameraRailPath> byPosition = FourPoints();
  const Ref<CameraRailControlPoint> third = byPosition->controlPoints[2];
  byPosition->RemovePoint(Vector3{20, 0, 0});
  EXPECT_EQ(byPosition->IndexOf(third.get()), -1);
  // Off the points: the one nearest the position along the rail.
  const Ref<CameraRailControlPoint> last = byPosition->controlPoints[2];
  byPosition->RemovePoint(Vector3{29, 2, 0});
  EXPECT_EQ(byPosition->IndexOf(last.get()), -1);
}

TEST_F(CameraRailPathEditingTest, AddingAndInsertingRebuildThenTell) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}});
  rail->transform().SetPosition({0, 0, 5});
  rail->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  RailEventLog events(*rail);
  const Ref<CameraRailControlPoint> added = rail->AddPoint(Vector3{0, 0, -10});
  EXPECT_THAT(events.lines(), ElementsAre("recalculated", "added 2"));
  ExpectNear(added->worldPosition(), {0, 0, -5});
  ExpectNear(added->localPosition, {10, 0, 0});
  EXPECT_EQ(added->hideFlags(), HideFlags::HideInInspector);

  events.Clear();
  const Ref<CameraRailControlPoint> inserted = rail->InsertPoint(1);
  EXPECT_THAT(events.lines(), ElementsAre("recalculated", "added 1"));
  EXPECT_EQ(rail->controlPoints[1], inserted);
  EXPECT_EQ(rail->controlPoints[3], added);
  EXPECT_EQ(added->index, 3);

  events.Clear();
  for (int index : {-1, 5}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(rail->InsertPoint(index));
    rail->InsertPoint(RailRig::LoosePoint(*rail, {}), index);
  }
  EXPECT_TRUE(events.lines().empty());
  EXPECT_EQ(rail->ControlPointCount(), 4);
  EXPECT_EQ(log().Count(LogLevel::Error, "CameraRailPath.InsertPoint: index"), 4);
  rail->InsertPoint(RailRig::LoosePoint(*rail, {}), 4);
  EXPECT_EQ(rail->ControlPointCount(), 5);

  events.Clear();
  rail->ClearPoints();
  EXPECT_THAT(events.lines(), ElementsAre("cleared"));
  rail->AddPoint(Vector3{1, 2, 3});
  rail->ClearPointsSilently();
  EXPECT_EQ(rail->ControlPointCount(), 0);
  EXPECT_EQ(events.Count("cleared"), 1);
}

TEST_F(CameraRailPathEditingTest, AddingAPointWithoutItsOrientationListMakesTheListAgain) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}});
  Object::DestroyImmediate(rail->orientationList());
  RailEventLog events(*rail);
  const Ref<CameraRailControlPoint> added = rail->AddPoint(Vector3{20, 0, 0});
  // The whole edit, not a point in the list without its rebuild and event.
  EXPECT_THAT(events.lines(), ElementsAre("recalculated", "added 2"));
  EXPECT_EQ(rail->ControlPointCount(), 3);
  EXPECT_EQ(rail->controlPoints[2], added);
  ASSERT_TRUE(rail->orientationList());
  EXPECT_EQ(rail->orientationList()->path, rail);
}

TEST_F(CameraRailPathEditingTest, SettersRebuildOnlyOnAChange) {
  Ref<CameraRailPath> rail = FourPoints();
  RailEventLog events(*rail);
  rail->SetLoop(false);
  rail->SetInterpolation(CameraRailPath::CameraRailInterpolation::Bezier);
  rail->SetContinueIntoNextPath(false);
  rail->SetNextPath({});
  rail->SetNormalised(true);
  EXPECT_TRUE(events.lines().empty());
  rail->SetLoop(true);
  rail->SetInterpolation(CameraRailPath::CameraRailInterpolation::Linear);
  rail->SetContinueIntoNextPath(true);
  EXPECT_EQ(events.Count("recalculated"), 3);

  struct Case {
    const char* name;
    float ratio;
    int resolution;
    int size;
    float storedRatio;
    int storedResolution;
    int storedSize;
  };
  const Case cases[] = {
      {.name = "below",
       .ratio = 0,
       .resolution = 0,
       .size = 50,
       .storedRatio = 0.1f,
       .storedResolution = 1,
       .storedSize = 100},
      {.name = "above",
       .ratio = 20,
       .resolution = 5000,
       .size = 900,
       .storedRatio = 10,
       .storedResolution = 1024,
       .storedSize = 500},
      {.name = "inside",
       .ratio = 2,
       .resolution = 640,
       .size = 300,
       .storedRatio = 2,
       .storedResolution = 640,
       .storedSize = 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rail->SetDisplayRatio(c.ratio);
    rail->SetDisplayResolution(c.resolution);
    rail->SetDisplaySize(c.size);
    EXPECT_EQ(rail->displayRatio(), c.storedRatio);
    EXPECT_EQ(rail->displayResolution(), c.storedResolution);
    EXPECT_EQ(rail->displaySize(), c.storedSize);
  }
}

TEST_F(CameraRailPathEditingTest, TheNextPathIsNeverItselfAndDoesNotStartByItself) {
  Ref<CameraRailPath> rail = FourPoints();
  Ref<CameraRailPath> next = FourPoints();
  Ref<CameraRailAnimator> animator = next->gameObject().AddComponent<CameraRailAnimator>();
  EXPECT_TRUE(animator->playOnStart);
  rail->SetNextPath(rail);
  EXPECT_FALSE(rail->nextPath());
  EXPECT_EQ(log().Count(LogLevel::Error, "cannot continue into itself"), 1);

  RailEventLog events(*rail);
  rail->SetNextPath(next);
  EXPECT_EQ(rail->nextPath(), next);
  EXPECT_FALSE(animator->playOnStart);
  EXPECT_EQ(events.Count("recalculated"), 1);
  rail->SetNextPath(next);
  EXPECT_EQ(events.Count("recalculated"), 1);
}

TEST_F(CameraRailPathEditingTest, OutsidePlayTheVersionIsCheckedAndTheTablesRebuilt) {
  struct Case {
    const char* name;
    bool playing;
    float version;
    float afterwards;
    int errors;
    int infos;
    int rebuilds;
  };
  const Case cases[] = {
      {.name = "older, editing",
       .playing = false,
       .version = 3.2f,
       .afterwards = 3.54f,
       .errors = 0,
       .infos = 1,
       .rebuilds = 1},
      {.name = "newer, editing",
       .playing = false,
       .version = 4.0f,
       .afterwards = 4.0f,
       .errors = 1,
       .infos = 0,
       .rebuilds = 1},
      {.name = "current, editing",
       .playing = false,
       .version = 3.54f,
       .afterwards = 3.54f,
       .errors = 0,
       .infos = 0,
       .rebuilds = 1},
      {.name = "older, playing",
       .playing = true,
       .version = 3.2f,
       .afterwards = 3.2f,
       .errors = 0,
       .infos = 0,
       .rebuilds = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    Ref<CameraRailPath> rail = FourPoints();
    rail->dataVersion = c.version;
    RailEventLog events(*rail);
    Application::SetIsPlaying(c.playing);
    rail->SetEnabled(false);
    rail->SetEnabled(true);
    Application::SetIsPlaying(true);
    EXPECT_EQ(rail->dataVersion, c.afterwards);
    EXPECT_EQ(log().Count(LogLevel::Error, "data version"), c.errors);
    EXPECT_EQ(log().Count(LogLevel::Info, "data version"), c.infos);
    EXPECT_EQ(events.Count("recalculated"), c.rebuilds);
  }
}

}  // namespace
}  // namespace vg::test
