#include "camera/StageCameraAnchor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "camera/RevealSoundSlots.h"
#include "enemies/EnemyAI.h"
#include "menus/StoreClient.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/RoutineCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "services/AchievementTracker.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/RandomAnimatedProp.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

constexpr Vector3 kEnemySpawn{6.0f, 0.0f, 0.0f};
// A whole frame, and a hair for the float sums of the waits.
constexpr float kOneFrame = 1.0f / 64.0f + 1e-4f;

Ref<AudioClip> Clip(const std::string& name) {
  Ref<AudioClip> clip = Object::New<AudioClip>(0.1f);
  clip->SetName(name);
  return clip;
}

// Scene 14 with the player, the main camera somewhere off the fixed view, the prop on a shelf, the
// hidden last enemy, the marker with its pivot, the finish object, the effect and the achievements.
class StageCameraAnchorTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SaveManager::current = SaveData{};
  }

  PlayerRig EnterFinale() {
    return Enter({.scene = GameScenes::kFinale}, [this](PlayerRig& rig) {
      Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      camera = cameraObject->AddComponent<Camera>();
      cameraObject->AddComponent<ScreenFadeOverlay>();
      cameraObject->transform().SetPositionAndRotation(Vector3(5.0f, 5.0f, 5.0f),
                                                       Quaternion::Euler(10.0f, 20.0f, 0.0f));
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
      // The store notes each unlock, which places the unlock among the finish's steps.
      GameObject::Create("Store")->AddComponent<StoreClient>()->applicationId = 480;
      session = Spawn<PersistentSession>("Session");

      shelf = GameObject::Create("Shelf");
      shelf->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
      prop = GameObject::Create("Chest");
      prop->transform().SetParent(&shelf->transform(), false);

      enemy = GameObject::Create("Warden");
      enemy->transform().SetPosition(kEnemySpawn);
      enemyAI = enemy->AddComponent<EnemyAI>();
      enemyAI->kind = 25;
      enemyAI->SetEnabled(false);
      enemyAI->animator = enemy->AddComponent<Animator>();
      enemyAI->animator->SetEnabled(false);
      creature = enemy->AddComponent<RandomAnimatedProp>();
      creature->bodyRenderer = enemy->AddComponent<MeshRenderer>();
      creature->bodyRenderer->SetEnabled(false);
      (*enemy->AddComponent<SoundSet>()).*RevealSoundSlots::kEnemyClip = {Clip("roar")};
      (*rig.sounds).*RevealSoundSlots::kPlayerClip = {Clip("gasp")};

      marker = &GameObject::Create("EndMarker")->transform();
      pivot = &GameObject::Create("Pivot")->transform();
      pivot->SetParent(marker, false);
      marker->gameObject().SetActive(false);

      anchor = GameObject::Create("Finale")->AddComponent<StageCameraAnchor>();
      anchor->introProp = prop;
      anchor->hideOnShowObject = GameObject::Create("Sleeper");
      anchor->endMarker = marker;
      anchor->endMarkerPivot = pivot;
      anchor->finalEnemy = &enemy->transform();
      anchor->finishObject = GameObject::Create("Gift");
      anchor->revealEffect = GameObject::Create("Glow");
      anchor->revealEffect->SetActive(false);
      anchor->clips = {Clip("slide"), Clip("turn"), Clip("appear")};

      rig.materials[1]->SetColor(Color(0.8f, 0.4f, 0.2f, 0.2f));  // the alternative look, see-through
    });
  }

  // One frame more, counted from the last Restart.
  void Step() {
    Frame(kStep);
    elapsed += kStep;
  }
  void Restart() { elapsed = 0.0f; }
  // Steps until `done` holds (at once when it already does) and gives the seconds since the last Restart;
  // a large number when it never holds within `limit` seconds.
  float Until(const std::function<bool()>& done, float limit = 10.0f) {
    while (!done()) {
      if (elapsed > limit) return 1e6f;
      Step();
    }
    return elapsed;
  }
  std::function<bool()> Played(const std::string& name) const {
    return [this, name] {
      const std::vector<std::string> names = played.Names();
      return std::find(names.begin(), names.end(), name) != names.end();
    };
  }
  Transform& CameraTransform() const { return camera->transform(); }
  bool OutfitShown(const PlayerRig& rig) const { return rig.bodyRenderer->enabled(); }

  Ref<Camera> camera;
  Ref<PersistentSession> session;
  Ref<GameObject> shelf;
  Ref<GameObject> prop;
  Ref<GameObject> enemy;
  Ref<EnemyAI> enemyAI;
  Ref<RandomAnimatedProp> creature;
  Ref<Transform> marker;
  Ref<Transform> pivot;
  Ref<StageCameraAnchor> anchor;
  ClipsPlayed played;
  float elapsed = 0.0f;
};

