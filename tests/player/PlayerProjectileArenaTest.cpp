#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "dialogue/StateGatedActor.h"
#include "levels/FogRiseZone.h"
#include "levels/ParentSwapSequence.h"
#include "levels/cutscenes/TriggeredSequenceC.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/RoutineCapture.h"
#include "platform/physics/Physics.h"
#include "player/FloatingBubble.h"
#include "player/GearLiftPuzzle.h"
#include "support/MathPrinters.h"
#include "support/player/AttackFixture.h"
#include "world/ReactiveProp.h"

namespace vg::test {
namespace {

class PlayerProjectileArenaTest : public AttackTest {
 protected:
  // The scene's boss at x 5, tagged as the enemies are, with its arena (a throwable at index 1 and a
  // burst) and six clips.
  PlayerRig ArmWithBoss(int kind) {
    return Arm({}, [&](PlayerRig&) {
      const Ref<GameObject> object = GameObject::Create("Boss");
      object->SetTag(std::string(kEnemyTag));
      object->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
      object->AddComponent<BoxCollider>();
      boss = object->AddComponent<Boss>();
      boss->kind = kind;
      ClipList& clips = object->AddComponent<SoundSet>()->clipList;
      for (int i = 0; i < 6; ++i) clips.push_back(AudioClip::Create("boss " + std::to_string(i), 1.0f));
      arena = object->AddComponent<ArenaObjectSetup>();
      throwable = GameObject::Create(std::string(PlayerProjectile::kThrowableName));
      throwable->AddComponent<BoxCollider>();
      throwable->transform().SetPosition(Vector3(2.0f, 5.0f, 0.0f));
      throwable->AddComponent<Rigidbody>()->SetUseGravity(false);
      arena->kind3Objects = {GameObject::Create("Carried"), throwable};
      arena->burstPrefab = GameObject::Create("Burst");
    });
  }

  Ref<GameObject> Hazard(const char* name) {
    const Ref<GameObject> hazard = GameObject::Create(name);
    hazard->SetTag(std::string(kHazardTag));
    // Out of the player's reach: touching a hazard hurts him.
    hazard->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    hazard->AddComponent<BoxCollider>();
    return hazard;
  }

  static bool LayersApart() { return Physics::GetIgnoreLayerCollision(8, 9); }

