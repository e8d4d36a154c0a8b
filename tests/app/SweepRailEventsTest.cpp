#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/NoteMessage.h"
#include "app/RegisterAppComponents.h"
#include "app/SweepRailEvents.h"
#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEvent.h"
#include "camera/rails/CameraRailEventList.h"
#include "platform/core/Registry.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 64.0f;

class SweepRailEventsTest : public GameTest {
 protected:
  void RegisterClasses() override {
    GameTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
  }
};

TEST_F(SweepRailEventsTest, TheSweepShowsTheEventsPausesAndMessagesCrossed) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
  Ref<app::NoteMessage> wheel = Spawn<app::NoteMessage>("Wheel");
  KeyAt<CameraRailDelay>(*rail->delayList(), 0.5f, [](CameraRailDelay& k) { k.delayTime = 2.0f; });
  KeyAt<CameraRailEvent>(*rail->eventList(), 0.25f, [](CameraRailEvent& k) { k.eventName = "Gate"; });
  KeyAt<CameraRailEvent>(*rail->eventList(), 0.75f, [&](CameraRailEvent& k) {
    k.eventType = CameraRailEvent::CameraRailEventType::Message;
    k.target = Ref<GameObject>(&wheel->gameObject());
    k.methodName = app::NoteMessage::kNoteText;
    k.argumentType = CameraRailEvent::CameraRailEventArgumentType::Text;
    k.argument = "turn";
  });
  RunTraceRecorder trace;
  Ref<app::SweepRailEvents> sweep = rail->gameObject().AddComponent<app::SweepRailEvents>();
  sweep->rail = rail;
  sweep->seconds = 1.0f;
  Frames(80, kFrame);
  EXPECT_THAT(trace.notes(),
              ElementsAre("rail: Rail: event Gate at 0.25 (speed 0.00, field of view 60.0)",
                          "rail: Rail: pause of 2.00 s at 0.50 (speed 0.00, field of view 60.0)",
                          "received: Wheel: NoteText \"turn\"", "rail: Rail: swept to the end"));
}

TEST_F(SweepRailEventsTest, ASweepWithoutARailOrTimeIsAnError) {
  Spawn<app::SweepRailEvents>("NoRail");
  Ref<app::SweepRailEvents> noTime = Spawn<app::SweepRailEvents>("NoTime");
  noTime->rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}});
  noTime->seconds = 0.0f;
  RunTraceRecorder trace;
  Frames(4, kFrame);
  EXPECT_EQ(log().Count(LogLevel::Error, "SweepRailEvents"), 2) << Errors();
  EXPECT_TRUE(trace.notes().empty());
}

}  // namespace
}  // namespace vg::test
