#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailEventRelay.h"
#include "levels/cutscenes/CutsceneC.h"
#include "platform/core/RoutineCapture.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CameraRailEventRelayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    relay = Spawn<CameraRailEventRelay>("Relay");
  }
  Ref<CameraRailEventRelay> relay;
};

TEST_F(CameraRailEventRelayTest, EachNumberStartsItsCutsceneRoutineByName) {
  const Ref<CutsceneC> cutscene = Spawn<CutsceneC>("Cutscene");
  struct Case {
    int which;
    std::string routine;
    Value argument;
    std::string trace;
  };
  const Case cases[] = {
      {.which = 0, .routine = CutsceneC::kLeaveSkySet, .argument = {}, .trace = "cutscene: LeaveSkySet"},
      {.which = 1, .routine = CutsceneC::kEnterDarkSet, .argument = {}, .trace = "cutscene: EnterDarkSet"},
      {.which = 2,
       .routine = CutsceneC::kSwapCaption,
       .argument = std::string(CutsceneC::kRailCaptionKeyA),
       .trace = std::string("cutscene: SwapCaption ") + CutsceneC::kRailCaptionKeyA},
      {.which = 3,
       .routine = CutsceneC::kSwapCaption,
       .argument = std::string(CutsceneC::kRailCaptionKeyB),
       .trace = std::string("cutscene: SwapCaption ") + CutsceneC::kRailCaptionKeyB},
      {.which = 4, .routine = CutsceneC::kEndSequence, .argument = {}, .trace = "cutscene: EndSequence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    RoutineCapture started;
    RunTraceRecorder trace;
    // Only a message reaches it, as a rail's event key sends one.
    relay->gameObject().SendMessage(CameraRailEventRelay::kFire, Value{c.which});
    ASSERT_EQ(started.started().size(), 1u);
    EXPECT_EQ(started.started()[0].ownerInstanceId, cutscene->GetInstanceID());
    EXPECT_EQ(started.started()[0].name, c.routine);
    EXPECT_EQ(started.started()[0].argument, c.argument);
    EXPECT_THAT(trace.notes(), ElementsAre(c.trace));
  }
}

TEST_F(CameraRailEventRelayTest, AnotherNumberOrNoCutsceneStartsNothing) {
  RoutineCapture started;
  relay->gameObject().SendMessage(CameraRailEventRelay::kFire, Value{0});
  Spawn<CutsceneC>("Cutscene");
  for (const int which : {7, -1, 5}) relay->gameObject().SendMessage(CameraRailEventRelay::kFire, Value{which});
  EXPECT_THAT(started.started(), IsEmpty());
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

}  // namespace
}  // namespace vg::test
