#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAreArray;

class CameraRailDelayListTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FreshRail();
  }
  void FreshRail() {
    rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
    list = rail->delayList();
    pauses.clear();
    list->DelayReached.Add([this](float seconds) { pauses.push_back(seconds); });
  }
  Ref<CameraRailDelay> Delay(float p, float seconds) {
    return KeyAt<CameraRailDelay>(*list, p, [seconds](CameraRailDelay& k) { k.delayTime = seconds; });
  }

  Ref<CameraRailPath> rail;
  Ref<CameraRailDelayList> list;
  std::vector<float> pauses;
};

TEST_F(CameraRailDelayListTest, TheListMakesItsEndKeysOnce) {
  ASSERT_EQ(list->Count(), 2);
  EXPECT_TRUE(list->endpointsCreated);
  EXPECT_EQ(list->GetDelayPoint(0), list->startDelay);
  EXPECT_EQ(list->startDelay->DisplayName(), CameraRailDelayList::kStartKeyName);
  EXPECT_EQ(list->startDelay->GetPercentage(), 0.0f);
  EXPECT_EQ(list->GetDelayPoint(1), list->endDelay);
  EXPECT_EQ(list->endDelay->DisplayName(), CameraRailDelayList::kEndKeyName);
  EXPECT_EQ(list->endDelay->GetPercentage(), 1.0f);
  list->Deinit();
  list->Init(*rail);
  EXPECT_EQ(list->Count(), 2);
}

TEST_F(CameraRailDelayListTest, EachKeyCrossedRaisesItsPause) {
  struct Case {
    const char* name;
    float keyPause;
    float startPause;
    std::vector<float> steps;
    std::vector<float> pauses;
  };
  const Case cases[] = {
      {.name = "a step over the key", .keyPause = 2, .startPause = 0, .steps = {0.46f, 0.54f}, .pauses = {2}},
      {.name = "landing on the key and leaving it", .keyPause = 2, .startPause = 0,
       .steps = {0.46f, 0.5f, 0.52f}, .pauses = {2, 2}},
      {.name = "resting on the key", .keyPause = 2, .startPause = 0, .steps = {0.46f, 0.5f, 0.5f}, .pauses = {2}},
      {.name = "backward", .keyPause = 2, .startPause = 0, .steps = {0.46f, 0.54f, 0.48f}, .pauses = {2, 2}},
      {.name = "a jump over the key", .keyPause = 2, .startPause = 0, .steps = {0.42f, 0.55f}, .pauses = {}},
      {.name = "a zero pause", .keyPause = 0, .startPause = 0, .steps = {0.46f, 0.54f}, .pauses = {0}},
      {.name = "the end key", .keyPause = 2, .startPause = 0, .steps = {0.92f, 1.0f}, .pauses = {}},
      {.name = "the start key without a pause", .keyPause = 2, .startPause = 0, .steps = {0.05f, 0.0f},
       .pauses = {}},
      {.name = "the start key with one", .keyPause = 2, .startPause = 1, .steps = {0.05f, 0.0f}, .pauses = {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRail();
    Delay(0.5f, c.keyPause);
    list->startDelay->delayTime = c.startPause;
    list->endDelay->delayTime = 3.0f;
    list->SetLastPercentage(c.steps.front());
    bool reached = false;
    for (const float p : c.steps) reached = list->CheckDelays(p) || reached;
    EXPECT_THAT(pauses, ElementsAreArray(c.pauses));
    EXPECT_EQ(reached, !c.pauses.empty());
    EXPECT_EQ(list->lastPercentage, c.steps.back());
  }
}

TEST_F(CameraRailDelayListTest, TheSpeedEasesIntoAndOutOfAKey) {
  Ref<CameraRailDelay> key = Delay(0.5f, 1.0f);
  for (const float p : {0.0f, 0.3f, 0.48f, 0.5f, 0.52f, 1.0f}) EXPECT_EQ(list->GetSpeedFactor(p), 1.0f) << p;

  // Over the last tenth before the key (0.45 to 0.5) and the first tenth after it (0.5 to 0.55).
  key->easeInCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  key->easeOutCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
  EXPECT_EQ(list->GetSpeedFactor(0.44f), 1.0f);
  EXPECT_NEAR(list->GetSpeedFactor(0.475f), 0.5f, 1e-4f);
  EXPECT_EQ(list->GetSpeedFactor(0.4999f), list->minimumSpeedFactor);
  EXPECT_EQ(list->minimumSpeedFactor, 0.01f);
  EXPECT_NEAR(list->GetSpeedFactor(0.525f), 0.75f, 1e-4f);
  EXPECT_EQ(list->GetSpeedFactor(0.56f), 1.0f);
}

}  // namespace
}  // namespace vg::test
