#include "camera/FollowCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "dialogue/DialogueSequencer.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/RoutineCapture.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AchievementTracker.h"
#include "services/GameFlowManager.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/StoryRig.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 0.0625f;  // a binary fraction: the sums below are exact

class FollowCameraTest : public GameTest {
 protected:
  // The camera at (0, 0, -7) and a target at (3, 1, 0); with a player, the target is the player.
  void Build(bool withPlayer) {
    camera = Spawn<FollowCamera>("Main Camera");
    camera->transform().SetPosition(Vector3(0.0f, 0.0f, -7.0f));
    if (withPlayer) {
      target = Ref<Transform>(&Spawn<PlayerController>("Player")->transform());
    } else {
      target = Ref<Transform>(&GameObject::Create("Target")->transform());
    }
    target->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    camera->target = target;
    enemy = Ref<Transform>(&GameObject::Create("Enemy")->transform());
    enemy->SetPosition(Vector3(23.0f, 1.0f, 0.0f));
  }
  Vector3 position() const { return camera->transform().position(); }
  void Run(int frames) { Frames(frames, kFrame); }
  void StartPan(const Ref<Transform>& to) {
    camera->StartCoroutine(FollowCamera::kPanToRoutine, Ref<Object>(to));
  }
  // Frames until the pan has handed the camera over (at most a few seconds' worth).
  void RunPan() {
    for (int i = 0; i < 200 && camera->panPending; ++i) Run(1);
  }

  Ref<FollowCamera> camera;
  Ref<Transform> target;
  Ref<Transform> enemy;
};

TEST_F(FollowCameraTest, EasesForOneSecondAfterAReleaseThenSitsExactlyBesideTheTarget) {
  Build(true);
  Run(1);
  // x: Lerp(0, 4, 1/16) = 0.25, then a sixteenth of the way to 3; height and depth snapped.
  EXPECT_EQ(position(), Vector3(0.421875f, 3.0f, -7.0f));
  Run(14);
  EXPECT_LT(position().x, 4.0f);
  Run(1);  // unfrozenTime reaches 1
  EXPECT_EQ(position(), Vector3(4.0f, 3.0f, -7.0f));
  target->SetPosition(Vector3(-5.5f, 2.0f, 0.0f));
  camera->heightOffset = camera->baseHeightOffset = 1.5f;
  camera->distance = 9.0f;
  Run(1);
  EXPECT_EQ(position(), Vector3(-4.5f, 3.5f, -9.0f));
}

