#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CameraCueAfter.h"
#include "app/NotePositionWhileMoving.h"
#include "app/RegisterAppComponents.h"
#include "camera/FollowCamera.h"
#include "levels/hub/LevelRoom.h"
#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "services/GameFlowManager.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 0.0625f;

class CameraCueTest : public GameTest {
 protected:
  void RegisterClasses() override {
    GameTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
  }
  // A switched-off camera following a target, a game flow with five rooms (the last off) and an object
  // to pan to in the last.
  void Build() {
    camera = Spawn<FollowCamera>("Main Camera");
    camera->target = Ref<Transform>(&GameObject::Create("Player")->transform());
    camera->SetEnabled(false);
    flow = Spawn<GameFlowManager>("Game Flow");
    flow->SetEnabled(false);  // its scene start is not what is tested here
    for (int i = 0; i < 5; ++i) {
      Ref<LevelRoom> room = Spawn<LevelRoom>("Room");
      room->root = GameObject::Create("Content");
      room->root->transform().SetParent(Ref<Transform>(&room->transform()), false);
      flow->rooms.push_back(room);
    }
    flow->rooms.back()->root->SetActive(false);
    enemy = GameObject::Create("Enemy");
    enemy->transform().SetParent(Ref<Transform>(&flow->rooms.back()->root->transform()), false);
    enemy->transform().SetPosition(Vector3(10.0f, 1.0f, 0.0f));
  }
  Ref<app::CameraCueAfter> Cue(const std::string& panTo) {
    Ref<app::CameraCueAfter> cue = Spawn<app::CameraCueAfter>("Cue");
    cue->seconds = 0.5f;
    cue->room = 4;
    cue->distance = 5.0f;
    cue->panTo = panTo;
    return cue;
  }

  Ref<FollowCamera> camera;
  Ref<GameFlowManager> flow;
  Ref<GameObject> enemy;
};

TEST_F(CameraCueTest, EntersTheRoomStartsTheTransitionPansAndSwitchesTheCameraOn) {
  Build();
  Cue("Enemy");
  Frames(6, kFrame);
  EXPECT_FALSE(camera->panPending) << "not before its time";
  Frames(4, kFrame);
  EXPECT_EQ(flow->currentRoom, 4);
  EXPECT_TRUE(enemy->activeInHierarchy());
  EXPECT_TRUE(camera->transitionActive);
  EXPECT_EQ(camera->transitionTargetDistance, 5.0f);
  EXPECT_EQ(camera->panTarget, Ref<Transform>(&enemy->transform()));
  EXPECT_TRUE(camera->enabled());
  Frames(32, kFrame);
  EXPECT_EQ(camera->target, Ref<Transform>(&enemy->transform()))
      << "the switched-on camera carried the pan out";
  EXPECT_EQ(Errors(), "");
}

TEST_F(CameraCueTest, AnUnknownNameIsAnErrorAndTheCameraKeepsItsTarget) {
  Build();
  const Ref<Transform> player = camera->target;
  Cue("No\nSuch");
  Frames(16, kFrame);
  EXPECT_EQ(camera->target, player);
  EXPECT_FALSE(camera->panPending);
  EXPECT_EQ(log().Count(LogLevel::Error, "CameraCueAfter: no object named \"No\\nSuch\" to pan to"), 1);
}

TEST_F(CameraCueTest, ThePositionIsNotedOnceASecondOnlyWhileTheObjectMoves) {
  Ref<app::NotePositionWhileMoving> note = Spawn<app::NotePositionWhileMoving>("Mover");
  RunTraceRecorder trace;
  Frames(32, kFrame);
  EXPECT_THAT(trace.NotesOf("position"), IsEmpty()) << "still";
  note->transform().SetPosition(Vector3(1.5f, 2.0f, -7.0f));
  Frames(16, kFrame);
  Frames(16, kFrame);
  EXPECT_THAT(trace.NotesOf("position"), ElementsAre("position: Mover at (1.50, 2.00, -7.00)"));
}

TEST_F(CameraCueTest, ACameraIsNotedWithItsFieldOfViewOrItsOrthographicSize) {
  Ref<Camera> lens = Spawn<Camera>("Lens");
  lens->gameObject().AddComponent<app::NotePositionWhileMoving>();
  lens->SetFieldOfView(45.0f);
  RunTraceRecorder trace;
  Frames(1, kFrame);
  lens->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
  Frames(16, kFrame);
  lens->SetOrthographic(true);
  lens->SetOrthographicSize(3.0f);
  lens->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
  Frames(16, kFrame);
  EXPECT_THAT(trace.NotesOf("position"),
              ElementsAre("position: Lens at (1.00, 0.00, 0.00), field of view 45.0",
                          "position: Lens at (2.00, 0.00, 0.00), orthographic size 3.00"));
}

}  // namespace
}  // namespace vg::test
