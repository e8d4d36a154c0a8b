#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "bosses/BossAttackVolume.h"
#include "camera/FollowCamera.h"
#include "dialogue/PlayerAwareActor.h"
#include "enemies/EnemyAI.h"
#include "enemies/HazardOwnerLink.h"
#include "levels/WeatherController.h"
#include "levels/cutscenes/HazardSequence.h"
#include "levels/cutscenes/HazardZone.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicMaterial.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/CameraTransitionZone.h"
#include "world/PlatformSwitch.h"
#include "world/SurfaceBoundary.h"

namespace vg::test {
namespace {

// Far from the player, so that the physics step never reports them by itself: the cases hand the
// player its trigger entries and exits.
const Vector3 kAway(60.0f, 0.5f, 0.0f);

// A routine the boss runs before the trigger: it would set the flag a moment later.
Coroutine SetLater(bool& flag) {
  co_await WaitForSeconds{0.125f};
  flag = true;
}

class PlayerTriggerTest : public PlayerTest {
 protected:
  // The player in play in scene `scene`, with the follow camera, and what `extra` adds.
  PlayerRig Player(int scene = GameScenes::kFirstStage, const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig = EnterInPlay({.scene = scene}, [&](PlayerRig& built) {
      camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
      if (extra) extra(built);
    });
    player = rig.controller;
    return rig;
  }

  // A trigger box with this name and tag.
  static Ref<BoxCollider> Zone(std::string name, std::string_view tag = {}, const Vector3& at = kAway,
                               const Vector3& size = Vector3(1.0f, 1.0f, 1.0f)) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    if (!tag.empty()) object->SetTag(std::string(tag));
    object->transform().SetPosition(at);
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return box;
  }

  static Ref<Boss> MakeBoss(int kind, const char* mode = Boss::kModeWaiting) {
    const Ref<Boss> boss = GameObject::Create("Boss")->AddComponent<Boss>();
    boss->kind = kind;
    boss->mode = mode;
    return boss;
  }

  void Enter(const Ref<BoxCollider>& t) { player->OnTriggerEnter(*t); }
  void Stay(const Ref<BoxCollider>& t) { player->OnTriggerStay(*t); }
  void Exit(const Ref<BoxCollider>& t) { player->OnTriggerExit(*t); }

  Ref<FollowCamera> camera;
  Ref<PlayerController> player;
};

// The pickup goes back to its holder, leaving its effect where it was, and the player heals one point.
TEST_F(PlayerTriggerTest, AHealthPickupRestartsAndHeals) {
  const PlayerRig rig = Player();
  rig.status->health = 1.0f;
  const Ref<BoxCollider> pickup = Zone("Pickup", kHealthPickupTag, Vector3(50.0f, 2.0f, 0.0f));
  const Ref<HazardSequence> sequence = pickup->gameObject().AddComponent<HazardSequence>();
  sequence->holder = &GameObject::Create("Holder")->transform();
  sequence->spawnPrefab = GameObject::Create("Sparkle");
  Enter(pickup);
  EXPECT_EQ(rig.status->health, 2.0f);
  EXPECT_FALSE(pickup->gameObject().activeSelf());
  EXPECT_EQ(pickup->transform().parent(), sequence->holder);
  const Ref<GameObject> left = GameObject::Find("Sparkle(Clone)");
  ASSERT_TRUE(left);
  EXPECT_EQ(left->transform().position(), Vector3(50.0f, 2.0f, 0.0f));

  // A dead player takes nothing.
  const Ref<BoxCollider> second = Zone("Pickup", kHealthPickupTag);
  rig.animation->isDead = true;
  Enter(second);
  EXPECT_EQ(rig.status->health, 2.0f);
  EXPECT_TRUE(second->gameObject().activeSelf());
}

// Standing on a box's top holds the box still; from the side, or grounded, it moves. A top whose
// parent has no body is left alone.
TEST_F(PlayerTriggerTest, ABoxTopHoldsTheBoxOnlyFromAbove) {
  struct Case {
    const char* name;
    float boxTop;  // the box's top against the player's feet at 0
    bool grounded;
    bool body = true;
    bool kinematic;
  };
  const Case cases[] = {
      {.name = "from above", .boxTop = -0.5f, .grounded = false, .kinematic = true},
      {.name = "feet level with the top", .boxTop = 0.0f, .grounded = false, .kinematic = true},
      {.name = "from the side", .boxTop = 0.5f, .grounded = false, .kinematic = false},
      {.name = "grounded", .boxTop = -0.5f, .grounded = true, .kinematic = false},
      {.name = "no body", .boxTop = -0.5f, .grounded = false, .body = false, .kinematic = false},
  };
  const PlayerRig rig = Player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<GameObject> box = GameObject::Create("Box");
    box->transform().SetPosition(Vector3(50.0f, c.boxTop - 0.5f, 0.0f));
    box->AddComponent<BoxCollider>();
    Ref<Rigidbody> boxBody;
    if (c.body) boxBody = box->AddComponent<Rigidbody>();
    const Ref<BoxCollider> top = Zone("Top", kBoxTopTag);
    top->transform().SetParent(&box->transform());
    rig.controller->surfaceContact = c.grounded;
    EXPECT_NO_THROW(Enter(top));
    if (boxBody) {
      EXPECT_EQ(boxBody->isKinematic(), c.kinematic);
    }
    Object::DestroyImmediate(box);
  }
}