TEST_F(FollowCameraTest, TheHeightSnapsOnlyForAPlayerThatIsNotHangingAndWithoutTheHeightLock) {
  struct Case {
    const char* name;
    bool player, hanging, lockHeight;
    float y;  // after the target rose by 1 from a settled camera at 3
  };
  const Case cases[] = {
      {.name = "standing player", .player = true, .hanging = false, .lockHeight = false, .y = 4.0f},
      {.name = "hanging player: eased", .player = true, .hanging = true, .lockHeight = false, .y = 3.625f},
      {.name = "no player: eased", .player = false, .hanging = false, .lockHeight = false, .y = 3.625f},
      {.name = "height locked", .player = true, .hanging = false, .lockHeight = true, .y = 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build(c.player);
    camera->transform().SetPosition(Vector3(4.0f, 3.0f, -7.0f));
    Run(16);
    ASSERT_EQ(position(), Vector3(4.0f, 3.0f, -7.0f));
    if (c.player) PlayerController::instance->isHanging = c.hanging;
    camera->lockHeight = c.lockHeight;
    target->SetPosition(Vector3(3.0f, 2.0f, 0.0f));
    Run(1);
    EXPECT_EQ(position().x, 4.0f);
    EXPECT_EQ(position().y, c.y);
  }
}

TEST_F(FollowCameraTest, FrozenTheCameraApproachesTheTargetsOwnXAndNeverPassesIt) {
  Build(true);
  camera->frozen = true;
  float last = position().x;
  for (int i = 0; i < 200; ++i) {
    Run(1);
    SCOPED_TRACE(i);
    ASSERT_GE(position().x, last);
    ASSERT_LE(position().x, 3.0f);
    last = position().x;
  }
  EXPECT_NEAR(last, 3.0f, 1e-3f);
  EXPECT_EQ(camera->unfrozenTime, 0.0f);
  camera->frozen = false;  // eased back toward x + 1 over the next second
  Run(16);
  EXPECT_EQ(position().x, 4.0f);
}

TEST_F(FollowCameraTest, LookFlagsSlideTheHeightOffsetOneStepAFrame) {
  struct Case {
    const char* name;
    bool up, down;
    float from, expected;  // base 2; a step is 2 x 1/16
  };
  const Case cases[] = {
      {.name = "up", .up = true, .down = false, .from = 2.0f, .expected = 2.125f},
      {.name = "up at the top", .up = true, .down = false, .from = 3.5f, .expected = 3.5f},
      {.name = "down", .up = false, .down = true, .from = 2.0f, .expected = 1.875f},
      {.name = "both: down wins", .up = true, .down = true, .from = 2.0f, .expected = 1.875f},
      {.name = "none, above the base", .up = false, .down = false, .from = 2.5f, .expected = 2.375f},
      {.name = "none, just under the base", .up = false, .down = false, .from = 1.9375f, .expected = 1.9375f},
  };
  Build(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->heightOffset = c.from;
    camera->lookUp = c.up;
    camera->lookDown = c.down;
    Run(1);
    EXPECT_EQ(camera->heightOffset, c.expected);
    EXPECT_EQ(camera->lookUp, c.up) << "nothing yields";
  }
}

TEST_F(FollowCameraTest, EachYieldClearsBothFlagsAfterTheSlideUsedThem) {
  constexpr std::nullopt_t no = std::nullopt;  // the component is not in the scene
  struct Case {
    const char* name;
    std::optional<bool> dialogueOpen, actionsOn, dead;
    bool yields;
  };
  const Case cases[] = {
      {.name = "dialogue open", .dialogueOpen = true, .actionsOn = no, .dead = no, .yields = true},
      {.name = "actions off", .dialogueOpen = no, .actionsOn = false, .dead = no, .yields = true},
      {.name = "toggled pose", .dialogueOpen = no, .actionsOn = no, .dead = true, .yields = true},
      // Every stage has a sequencer: a closed dialogue must not hide the other two.
      {.name = "closed dialogue, actions off",
       .dialogueOpen = false,
       .actionsOn = false,
       .dead = false,
       .yields = true},
      {.name = "closed dialogue, toggled pose",
       .dialogueOpen = false,
       .actionsOn = true,
       .dead = true,
       .yields = true},
      {.name = "closed dialogue, actions on, alive",
       .dialogueOpen = false,
       .actionsOn = true,
       .dead = false,
       .yields = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build(false);
    if (c.dialogueOpen) {
      GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>()->dialogueOpen = *c.dialogueOpen;
    }
    if (c.actionsOn) {
      GameObject::Create("Actions")->AddComponent<PlayerActionLogic>()->actionsEnabled = *c.actionsOn;
    }
    if (c.dead) GameObject::Create("Figure")->AddComponent<PlayerAnimation>()->isDead = *c.dead;
    camera->lookUp = camera->lookDown = true;
    Run(1);
    EXPECT_EQ(camera->heightOffset, 1.875f);
    EXPECT_EQ(camera->lookUp, !c.yields);
    EXPECT_EQ(camera->lookDown, !c.yields);
  }
}

TEST_F(FollowCameraTest, TransitionsMoveTenUnitsASecondForOneSecond) {
  struct Case {
    const char* name;
    float to, base, expectedDistance, expectedBase;
  };
  const Case cases[] = {
      {.name = "7 to 20 stops short",
       .to = 20.0f,
       .base = 0.0f,
       .expectedDistance = 16.375f,
       .expectedBase = 3.0f},
      {.name = "(7, 0) keeps the base",
       .to = 7.0f,
       .base = 0.0f,
       .expectedDistance = 7.0f,
       .expectedBase = 3.0f},
      {.name = "(7, 2) sets it", .to = 7.0f, .base = 2.0f, .expectedDistance = 7.0f, .expectedBase = 2.0f},
      {.name = "to 3", .to = 3.0f, .base = 1.0f, .expectedDistance = 3.0f, .expectedBase = 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build(true);
    camera->baseHeightOffset = 3.0f;
    camera->StartTransition(c.to, c.base);
    EXPECT_EQ(camera->baseHeightOffset, c.expectedBase);
    Run(31);
    EXPECT_EQ(camera->distance, c.expectedDistance);
    EXPECT_EQ(position().z, -c.expectedDistance);
    EXPECT_TRUE(camera->transitionActive);
    Run(1);
    EXPECT_FALSE(camera->transitionActive) << "cleared 2 s after the start";
    Run(16);
    EXPECT_EQ(camera->distance, c.expectedDistance) << "and stays";
  }
}

TEST_F(FollowCameraTest, ASecondTransitionRestartsTheWindowAndTheFlagTime) {
  Build(true);
  camera->StartTransition(20.0f, 0.0f);
  Run(8);
  EXPECT_EQ(camera->distance, 12.0f);
  camera->StartTransition(4.0f, 0.0f);
  Run(4);
  EXPECT_EQ(camera->distance, 9.5f) << "from the current distance";
  Run(20);  // 1.5 s after the second call, 2 s after the first
  EXPECT_EQ(camera->distance, 4.0f);
  EXPECT_TRUE(camera->transitionActive);
  Run(8);
  EXPECT_FALSE(camera->transitionActive);
}

TEST_F(FollowCameraTest, APanOutsideStageThreeGoesStraightAtTwentyUnitsASecond) {
  Build(true);
  RunTraceRecorder trace;
  RoutineCapture routines;
  Run(16);
  const Vector3 from = position();
  StartPan(enemy);
  EXPECT_FALSE(camera->target) << "set up at once";
  EXPECT_TRUE(camera->panPending);
  EXPECT_EQ(camera->panPosition, Vector3(24.0f, 3.0f, -7.0f));
  Run(1);
  EXPECT_NEAR(Vector3::Distance(from, position()), 1.25f, 1e-5f);
  EXPECT_NEAR(position().y, 3.0f, 1e-5f) << "along the straight line";
  RunPan();
  EXPECT_LE(Vector3::Distance(position(), camera->panPosition), 0.25f);
  EXPECT_EQ(camera->target, enemy);
  EXPECT_THAT(routines.NamesOn(*camera), ElementsAre(FollowCamera::kPanToRoutine));
  EXPECT_THAT(trace.NotesOf("camera"), ElementsAre("camera: pan to Enemy", "camera: pan arrived at Enemy"));
  Run(1);
  EXPECT_EQ(position(), Vector3(24.0f, 3.0f, -7.0f)) << "following the new target";
}

TEST_F(FollowCameraTest, APanToNothingOrToADestroyedObjectKeepsTheTarget) {
  Build(true);
  const Ref<Transform> gone = enemy;
  Object::DestroyImmediate(Ref<Object>(&enemy->gameObject()));
  for (const Ref<Transform>& to : {Ref<Transform>(), gone}) {
    StartPan(to);
    EXPECT_EQ(camera->target, target);
    EXPECT_FALSE(camera->panPending);
  }
  EXPECT_EQ(log().Count(LogLevel::Warning, "pan without a destination"), 2);
}

TEST_F(FollowCameraTest, ADestinationDestroyedDuringThePanHandsTheCameraToThePlayer) {
  struct Case {
    const char* name;
    bool player;
    const char* arrival;
  };
  const Case cases[] = {
      {.name = "with a player", .player = true, .arrival = "camera: pan destination gone, following Player"},
      {.name = "without", .player = false, .arrival = "camera: pan destination gone, no player to follow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build(c.player);
    Run(16);
    RunTraceRecorder trace;
    LogCapture warnings;
    StartPan(enemy);
    Run(4);
    Object::DestroyImmediate(Ref<Object>(&enemy->gameObject()));
    RunPan();
    EXPECT_FALSE(camera->panPending);
    EXPECT_EQ(camera->target, c.player ? target : Ref<Transform>());
    EXPECT_THAT(trace.NotesOf("camera"), ElementsAre("camera: pan to Enemy", c.arrival));
    EXPECT_EQ(warnings.Count(LogLevel::Warning, "pan destination gone on arrival"), 1);
    if (!c.player) continue;
    Run(1);
    EXPECT_EQ(position(), Vector3(4.0f, 3.0f, -7.0f)) << "following the player again";
  }
}

TEST_F(FollowCameraTest, SwitchedOffTheCameraStaysAndAPanByNameIsStillSetUp) {
  struct Case {
    const char* name;
    void (*off)(FollowCamera&);
  };
  const Case cases[] = {
      {.name = "followEnabled clear", .off = [](FollowCamera& c) { c.followEnabled = false; }},
      {.name = "component off", .off = [](FollowCamera& c) { c.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build(true);
    Run(4);
    const Vector3 at = position();
    const float unfrozen = camera->unfrozenTime;
    c.off(*camera);
    target->SetPosition(Vector3(30.0f, 5.0f, 0.0f));
    Run(8);
    EXPECT_EQ(position(), at);
    EXPECT_EQ(camera->unfrozenTime, unfrozen);
    StartPan(enemy);
    EXPECT_TRUE(camera->panPending);
    EXPECT_EQ(camera->panTarget, enemy);
    Run(8);
    EXPECT_EQ(position(), at);
  }
}

// Stage 3: the camera, the player, the encounter enemy with the story controller and the game flow, and
// what the encounter's end reaches (the whole player, the sound manager and the achievements).
class EncounterTest : public FollowCameraTest {
 protected:
  void BuildStage(int room) {
    LoadScene(3, [&] {
      Build(false);
      const PlayerRig player = PlayerRig::Build({.position = target->position(), .ground = false});
      player.body->SetIsKinematic(true);
      camera->target = target = &player.player->transform();
      AudioRig::Build();
      Spawn<AchievementTracker>("Achievements");
      story = StoryRig::Build().story;
      story->encounterEnemy = enemy;
      Ref<GameFlowManager> flow = Spawn<GameFlowManager>("Game Flow");
      flow->SetEnabled(false);  // only its room is read here
      flow->currentRoom = room;
    });
  }
  Ref<CheckpointRespawn> story;
};

TEST_F(EncounterTest, PansToTheEnemyBackAfterThreeSecondsAndRespawnsOnlyInRoomFour) {
  struct Case {
    int room;
    bool respawns;
  };
  for (const Case c : {Case{.room = 4, .respawns = true}, Case{.room = 3, .respawns = false}}) {
    SCOPED_TRACE(c.room);
    Restart();
    BuildStage(c.room);
    RunTraceRecorder trace;
    RoutineCapture routines;
    StartPan(enemy);
    RunPan();
    EXPECT_EQ(camera->target, enemy);
    Run(47);  // 3 s less one frame after the arrival
    EXPECT_EQ(camera->target, enemy);
    Run(1);
    EXPECT_FALSE(camera->target) << "on the way back";
    RunPan();
    EXPECT_EQ(camera->target, target);
    Run(64);
    EXPECT_THAT(routines.NamesOn(*camera),
                ElementsAre(FollowCamera::kPanToRoutine, FollowCamera::kAfterPanRoutine,
                            FollowCamera::kPanToRoutine, FollowCamera::kAfterPanRoutine));
    EXPECT_EQ(std::count(trace.notes().begin(), trace.notes().end(), "story: the encounter ends"),
              c.respawns ? 1 : 0);
    EXPECT_EQ(enemy->gameObject().activeSelf(), !c.respawns);
  }
}

TEST_F(EncounterTest, ATransitionDuringTheWaitCancelsThePanBack) {
  BuildStage(4);
  StartPan(enemy);
  RunPan();
  Run(16);
  camera->StartTransition(5.0f, 0.0f);
  Run(64);
  EXPECT_EQ(camera->target, enemy);
  EXPECT_TRUE(enemy->gameObject().activeSelf());
}

}  // namespace
}  // namespace vg::test