// The start hides the prop and the finish object and shows the fixed view; the arrival fade hides the
// player for a second, fades the alternative outfit in over two and gives the normal outfit and the
// actions back.
TEST_F(StageCameraAnchorTest, TheStartShowsTheFixedViewAndFadesThePlayerIn) {
  RunTraceRecorder trace;
  const PlayerRig rig = EnterFinale();
  EXPECT_FALSE(prop->activeSelf());
  EXPECT_FALSE(anchor->finishObject->activeSelf());
  EXPECT_EQ(CameraTransform().position(), Vector3(0.0f, 4.0f, -9.0f));
  EXPECT_EQ(CameraTransform().rotation(), Quaternion::identity());
  EXPECT_FALSE(rig.actions->ActionsEnabled());
  EXPECT_FALSE(OutfitShown(rig));
  EXPECT_FALSE(rig.PieceRenderer(0)->enabled());

  Restart();
  EXPECT_NEAR(Until([&] { return OutfitShown(rig); }), 1.0f, kOneFrame);
  const Ref<Material> shown = rig.bodyRenderer->sharedMaterial();
  EXPECT_EQ(shown->name(), "Outfit 1 (Instance)") << "a copy of the alternative look";
  EXPECT_FALSE(rig.actions->ActionsEnabled());

  // Halfway through the fade the alpha is halfway from the look's own to opaque, within a frame.
  EXPECT_NEAR(Until([&] { return elapsed >= 2.0f; }), 2.0f, kOneFrame);
  EXPECT_EQ(shown->color().r, 0.8f);
  EXPECT_NEAR(shown->color().a, 0.2f + 0.8f * 0.5f, 0.8f * 0.5f * kOneFrame);

  EXPECT_NEAR(Until([&] { return rig.actions->ActionsEnabled(); }), 3.0f, kOneFrame);
  EXPECT_EQ(shown->color(), Color(0.8f, 0.4f, 0.2f, 0.2f)) << "the colour it started from";
  EXPECT_EQ(rig.bodyRenderer->sharedMaterial(), rig.materials[0]) << "the normal outfit";
  EXPECT_THAT(trace.NotesOf("finale"),
              ElementsAre("finale: arrival fade: the player hidden", "finale: fixed view at (0, 4, -9)",
                          "finale: arrival fade: the alternative outfit fades in",
                          "finale: arrival fade ends: the outfit and the actions back"));
  EXPECT_EQ(Errors(), "");
}

