#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/cutscenes/CutsceneE.h"
#include "levels/cutscenes/CutsceneH.h"
#include "platform/core/RoutineCapture.h"
#include "platform/physics/BoxCollider.h"
#include "services/GameScenes.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/Scene10Rig.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scene 10 with the player in room 2, the meeting, its zone and the save manager, so that a new load
// reads the progress the meeting saved.
class CutsceneHTest : public GameFlowTest {
 protected:
  static constexpr Vector3 kPlayerAt{150.0f, 4.0f, 0.0f};

  void LoadMeeting() {
    Load(GameScenes::kFifthSideStage, {.sceneRoom = 2, .playerStart = kPlayerAt, .extra = [this] {
                                         GameObject::Create("Saves")->AddComponent<SaveManager>();
                                         rig = Scene10Rig::Build();
                                         const Ref<GameObject> zone =
                                             GameObject::Create(std::string(CutsceneE::kMeetingZone));
                                         zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
                                         meetingZone = zone->AddComponent<CutsceneE>();
                                       }});
  }
  void Play(int step) { rig.meeting->StartCoroutine(CutsceneH::kPlayEvent, Value(step)); }
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // Runs frames until the trace has the note; false when it never comes within `seconds`.
  bool RunUntil(const RunTraceRecorder& trace, const std::string& note, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      const std::vector<std::string>& notes = trace.notes();
      if (std::find(notes.begin(), notes.end(), note) != notes.end()) return true;
      Frame(kFrame);
    }
    return false;
  }

  static Transform& MainCamera() { return Camera::main()->transform(); }
  static void ExpectCamera(Vector3 position, Vector3 euler) {
    ExpectNear(MainCamera().position(), position);
    ExpectNear(MainCamera().eulerAngles(), euler, 1e-3f);
  }
  std::string Subtitle() const { return level.hud->currentSubtitleKey; }
  int VisitorState() const { return rig.visitor->animator->GetInteger(PlayerAnimation::kStateParameter); }

  Scene10Rig rig;
  Ref<CutsceneE> meetingZone;
};

TEST_F(CutsceneHTest, TheSceneStartsWithTheVisitorHiddenAndTheGateByTheMeeting) {
  for (const bool done : {false, true}) {
    SCOPED_TRACE(done ? "after the meeting" : "before the meeting");
    SaveManager::current.cutsceneFlag2 = done;
    SaveManager::SaveToSlot(0);
    LoadMeeting();
    EXPECT_FALSE(rig.visitor->gameObject().activeSelf());
    EXPECT_EQ(rig.guide->activeSelf(), !done);
    EXPECT_EQ(rig.gate->localRotation(),
              Quaternion::Euler(done ? CutsceneH::kGateOpen : CutsceneH::kGateShut));
  }
}