// Onto the rope: the flags, the parent, the rope's sound group and the frozen camera at once; the move
// to the rope's middle (one up when the rope ends above the feet) over 0.1 s.
TEST_F(PlayerTriggerTest, ARopeTakesThePlayerInAndMovesItToItsMiddle) {
  struct Case {
    const char* name;
    float ropeBottom;
    float y;
  };
  for (const Case& c : {Case{"rope ends below", -1.0f, 0.0f}, Case{"rope ends above", 0.5f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& p = *rig.controller;
    p.isJumping = p.isDoubleJumping = p.isFalling = true;
    rig.actions->airAttackAvailable = false;
    rig.body->SetVelocity(Vector3(3.0f, 2.0f, 0.0f));
    const Ref<BoxCollider> rope =
        Zone("Rope", kRopeTag, Vector3(0.4f, c.ropeBottom + 2.0f, 0.0f), Vector3(0.2f, 4.0f, 0.2f));
    Enter(rope);
    EXPECT_TRUE(p.isOnRope);
    EXPECT_FALSE(p.isJumping || p.isDoubleJumping || p.isFalling);
    EXPECT_TRUE(rig.actions->airAttackAvailable);
    EXPECT_EQ(rig.body->velocity(), Vector3::zero());
    EXPECT_EQ(rig.player->transform().parent(), Ref<Transform>(&rope->transform()));
    EXPECT_EQ(rig.State(), 7);
    EXPECT_TRUE(camera->frozen);
    EXPECT_EQ(audio.manager->currentGroup, 1);

    rig.body->SetIsKinematic(true);  // only the move places it
    Seconds(0.125f);
    EXPECT_EQ(rig.player->transform().position(), Vector3(0.4f, c.y, 0.0f));
  }
}

// Once on a rope, another rope's entry ends the whole entry: nothing after the rope step runs.
TEST_F(PlayerTriggerTest, OnARopeAlreadyTheEntryEndsAtTheRope) {
  const PlayerRig rig = Player();
  Seconds(1.25f);
  rig.controller->isOnRope = true;
  const Ref<BoxCollider> rope = Zone(std::string(kCameraHoldZoneName), kRopeTag);
  Enter(rope);
  EXPECT_FALSE(rig.controller->inCameraHoldZone);
  EXPECT_EQ(rig.player->transform().parent(), Ref<Transform>());
}

// Material-swap zones put the capsule's second material on, and their exit the first back.
TEST_F(PlayerTriggerTest, AMaterialSwapZoneSwapsTheCapsuleMaterial) {
  const PlayerRig rig = Player();
  const Ref<PhysicMaterial> own = Object::New<PhysicMaterial>("Own");
  const Ref<PhysicMaterial> swapped = Object::New<PhysicMaterial>("Swapped");
  rig.controller->physicMaterials = {own, swapped};
  const Ref<BoxCollider> zone = Zone("Swap", kMaterialSwapTag);
  Enter(zone);
  EXPECT_EQ(rig.capsule->sharedMaterial(), swapped);
  Exit(zone);
  EXPECT_EQ(rig.capsule->sharedMaterial(), own);
}

// The camera zones count only after the level's first second; leaving them always clears their flags.
TEST_F(PlayerTriggerTest, CameraZonesCountAfterTheFirstSecondAndAlwaysClearOnExit) {
  struct Case {
    const char* name;
    float after;  // seconds into the level
    bool counts;
  };
  for (const Case& c : {Case{"in the first second", 0.5f, false}, Case{"after it", 1.25f, true}}) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    Seconds(c.after);
    const Ref<BoxCollider> hold = Zone(std::string(kCameraHoldZoneName));
    const Ref<BoxCollider> arena = Zone(std::string(kArenaCameraZoneName));
    Enter(hold);
    Enter(arena);
    EXPECT_EQ(camera->frozen, c.counts);
    EXPECT_EQ(rig.controller->inCameraHoldZone, c.counts);
    EXPECT_EQ(camera->spareLock, c.counts);
    EXPECT_EQ(camera->lockHeight, c.counts);

    camera->frozen = camera->spareLock = camera->lockHeight = rig.controller->inCameraHoldZone = true;
    Exit(hold);
    Exit(arena);
    EXPECT_FALSE(camera->frozen || camera->spareLock || camera->lockHeight ||
                 rig.controller->inCameraHoldZone);
  }
}

// In a transition zone the camera moves to the zone's distance and offset, on leaving back to 7 and 2.
TEST_F(PlayerTriggerTest, ACameraTransitionZoneMovesTheCameraInAndBack) {
  const PlayerRig rig = Player();
  const Ref<BoxCollider> zone = Zone(std::string(kCameraTransitionZoneName));
  const Ref<CameraTransitionZone> values = zone->gameObject().AddComponent<CameraTransitionZone>();
  values->distance = 11.0f;
  values->baseOffset = 3.0f;
  Enter(zone);
  EXPECT_EQ(camera->transitionTargetDistance, 11.0f);
  EXPECT_EQ(camera->baseHeightOffset, 3.0f);
  EXPECT_TRUE(camera->transitionActive);

  camera->transitionActive = false;
  Exit(zone);
  EXPECT_EQ(camera->transitionTargetDistance, 7.0f);
  EXPECT_EQ(camera->baseHeightOffset, 2.0f);
  EXPECT_TRUE(camera->transitionActive);
}

// What an enemy-tagged trigger does: a boss's attack volume in the attack modes of kinds 0 and 3, an
// armed enemy in its strike, kind 17 always, kind 5 in the common attack.
TEST_F(PlayerTriggerTest, EnemyTriggersHitInTheirAttacks) {
  struct Case {
    const char* name;
    int bossKind = -1;  // an attack volume of this boss; none below 0
    const char* bossMode = Boss::kModeWaiting;
    int enemyKind = -1;  // an enemy of this kind; none below 0
    bool armed = false;
    const char* state = EnemyAI::kStateIdle;
    bool hits;
  };
  const Case cases[] = {
      {.name = "kind-0 boss attacking", .bossKind = 0, .bossMode = Boss::kModeAttack, .hits = true},
      {.name = "kind-0 boss in close attack",
       .bossKind = 0,
       .bossMode = Boss::kModeCloseAttack,
       .hits = false},
      {.name = "kind-3 boss in close attack",
       .bossKind = 3,
       .bossMode = Boss::kModeCloseAttack,
       .hits = true},
      {.name = "kind-3 boss attacking", .bossKind = 3, .bossMode = Boss::kModeAttack, .hits = false},
      {.name = "kind-1 boss attacking", .bossKind = 1, .bossMode = Boss::kModeAttack, .hits = false},
      {.name = "armed enemy striking",
       .enemyKind = 2,
       .armed = true,
       .state = EnemyAI::kStateAttack,
       .hits = true},
      {.name = "unarmed enemy striking", .enemyKind = 2, .state = EnemyAI::kStateAttack, .hits = false},
      {.name = "armed enemy idle", .enemyKind = 2, .armed = true, .hits = false},
      {.name = "kind 17 idle", .enemyKind = 17, .hits = true},
      {.name = "kind 5 attacking", .enemyKind = 5, .state = EnemyAI::kStateAttackAlt, .hits = true},
      {.name = "kind 2 in kind 5's attack", .enemyKind = 2, .state = EnemyAI::kStateAttackAlt, .hits = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    const float health = rig.status->health;
    const Ref<BoxCollider> t = Zone("Enemy", kEnemyTag);
    if (c.bossKind >= 0) {
      MakeBoss(c.bossKind, c.bossMode);
      t->gameObject().AddComponent<BossAttackVolume>();
      // The volume decides alone: an enemy beside it does not count.
      t->gameObject().AddComponent<EnemyAI>()->kind = 17;
    }
    if (c.enemyKind >= 0) {
      const Ref<EnemyAI> enemy = t->gameObject().AddComponent<EnemyAI>();
      enemy->kind = c.enemyKind;
      enemy->attackPending = c.armed;
      enemy->state = c.state;
    }
    Enter(t);
    EXPECT_EQ(rig.controller->isHurt, c.hits);
    EXPECT_EQ(rig.status->health, c.hits ? health - 1.0f : health);
  }
}

// A kind-5 enemy that struck leaps back when it has room, and not once it is dead.
TEST_F(PlayerTriggerTest, AStrikingKind5EnemyLeapsBack) {
  for (const char* state : {EnemyAI::kStateAttackAlt, EnemyAI::kStateDead}) {
    SCOPED_TRACE(state);
    const PlayerRig rig = Player();
    const Ref<BoxCollider> t = Zone("Enemy", kEnemyTag, Vector3(-1.0f, 0.0f, 0.0f));
    t->gameObject().AddComponent<EnemyAI>()->kind = 5;
    PlayerRig::AddStateAnimator(Ref<GameObject>(&t->gameObject()));
    const Ref<PlayerAwareActor> actor = t->gameObject().AddComponent<PlayerAwareActor>();
    const Ref<EnemyAI> enemy = actor->enemy;
    enemy->animator = t->gameObject().GetComponent<Animator>();
    enemy->state = state;
    Enter(t);
    if (std::string_view(state) == EnemyAI::kStateDead) {
      EXPECT_EQ(enemy->state, EnemyAI::kStateDead);
      continue;
    }
    EXPECT_TRUE(rig.controller->isHurt);
    EXPECT_EQ(enemy->state, PlayerAwareActor::kStateLeap);
    EXPECT_EQ(enemy->animator->GetInteger(PlayerAnimation::kStateParameter), 7);
    EXPECT_EQ(actor->retreatTarget, Vector3(-8.0f, 0.0f, 0.0f));  // 7 away from the player's side
  }
}

// Plain hazards: 1, or their enemy's contact damage, only after the first two seconds and not while
// hurt, held or unhittable; while interacting only an enemy's piercing hazard hurts.
TEST_F(PlayerTriggerTest, HazardsHurtAfterTheFirstTwoSeconds) {
  struct Case {
    const char* name;
    float after = 2.25f;
    bool owner = false;
    bool pierces = false;
    bool interacting = false;
    bool hurt = false;
    bool held = false;
    bool unhittable = false;
    float damage;
  };
  const Case cases[] = {
      {.name = "plain", .damage = 1.0f},
      {.name = "in the first two seconds", .after = 1.5f, .damage = 0.0f},
      {.name = "an enemy's", .owner = true, .damage = 2.0f},
      {.name = "an enemy's while interacting", .owner = true, .interacting = true, .damage = 0.0f},
      {.name = "a piercing enemy's while interacting",
       .owner = true,
       .pierces = true,
       .interacting = true,
       .damage = 2.0f},
      {.name = "plain while interacting", .interacting = true, .damage = 1.0f},
      {.name = "while hurt", .hurt = true, .damage = 0.0f},
      {.name = "while held by the boss", .held = true, .damage = 0.0f},
      {.name = "while unhittable", .unhittable = true, .damage = 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.status->health = 3.0f;
    Seconds(c.after);
    const Ref<BoxCollider> t = Zone("Hazard", kHazardTag);
    if (c.owner) {
      const Ref<GameObject> owner = GameObject::Create("Owner");
      const Ref<EnemyAI> enemy = owner->AddComponent<EnemyAI>();
      enemy->contactDamage = 2.0f;
      enemy->piercesInteraction = c.pierces;
      t->gameObject().AddComponent<HazardOwnerLink>()->owner = owner;
    }
    rig.controller->isInteracting = c.interacting;
    rig.controller->isHurt = c.hurt;
    rig.actions->bossHold = c.held;
    rig.status->canTakeDamage = !c.unhittable;
    Enter(t);
    EXPECT_EQ(rig.status->health, 3.0f - c.damage);
  }
}

// Spikes (kind 3): the stay hits for one while more than one point is left, the last point dies of
// cause 3, by the stay or the entry; other kinds do nothing by themselves.
TEST_F(PlayerTriggerTest, SpikesHitInTheStayAndKillAtTheLastPoint) {
  const PlayerRig rig = Player();
  Seconds(2.25f);
  rig.status->health = 2.0f;
  const Ref<BoxCollider> spikes = Zone("Spikes", kHazardTag);
  spikes->gameObject().AddComponent<HazardZone>()->kind = 3;
  Enter(spikes);
  EXPECT_EQ(rig.status->health, 2.0f);  // entering hurts no more than one point away from death
  Stay(spikes);
  EXPECT_EQ(rig.status->health, 1.0f);
  EXPECT_TRUE(rig.controller->isHurt);
  Stay(spikes);  // hurt: nothing
  EXPECT_EQ(rig.status->health, 1.0f);
  Seconds(3.5f);
  ASSERT_TRUE(rig.status->canTakeDamage);
  ASSERT_FALSE(rig.animation->isDead);
  Stay(spikes);
  EXPECT_TRUE(rig.animation->isDead);

  struct Case {
    const char* name;
    int kind;
    bool dies;
  };
  for (const Case& c : {Case{"spikes at the last point", 3, true}, Case{"another kind", 1, false}}) {
    SCOPED_TRACE(c.name);
    const PlayerRig again = Player();
    Seconds(2.25f);
    again.status->health = 1.0f;
    const Ref<BoxCollider> zone = Zone("Zone", kHazardTag);
    zone->gameObject().AddComponent<HazardZone>()->kind = c.kind;
    Enter(zone);
    Stay(zone);
    EXPECT_EQ(again.animation->isDead, c.dies);
    EXPECT_EQ(again.status->health, c.dies ? 0.0f : 1.0f);
  }
}

// The walk-in ends at the boss-intro trigger: with a boss the intro and idle (the kind-5 trigger is
// used up), without one the actions and the camera come back.
TEST_F(PlayerTriggerTest, TheWalkInEndsAtTheBossIntroTrigger) {
  struct Case {
    const char* name;
    int bossKind;  // none below 0
    bool triggerStays;
  };
  const Case cases[] = {{"no boss", -1, true}, {"kind-1 boss", 1, true}, {"kind-5 boss", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    if (c.bossKind >= 0) MakeBoss(c.bossKind);
    rig.actions->walkIn = true;
    rig.actions->actionsEnabled = false;
    camera->SetEnabled(false);
    const Ref<BoxCollider> t = Zone(std::string(kBossIntroTriggerName));
    Enter(t);
    EXPECT_FALSE(rig.actions->walkIn);
    EXPECT_EQ(t->enabled(), c.triggerStays);
    EXPECT_EQ(rig.actions->actionsEnabled, c.bossKind < 0);
    EXPECT_EQ(camera->enabled(), c.bossKind < 0);
  }
  // Without the walk-in the trigger does nothing.
  const PlayerRig rig = Player();
  MakeBoss(5);
  const Ref<BoxCollider> t = Zone(std::string(kBossIntroTriggerName));
  Enter(t);
  EXPECT_TRUE(t->enabled());
}

// The arena trigger sets the arena up and is used up.
TEST_F(PlayerTriggerTest, TheBossArenaTriggerIsUsedUp) {
  Player();
  const Ref<BoxCollider> t = Zone(std::string(kBossArenaTriggerName));
  Enter(t);
  EXPECT_FALSE(t->gameObject().activeSelf());
}

// The boss's catch blocks the movement; high enough in a fight it shows the trap on the trigger's side,
// plays the boss's clip 3 and moves the player to the trigger at height 8.
TEST_F(PlayerTriggerTest, TheBossCatchBlocksAndHoldsThePlayer) {
  struct Case {
    const char* name;
    bool armed = true;
    bool boss = true;
    float playerY = 8.0f;
    float triggerX = 140.0f;
    int trap;  // the trap shown; none below 0
  };
  const Case cases[] = {
      {.name = "left of 150", .trap = 0},
      {.name = "right of 150", .triggerX = 150.0f, .trap = 1},
      {.name = "too low", .playerY = 7.5f, .trap = -1},
      {.name = "no boss", .boss = false, .trap = -1},
      {.name = "not armed", .armed = false, .trap = -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    std::vector<Ref<GameObject>> traps;
    if (c.boss) {
      const Ref<Boss> boss = MakeBoss(2);
      const Ref<ArenaObjectSetup> props = boss->gameObject().AddComponent<ArenaObjectSetup>();
      for (const char* name : {"Trap 0", "Trap 1"}) {
        traps.push_back(GameObject::Create(name));
        traps.back()->SetActive(false);
      }
      props->hiddenObjectsB = traps;
      SoundSet& sounds = *boss->gameObject().AddComponent<SoundSet>();
      for (const char* name : {"boss 0", "boss 1", "boss 2", "boss 3"}) {
        const Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
        clip->SetName(name);
        sounds.clipList.push_back(clip);
      }
    }
    rig.controller->bossCatchArmed = c.armed;
    rig.body->SetIsKinematic(true);
    rig.player->transform().SetPosition(Vector3(145.0f, c.playerY, 0.0f));
    const ClipsPlayed plays;
    Enter(Zone("Catch", kBossCatchTag, Vector3(c.triggerX, 9.0f, 0.0f)));
    EXPECT_EQ(rig.controller->movementBlocked, c.armed);
    for (int i = 0; i < static_cast<int>(traps.size()); ++i) EXPECT_EQ(traps[i]->activeSelf(), i == c.trap);
    EXPECT_EQ(plays.Names(), c.trap >= 0 ? std::vector<std::string>{"boss 3"} : std::vector<std::string>{});
    Seconds(0.25f);
    const Vector3 expected = c.trap >= 0 ? Vector3(c.triggerX, 8.0f, 0.0f) : Vector3(145.0f, c.playerY, 0.0f);
    EXPECT_EQ(rig.player->transform().position(), expected);
  }
}

// The low-jump zone marks the player inside; in the kind-2 fight it also stops the boss and releases its
// platform switches.
TEST_F(PlayerTriggerTest, TheLowJumpZoneReleasesTheKind2Switches) {
  for (int kind : {2, 1}) {
    SCOPED_TRACE(testing::Message() << "boss kind " << kind);
    const PlayerRig rig = Player();
    const Ref<Boss> boss = MakeBoss(kind);
    const CoroutineHandle running = boss->StartCoroutine(Boss::kArenaTriggerRoutine);
    const Ref<PlatformSwitch> platform = GameObject::Create("Switch")->AddComponent<PlatformSwitch>();
    boss->gameObject().AddComponent<ArenaObjectSetup>()->kind2Objects = {
        Ref<GameObject>(&platform->gameObject())};
    const Ref<BoxCollider> zone = Zone(std::string(kLowJumpZoneName));
    Enter(zone);
    EXPECT_TRUE(rig.controller->inLowJumpZone);
    EXPECT_EQ(platform->switchEnabled, kind != 2);
    EXPECT_EQ(platform->released, kind == 2);
    Exit(zone);
    EXPECT_FALSE(rig.controller->inLowJumpZone);
    (void)running;
  }
}

// A death zone kills with its kind as the cause and is used up; a dead player passes through.
TEST_F(PlayerTriggerTest, ADeathZoneKillsWithItsKind) {
  for (int kind : {0, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const PlayerRig rig = Player();
    const Ref<BoxCollider> zone = Zone("Death", kDeathZoneTag);
    zone->gameObject().AddComponent<HazardZone>()->kind = kind;
    const RunTraceRecorder trace;
    Enter(zone);
    EXPECT_TRUE(rig.animation->isDead);
    EXPECT_EQ(rig.status->health, 0.0f);
    ASSERT_FALSE(trace.NotesOf("health").empty());
    EXPECT_EQ(trace.NotesOf("health").back(), fmt::format("health: 0 / 3 (died, cause {})", kind));
    EXPECT_FALSE(zone->enabled());

    const Ref<BoxCollider> another = Zone("Death", kDeathZoneTag);
    another->gameObject().AddComponent<HazardZone>()->kind = kind;
    Enter(another);
    EXPECT_TRUE(another->enabled());
  }
}

// The weather triggers: the routine is started and its trigger used up; the direction turns the slide
// back beyond 357.5; the save flag is set and its trigger used up.
TEST_F(PlayerTriggerTest, TheWeatherTriggers) {
  Player(GameScenes::kFirstStage, [](PlayerRig&) {
    const Ref<WeatherController> weather = GameObject::Create("Weather")->AddComponent<WeatherController>();
    weather->slidingObject = &GameObject::Create("Slider")->transform();
  });
  WeatherController& weather = *WeatherController::instance;
  const Ref<BoxCollider> routine = Zone(std::string(kWeatherRoutineTriggerName));
  Enter(routine);
  EXPECT_FALSE(routine->enabled());

  struct Case {
    float x;
    bool turns;
  };
  for (const Case& c : {Case{357.5f, false}, Case{358.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "slider at " << c.x);
    weather.slidingObject->SetPosition(Vector3(c.x, 0.0f, 0.0f));
    weather.slideDirection = Vector3::right();
    weather.sliding = false;
    Enter(Zone(std::string(kWeatherDirectionTriggerName)));
    EXPECT_EQ(weather.slideDirection, c.turns ? Vector3::left() : Vector3::right());
    EXPECT_EQ(weather.sliding, c.turns);
  }

  SaveManager::current.weatherTriggered = false;
  const Ref<BoxCollider> save = Zone(std::string(kSaveFlagTriggerName));
  Enter(save);
  EXPECT_TRUE(SaveManager::current.weatherTriggered);
  EXPECT_FALSE(save->enabled());
}

// The boss-routine trigger stops what the boss was running before it starts the arena routine.
TEST_F(PlayerTriggerTest, TheBossRoutineTriggerRestartsTheBoss) {
  Player();
  const Ref<Boss> boss = MakeBoss(5);
  bool finished = false;
  boss->StartCoroutine(SetLater(finished));
  Enter(Zone(std::string(kBossRoutineTriggerName)));
  Seconds(0.25f);
  EXPECT_FALSE(finished);
}

// Leaving a surface boundary picks the footstep group of the side left to; in scene 8 group 4 is the
// normal movement and group 2 the slippery one.
TEST_F(PlayerTriggerTest, SurfaceBoundariesPickTheGroupAndInTheIceSceneTheProfile) {
  struct Case {
    const char* name;
    int scene;
    float boundaryX;  // the player stands at 0
    int group;
    float acceleration;  // the profile's
  };
  const PlayerRig probe = Player();
  probe.controller->SetMovementProfile(PlayerController::kSlipperyProfile);
  const float slippery = probe.controller->moveAcceleration;
  probe.controller->SetMovementProfile(PlayerController::kNormalProfile);
  const float normal = probe.controller->moveAcceleration;
  ASSERT_NE(normal, slippery);
  const Case cases[] = {
      {"ice scene, to the right onto ice", GameScenes::kIceStage, -1.0f, 2, slippery},
      {"ice scene, to the left onto ground", GameScenes::kIceStage, 1.0f, 4, normal},
      {"another scene, onto ice", GameScenes::kFirstStage, -1.0f, 2, normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(c.scene);
    // Ground on the left of the boundary, ice on its right; the player starts on the other profile.
    rig.controller->SetMovementProfile(c.group == 2 ? PlayerController::kNormalProfile
                                                    : PlayerController::kSlipperyProfile);
    if (c.scene != GameScenes::kIceStage)
      rig.controller->SetMovementProfile(PlayerController::kNormalProfile);
    const Ref<BoxCollider> t = Zone(std::string(kSurfaceBoundaryName), {}, Vector3(c.boundaryX, 0.5f, 0.0f));
    const Ref<SurfaceBoundary> boundary = t->gameObject().AddComponent<SurfaceBoundary>();
    boundary->leftGroup = 4;
    boundary->rightGroup = 2;
    Exit(t);
    EXPECT_EQ(audio.manager->currentGroup, c.group);
    EXPECT_FLOAT_EQ(rig.controller->moveAcceleration, c.acceleration);
  }
}

}  // namespace
}  // namespace vg::test