// The reveal's steps at their times (each within a frame): the prop's slide and turn, the side view, the
// player's and the enemy's sounds, and the fixed view back with the enemy in play.
TEST_F(StageCameraAnchorTest, TheRevealBringsTheLastEnemyOnStageInItsOrder) {
  const PlayerRig rig = EnterFinale();
  Frames(3 * kFramesPerSecond, kStep);  // past the arrival fade
  ASSERT_TRUE(rig.actions->ActionsEnabled());

  Restart();
  anchor->StartCoroutine(StageCameraAnchor::kRevealRoutine);
  EXPECT_FALSE(rig.actions->ActionsEnabled());
  EXPECT_FALSE(prop->transform().parent()) << "detached from the shelf";
  EXPECT_EQ(prop->transform().position(), Vector3(3.0f, 2.052f, 0.0f));
  EXPECT_EQ(prop->transform().rotation(), Quaternion::Euler(-90.0f, -90.0f, 0.0f));
  EXPECT_TRUE(prop->activeSelf());
  Step();
  // Each step eases from where the prop is by twice the time so far.
  EXPECT_NEAR(prop->transform().position().x, 3.0f + 0.51f * 2.0f * kStep, 1e-5f) << "the slide under way";

  EXPECT_NEAR(Until(Played("slide")), 0.5f, kOneFrame);
  EXPECT_EQ(prop->transform().position(), Vector3(3.51f, 2.052f, 0.0f));
  EXPECT_NEAR(Until(Played("turn")), 1.0f, kOneFrame);
  Step();
  EXPECT_NE(prop->transform().rotation(), Quaternion::Euler(-90.0f, -90.0f, 0.0f)) << "the turn under way";

  EXPECT_NEAR(Until([&] { return !prop->activeSelf(); }), 2.0f, kOneFrame);
  EXPECT_LT(Quaternion::Angle(prop->transform().rotation(), Quaternion::Euler(0.0f, 180.0f, 90.0f)), 1.0f)
      << "turned upright";
  EXPECT_EQ(rig.player->transform().position(), Vector3(-4.0f, 1.6f, 0.0f));
  EXPECT_EQ(CameraTransform().position(), Vector3(2.0f, 2.0f, 0.0f));
  ExpectNear(CameraTransform().forward(), Vector3(1.0f, 0.0f, 0.0f));

  EXPECT_NEAR(Until(Played("gasp")), 2.5f, kOneFrame);

  EXPECT_NEAR(Until([&] { return creature->bodyRenderer->enabled(); }), 4.0f, kOneFrame);
  EXPECT_TRUE(enemyAI->animator->enabled());
  EXPECT_FALSE(anchor->hideOnShowObject->activeSelf());
  EXPECT_TRUE(anchor->revealEffect->activeSelf());
  EXPECT_FALSE(enemyAI->enabled()) << "the enemy waits until the fixed view is back";
  EXPECT_THAT(played.Names(), ElementsAre("slide", "turn", "gasp", "appear", "roar"));

  enemy->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
  EXPECT_NEAR(Until([&] { return enemyAI->enabled(); }), 7.0f, kOneFrame);
  EXPECT_EQ(CameraTransform().position(), Vector3(0.0f, 4.0f, -9.0f));
  EXPECT_EQ(CameraTransform().rotation(), Quaternion::identity());
  EXPECT_TRUE(rig.actions->ActionsEnabled());
  EXPECT_TRUE(enemyAI->active) << "reset to its spawn";
  EXPECT_EQ(enemy->transform().position(), kEnemySpawn);
  EXPECT_FALSE(anchor->revealEffect->activeSelf());
  EXPECT_EQ(Errors(), "");
}

// The marker stands 1.5 from the enemy on the player's side with its pivot above the enemy; an enemy at
// the player's very x counts as left of it. A second death moves the marker; the stage stays anchored.
TEST_F(StageCameraAnchorTest, TheEndMarkerStandsOnThePlayersSideOfTheEnemy) {
  struct Case {
    const char* name;
    float enemyX;
    Vector3 marker;
    Vector3 pivot;
  };
  const Case cases[] = {
      {.name = "enemy right of the player",
       .enemyX = 4.0f,
       .marker = Vector3(2.5f, 1.0f, 0.0f),
       .pivot = Vector3(1.5f, 2.5f, 0.0f)},
      {.name = "enemy left of the player",
       .enemyX = -3.0f,
       .marker = Vector3(-1.5f, 1.0f, 0.0f),
       .pivot = Vector3(-1.5f, 2.5f, 0.0f)},
      {.name = "enemy at the player's x",
       .enemyX = 0.0f,
       .marker = Vector3(1.5f, 1.0f, 0.0f),
       .pivot = Vector3(-1.5f, 2.5f, 0.0f)},
  };
  const PlayerRig rig = EnterFinale();
  rig.player->transform().SetPosition(Vector3::zero());
  EXPECT_FALSE(anchor->anchored);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->transform().SetPosition(Vector3(c.enemyX, 1.0f, 0.0f));
    anchor->BeginAnchor();
    EXPECT_TRUE(anchor->anchored);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_EQ(marker->position(), c.marker);
    EXPECT_EQ(pivot->localPosition(), c.pivot);
    EXPECT_EQ(pivot->position(), Vector3(c.enemyX, 3.5f, 0.0f)) << "straight above the enemy";
  }
  EXPECT_EQ(Errors(), "");
}