TEST_F(CutsceneHTest, TheMeetingGreetsBringsTheVisitorOpensTheGateAndSavesTheFarewell) {
  LoadMeeting();
  level.actions->SetActionsEnabled(true);
  PlayerController::instance->isInteracting = true;
  const RunTraceRecorder trace;
  ClipsPlayed played;

  // The greeting, from the zone.
  meetingZone->OnTriggerEnter(*level.player->GetComponent<Collider>());
  EXPECT_FALSE(PlayerController::instance->isInteracting);
  EXPECT_FALSE(level.actions->actionsEnabled);
  EXPECT_FALSE(level.camera->enabled());
  ExpectCamera({152.0f, 10.5f, -1.0f}, {20.0f, 0.0f, 0.0f});
  EXPECT_THAT(played.Names(), ElementsAre("guide 8"));
  EXPECT_EQ(Subtitle(), CutsceneH::kGreetingKey);
  Run(1.0f);

  // The visitor walks in from the right and stops before the player.
  played = ClipsPlayed{};
  rig.meeting->StartCoroutine(CutsceneH::kPlayArrival);
  const Transform& visitor = rig.visitor->transform();
  EXPECT_TRUE(visitor.gameObject().activeSelf());
  ExpectNear(visitor.position(), {167.0f, 4.0f, 2.4f});
  ExpectCamera({166.75f, 5.37f, -5.08f}, {0.0f, 333.0f, 0.0f});
  EXPECT_TRUE(rig.visitor->walking);
  Run(1.0f);
  EXPECT_LT(visitor.position().x, 167.0f);
  EXPECT_EQ(VisitorState(), NpcTalker::kWalkState);
  Run(1.0f);
  EXPECT_FALSE(rig.visitor->walking);
  ExpectNear(visitor.position(), {154.0f, 4.0f, 0.0f});
  ExpectNear(visitor.eulerAngles(), {0.0f, 351.0f, 0.0f}, 1e-3f);
  EXPECT_EQ(VisitorState(), 0);
  ExpectNear(level.player->eulerAngles(), {0.0f, 300.0f, 0.0f}, 1e-3f);
  ExpectCamera({152.0f, 5.0f, -7.0f}, Vector3::zero());
  EXPECT_EQ(Subtitle(), CutsceneH::kVisitorLineKey);
  EXPECT_THAT(played.Names(), ElementsAre("visitor 8"));

  // The gate: two seconds in which the guide sets off, then a swing of exactly one second.
  Run(1.0f);
  played = ClipsPlayed{};
  Play(CutsceneH::kGateOpens);
  EXPECT_THAT(played.Names(), ElementsAre("guide 9"));
  ExpectCamera({152.0f, 10.5f, -1.0f}, {20.0f, 0.0f, 0.0f});
  EXPECT_TRUE(rig.guideTalker->walking);
  EXPECT_EQ(rig.guideTalker->walkTarget, Vector3(153.0f, 8.0f, 20.0f));
  ExpectNear(level.player->eulerAngles(), Vector3::zero(), 1e-3f);
  ExpectNear(visitor.position(), {152.0f, 4.0f, 0.0f});
  ExpectNear(visitor.eulerAngles(), {0.0f, 270.0f, 0.0f}, 1e-3f);
  ASSERT_TRUE(RunUntil(trace, "meeting: the gate opens", 2.5f));
  const Quaternion shut = Quaternion::Euler(CutsceneH::kGateShut);
  const Quaternion open = Quaternion::Euler(CutsceneH::kGateOpen);
  EXPECT_EQ(rig.gate->localRotation(), shut);
  EXPECT_GT(rig.guide->transform().position().z, Scene10Rig::kGuideAt.z);
  Frames(32, kFrame);
  EXPECT_EQ(rig.gate->localRotation(), Quaternion::Lerp(shut, open, 0.5f));
  Frames(31, kFrame);
  EXPECT_FALSE(rig.gate->localRotation() == open);
  EXPECT_TRUE(rig.guide->activeSelf());
  Frame(kFrame);
  EXPECT_EQ(rig.gate->localRotation().x, open.x);
  EXPECT_EQ(rig.gate->localRotation().y, open.y);
  EXPECT_EQ(rig.gate->localRotation().z, open.z);
  EXPECT_EQ(rig.gate->localRotation().w, open.w);
  EXPECT_FALSE(rig.guide->activeSelf());
  ExpectCamera(level.player->position() + Vector3(1.0f, 2.0f, -7.0f), Vector3::zero());
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_EQ(Subtitle(), CutsceneH::kGateLineKey);
  EXPECT_THAT(played.Names(), ElementsAre("guide 9", "visitor 9"));
  EXPECT_FALSE(level.actions->actionsEnabled);

  // The farewell: the player held while the visitor walks off, then its actions back and the save.
  Play(CutsceneH::kFarewell);
  EXPECT_TRUE(PlayerController::instance->isFrozen);
  EXPECT_EQ(rig.visitor->walkTarget, Vector3(170.0f, 4.0f, 0.0f));
  Run(1.0f);
  EXPECT_GT(visitor.position().x, 152.0f);
  EXPECT_TRUE(visitor.gameObject().activeSelf());
  Run(1.0f);
  EXPECT_FALSE(visitor.gameObject().activeSelf());
  EXPECT_FALSE(rig.visitor->walking);
  EXPECT_FALSE(PlayerController::instance->isFrozen);
  EXPECT_TRUE(level.actions->actionsEnabled);
  const SaveData saved = SaveManager::LoadSlot(0);
  EXPECT_TRUE(saved.cutsceneFlag2);
  EXPECT_EQ(saved.checkpointScene, GameScenes::kFifthSideStage);
  EXPECT_EQ(saved.checkpointRoom, 2);
  EXPECT_EQ(Vector3(saved.checkpointX, saved.checkpointY, saved.checkpointZ), level.player->position());
  EXPECT_THAT(
      trace.NotesOf("meeting"),
      ElementsAre("meeting: the guide greets", "meeting: the visitor arrives", "meeting: the gate opens",
                  "meeting: the visitor says farewell", "meeting: done and saved"));

  // A new start of the game finds the gate open and the guide gone, and the zone stays quiet.
  Restart();
  LoadMeeting();
  EXPECT_FALSE(rig.guide->activeSelf());
  EXPECT_EQ(rig.gate->localRotation(), open);
  const RoutineCapture started;
  meetingZone->OnTriggerEnter(*level.player->GetComponent<Collider>());
  EXPECT_THAT(started.NamesOn(*rig.meeting), IsEmpty());
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// The gate step without the arrival places the visitor where it would stand, but leaves it hidden.
TEST_F(CutsceneHTest, TheGateWithoutTheArrivalLeavesTheVisitorHidden) {
  LoadMeeting();
  Play(CutsceneH::kGreeting);
  Play(CutsceneH::kGateOpens);
  const Transform& visitor = rig.visitor->transform();
  EXPECT_FALSE(visitor.gameObject().activeSelf());
  ExpectNear(visitor.position(), {152.0f, 4.0f, 0.0f});
  ExpectNear(visitor.eulerAngles(), {0.0f, 270.0f, 0.0f}, 1e-3f);
  Run(3.1f);
  EXPECT_FALSE(visitor.gameObject().activeSelf());
  EXPECT_EQ(rig.gate->localRotation(), Quaternion::Euler(CutsceneH::kGateOpen));
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// Stopped by name during its wait, a step goes no further: no gate swing, no save.
TEST_F(CutsceneHTest, AStepStoppedByNameDuringItsWaitGoesNoFurther) {
  struct Case {
    const char* name;
    int step;
    std::vector<std::string> notes;  // the meeting's, after the greeting
  };
  const Case cases[] = {
      {.name = "the gate", .step = CutsceneH::kGateOpens, .notes = {}},
      {.name = "the farewell", .step = CutsceneH::kFarewell, .notes = {"meeting: the visitor says farewell"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadMeeting();
    Play(CutsceneH::kGreeting);
    Run(0.1f);
    const RunTraceRecorder trace;
    Play(c.step);
    Run(1.0f);
    rig.meeting->StopCoroutine(CutsceneH::kPlayEvent);
    Run(3.0f);
    EXPECT_EQ(trace.NotesOf("meeting"), c.notes);
    EXPECT_EQ(rig.gate->localRotation(), Quaternion::Euler(CutsceneH::kGateShut));
    EXPECT_TRUE(rig.guide->activeSelf());
    EXPECT_FALSE(SaveManager::current.cutsceneFlag2);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(CutsceneHTest, OtherStepsDoNothing) {
  for (const int step : {-1, 3, 10}) {
    SCOPED_TRACE(step);
    LoadMeeting();
    level.actions->SetActionsEnabled(true);
    const Vector3 camera = MainCamera().position();
    const ClipsPlayed played;
    const RunTraceRecorder trace;
    Play(step);
    Run(4.0f);
    EXPECT_EQ(MainCamera().position(), camera);
    EXPECT_TRUE(level.camera->enabled());
    EXPECT_TRUE(level.actions->actionsEnabled);
    EXPECT_FALSE(PlayerController::instance->isFrozen);
    EXPECT_TRUE(rig.guide->activeSelf());
    EXPECT_EQ(rig.gate->localRotation(), Quaternion::Euler(CutsceneH::kGateShut));
    EXPECT_THAT(played.Names(), IsEmpty());
    EXPECT_THAT(trace.NotesOf("meeting"), IsEmpty());
    EXPECT_FALSE(SaveManager::current.cutsceneFlag2);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

}  // namespace
}  // namespace vg::test