  Ref<Boss> boss;
  Ref<ArenaObjectSetup> arena;
  Ref<GameObject> throwable;
};

// Bosses by kind and mode: the exposed boss takes 1, the kind-5 boss the weapon's damage unless it
// teleports, the kind-2 boss nothing, and the kind-4 boss turns the blow aside.
TEST_F(PlayerProjectileArenaTest, BossesByKindAndMode) {
  struct Case {
    int kind;
    const char* mode;
    int weapon;
    int healthAfter;
    bool windowOpenAfter;
    bool deflects = false;
  };
  const Case cases[] = {
      {0, Boss::kModeAttack, 0, 3, false},      {0, Boss::kModeRun, 0, 4, true},
      {1, Boss::kModeAttack, 3, 3, false},      {1, Boss::kModeActorLift, 0, 4, true},
      {2, Boss::kModeAttack, 0, 4, true},       {3, Boss::kModeAttack, 0, 3, false},
      {3, Boss::kModeCloseAttack, 0, 4, true},  {4, Boss::kModeAttack, 0, 3, false},
      {4, Boss::kModeChase, 0, 4, false, true}, {5, Boss::kModeWaiting, 0, 3, false},
      {5, Boss::kModeWaiting, 3, 0, false},     {5, Boss::kModeTeleport, 0, 4, true},
      {6, Boss::kModeAttack, 0, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " in " << c.mode << ", weapon " << c.weapon);
    const PlayerRig rig = ArmWithBoss(c.kind);
    boss->mode = c.mode;
    // The arena's set-up hides the boss until its fight; a routine starts only on a boss in play.
    boss->gameObject().SetActive(true);
    rig.toggle->indices = {c.weapon};
    const RoutineCapture routines;
    Swing(rig);
    volume->OnContact(ColliderOf(Ref<GameObject>(&boss->gameObject())));
    EXPECT_EQ(boss->health, c.healthAfter);
    EXPECT_EQ(rig.actions->hitWindowOpen, c.windowOpenAfter);
    const std::vector<std::string> started = routines.NamesOn(*boss);
    EXPECT_EQ(std::ranges::count(started, std::string(Boss::kDeflectRoutine)), c.deflects ? 1 : 0);
  }
}

// The kind-2 boss's bubble pops when the swing strikes its collider, and the swing is spent.
TEST_F(PlayerProjectileArenaTest, AStruckBubblePops) {
  const PlayerRig rig = ArmWithBoss(2);
  const Ref<GameObject> bubble = GameObject::Create("Bubble");
  bubble->transform().SetPosition(Vector3(8.0f, 0.0f, 0.0f));
  const Ref<FloatingBubble> floating = bubble->AddComponent<FloatingBubble>();
  floating->contents = GameObject::Create("Contents");
  floating->contents->SetActive(false);
  const Ref<GameObject> collider = GameObject::Create(std::string(PlayerProjectile::kBubbleName));
  collider->transform().SetParent(&bubble->transform(), false);
  collider->AddComponent<BoxCollider>();
  Frame(kStep);
  Swing(rig);
  volume->OnContact(ColliderOf(collider));
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_TRUE(floating->contents->activeSelf());
  EXPECT_FALSE(rig.actions->hitWindowOpen);
}

// The kind-3 boss's throwable goes back only while the player faces the boss; level with it never.
TEST_F(PlayerProjectileArenaTest, TheThrowableGoesBackByFacing) {
  struct Case {
    bool facingRight;
    float bossX;
    bool returned;
  };
  for (const Case& c : {Case{true, 5.0f, true}, Case{false, 5.0f, false}, Case{false, -5.0f, true},
                        Case{true, -5.0f, false}, Case{true, 0.0f, false}, Case{false, 0.0f, false}}) {
    SCOPED_TRACE(testing::Message() << "facing right " << c.facingRight << ", boss at " << c.bossX);
    const PlayerRig rig = ArmWithBoss(3);
    boss->transform().SetPosition(Vector3(c.bossX, 0.0f, 0.0f));
    rig.controller->facingRight = c.facingRight;
    AudioRecorder::Clear();
    Swing(rig);
    volume->OnContact(ColliderOf(throwable));
    EXPECT_EQ(boss->deflectedShot, c.returned);
    EXPECT_EQ(rig.actions->hitWindowOpen, !c.returned);
    EXPECT_EQ(AudioRecorder::PlayCount("boss 4"), c.returned ? 1 : 0);
    Frame(kStep);
    // Sent towards the boss: it lies right of the throwable only at x 5.
    const float vx = throwable->GetComponent<Rigidbody>()->velocity().x;
    if (!c.returned) {
      EXPECT_EQ(vx, 0.0f);
    } else {
      EXPECT_EQ(vx > 0.0f, c.bossX > 2.0f);
    }
  }
}

// The kind-1 boss's hazard object: from health 3 the boss's reveal, below it the strike counts; either
// way the player and the enemies pass each other for 1.5 s.
TEST_F(PlayerProjectileArenaTest, TheHazardStrikeByBossHealth) {
  for (const int health : {3, 2}) {
    SCOPED_TRACE(testing::Message() << "health " << health);
    const PlayerRig rig = ArmWithBoss(1);
    boss->health = health;
    const Ref<GameObject> hazard = Hazard("Marker");
    AudioRecorder::Clear();
    Swing(rig);
    volume->OnContact(ColliderOf(hazard));
    const bool counted = health < 3;
    EXPECT_FALSE(rig.actions->hitWindowOpen);
    EXPECT_EQ(boss->phaseProgress, counted ? 1 : 0);
    EXPECT_EQ(hazard->transform().position(),
              counted ? Vector3(50.0f, 0.0f, 0.0f) : Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Burst(Clone)")), counted);
    EXPECT_EQ(AudioRecorder::PlayCount("boss 5"), counted ? 1 : 0);
    EXPECT_TRUE(LayersApart());
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(volume->GetComponent<Collider>(), hazard->GetComponent<Collider>()));
    Seconds(0.5f);
    EXPECT_FALSE(
        Physics::GetIgnoreCollision(volume->GetComponent<Collider>(), hazard->GetComponent<Collider>()));
    EXPECT_TRUE(LayersApart());
    Seconds(1.0f);
    EXPECT_FALSE(LayersApart());
  }
}

// A second strike within 1.5 s keeps the layers apart until its own routine ends.
TEST_F(PlayerProjectileArenaTest, TwoStrikesKeepTheLayersApartUntilTheLastEnds) {
  const PlayerRig rig = ArmWithBoss(1);
  Swing(rig);
  volume->OnContact(ColliderOf(Hazard("First")));
  Seconds(1.0f);
  Swing(rig);
  volume->OnContact(ColliderOf(Hazard("Second")));
  EXPECT_EQ(PlayerProjectile::RunningHitRoutines(), 2);
  Seconds(0.75f);
  EXPECT_EQ(PlayerProjectile::RunningHitRoutines(), 1);
  EXPECT_TRUE(LayersApart()) << "the first routine is over, the second still waits";
  Seconds(0.75f);
  EXPECT_FALSE(LayersApart());
}

// Tagged objects are relayed to the scene's listeners that are present, to the fog rise zone in scene
// 20 only, once a swing.
TEST_F(PlayerProjectileArenaTest, TheRelayReachesTheListenersPresent) {
  struct Case {
    int scene;
    bool listeners;
    bool fogLever;
  };
  for (const Case& c : {Case{20, true, true}, Case{20, false, true}, Case{3, true, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", listeners " << c.listeners);
    Ref<FogRiseZone> fog;
    const PlayerRig rig = Arm({.scene = c.scene}, [&](PlayerRig&) {
      fog = flow->gameObject().AddComponent<FogRiseZone>();
      if (!c.listeners) return;
      GameObject::Create("Puzzle")->AddComponent<GearLiftPuzzle>();
      GameObject::Create("Sequence")->AddComponent<TriggeredSequenceC>();
      GameObject::Create("Swap")->AddComponent<ParentSwapSequence>();
    });
    const Ref<GameObject> lever = GameObject::Create(std::string(FogRiseZone::kLeverA));
    lever->SetTag(std::string(PlayerProjectile::kAttackRelayTag));
    lever->AddComponent<BoxCollider>();
    Swing(rig);
    volume->OnContact(ColliderOf(lever));
    EXPECT_EQ(fog->hitA, c.fogLever);
    EXPECT_FALSE(rig.actions->hitWindowOpen);
  }
}

// Each listener present hears the relayed object and works its own lever or switch.
TEST_F(PlayerProjectileArenaTest, EachListenerHearsTheRelayedObject) {
  struct Case {
    std::string_view name;
    std::function<bool()> worked;
  };
  Ref<GearLiftPuzzle> puzzle;
  Ref<TriggeredSequenceC> sequence;
  Ref<ParentSwapSequence> swap;
  const PlayerRig rig = Arm({.scene = 3}, [&](PlayerRig&) {
    puzzle = GameObject::Create("Puzzle")->AddComponent<GearLiftPuzzle>();
    sequence = GameObject::Create("Sequence")->AddComponent<TriggeredSequenceC>();
    swap = GameObject::Create("Swap")->AddComponent<ParentSwapSequence>();
  });
  const Case cases[] = {
      {GearLiftPuzzle::kLeverNames[0], [&] { return puzzle->leverUsed[0]; }},
      {TriggeredSequenceC::kLeverA, [&] { return sequence->leverAUsed; }},
      {ParentSwapSequence::kSwitchA, [&] { return swap->switchAUsed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<GameObject> lever = GameObject::Create(std::string(c.name));
    lever->SetTag(std::string(PlayerProjectile::kAttackRelayTag));
    lever->AddComponent<BoxCollider>();
    GameObject::Create("Handle")->transform().SetParent(&lever->transform(), false);
    Swing(rig);
    volume->OnContact(ColliderOf(lever));
    EXPECT_TRUE(c.worked());
    EXPECT_FALSE(rig.actions->hitWindowOpen);
  }
}

// What else the volume answers: an actor is struck down, a rebounding object pushes the player back, a
// hurting object hurts him.
TEST_F(PlayerProjectileArenaTest, ActorsReboundingAndHurtingObjects) {
  const PlayerRig rig = Arm();
  const float health = rig.status->health;

  const Ref<GameObject> actor = GameObject::Create("Actor");
  actor->SetTag(std::string(kEnemyTag));
  actor->AddComponent<BoxCollider>();
  const Ref<StateGatedActor> gated = actor->AddComponent<StateGatedActor>();
  gated->animator = PlayerRig::AddStateAnimator(actor);
  AudioRecorder::Clear();
  Swing(rig);
  volume->OnContact(ColliderOf(actor));
  EXPECT_EQ(gated->state, EnemyAI::kStateDead);
  EXPECT_FALSE(actor->GetComponent<Collider>()->enabled());
  EXPECT_EQ(AudioRecorder::PlayCount("impactClips 3"), 1);
  EXPECT_FALSE(rig.actions->hitWindowOpen);

  const Ref<GameObject> rebound = GameObject::Create(std::string(PlayerProjectile::kReboundName));
  rebound->SetTag(std::string(kEnemyTag));
  rebound->AddComponent<BoxCollider>();
  Swing(rig);
  volume->OnContact(ColliderOf(rebound));
  EXPECT_FALSE(rig.actions->hitWindowOpen);
  EXPECT_EQ(rig.status->health, health);

  const Ref<GameObject> hurting = GameObject::Create(std::string(PlayerProjectile::kHurtingName));
  hurting->AddComponent<BoxCollider>();
  hurting->AddComponent<ReactiveProp>()->clip = AudioClip::Create("prop", 1.0f);
  Swing(rig);
  volume->OnContact(ColliderOf(hurting));
  EXPECT_TRUE(rig.controller->isHurt);
  EXPECT_EQ(rig.status->health, health - 1.0f);
  EXPECT_EQ(AudioRecorder::PlayCount("prop"), 1);
}

}  // namespace
}  // namespace vg::test