// The finish marks the level and the record, unlocks the achievement, turns the player right, asks for
// the hub checkpoint and then ends the level toward the hub, in that order.
TEST_F(StageCameraAnchorTest, TheFinishSavesTheHubCheckpointBeforeItEndsTheLevel) {
  const PlayerRig rig = EnterFinale();
  Frames(3 * kFramesPerSecond, kStep);
  rig.animation->SetState(2);
  RoutineCapture routines;
  // What each step has done by the time the next one says so.
  struct Seen {
    std::string note;
    bool completed, finishShown, finale, unlocked, idle, turned, saved;
  };
  std::vector<Seen> seen;
  RunTraceRecorder trace;
  const int token = RunTrace::noted().Add([&](std::string_view kind, std::string_view text) {
    seen.push_back({.note = std::string(kind) + ": " + std::string(text),
                    .completed = flow->levelCompleted,
                    .finishShown = anchor->finishObject->activeSelf(),
                    .finale = SaveManager::current.finaleReached,
                    .unlocked = SaveManager::HasPref("ACH_34"),
                    .idle = rig.State() == 0,
                    .turned = !routines.NamesOn(*rig.animation).empty(),
                    .saved = SaveManager::current.checkpointX == 515.0f});
  });
  anchor->finishObject->SetActive(true);
  anchor->FinishStage();
  RunTrace::noted().RemoveToken(token);

  auto at = [&](const std::string& note) {
    for (const Seen& s : seen)
      if (s.note == note) return s;
    ADD_FAILURE() << "no note " << note;
    return Seen{};
  };
  // The achievement comes after the level, the finish object and the record, before the pose and the turn.
  const Seen unlocked = at("achievement: ACH_34");
  EXPECT_TRUE(unlocked.completed && !unlocked.finishShown && unlocked.finale && !unlocked.idle &&
              !unlocked.turned);
  const Seen finished = at("finale: the stage is finished");
  EXPECT_TRUE(finished.completed && !finished.finishShown && finished.finale && finished.unlocked &&
              finished.idle && finished.turned);
  EXPECT_FALSE(finished.saved);
  EXPECT_TRUE(at("saved: checkpoint in scene 1, room 4, at (515, 8.5, 47)").saved);
  const std::vector<std::string> notes = trace.notes();
  const auto saved =
      std::find(notes.begin(), notes.end(), "saved: checkpoint in scene 1, room 4, at (515, 8.5, 47)");
  const auto ended = std::find(notes.begin(), notes.end(), "level: ends; next scene 1");
  EXPECT_LT(saved, ended);
  ASSERT_NE(ended, notes.end());

  EXPECT_THAT(routines.NamesOn(*rig.animation), ElementsAre(PlayerAnimation::kTurnRoutine));
  for (const StartedRoutine& routine : routines.started()) {
    if (routine.name == PlayerAnimation::kTurnRoutine) {
      EXPECT_EQ(std::get<bool>(routine.argument), true);
    }
  }
  EXPECT_EQ(SaveManager::current.checkpointScene, GameScenes::kHub);
  EXPECT_EQ(SaveManager::current.checkpointRoom, 4);
  EXPECT_EQ(SaveManager::current.menuSaveMarker, 0) << "saved as a checkpoint, not from the menu";
  EXPECT_EQ(session->entryType, 3);
  EXPECT_EQ(session->hubEntryRoom, 4);
  EXPECT_EQ(flow->targetScene, GameScenes::kHub);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
