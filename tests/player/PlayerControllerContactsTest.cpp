#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "bosses/BossHazardMarker.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "levels/FogRiseZone.h"
#include "levels/WeatherController.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Core.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestHooks.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "world/BounceSpring.h"
#include "world/LiftPlatform.h"
#include "world/MovingPlatform.h"
#include "world/PlatformSwitch.h"
#include "world/PushableHold.h"
#include "world/PushableNoFreeze.h"

namespace vg::test {
namespace {

// The physics step's length: a frame of it runs exactly one step, in which a buffered force acts.
constexpr float kPhysicsStep = 0.02f;

// The player in play, floating (no ground under it, no gravity) at the origin, so that only the
// reactions move it; the things it touches are made per case and handed to the contact hooks.
class PlayerContactsTest : public PlayerTest {
 protected:
  PlayerRig Player(int scene = 3, const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRigOptions options;
    options.scene = scene;
    options.ground = false;
    PlayerRig rig = EnterInPlay(options, extra);
    Frame(kStep);
    return rig;
  }

  // A box collider on its own object, with its centre and size.
  static Ref<BoxCollider> Thing(const std::string& name, std::string_view tag, Vector3 center,
                                Vector3 size = Vector3(2.0f, 1.0f, 2.0f)) {
    Ref<GameObject> object = GameObject::Create(name);
    object->SetTag(std::string(tag));
    object->transform().SetPosition(center);
    Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  static Ref<Boss> MakeBoss(int kind, std::string mode = {}, Vector3 at = Vector3(5.0f, 0.0f, 0.0f)) {
    Ref<GameObject> object = GameObject::Create("Boss");
    object->transform().SetPosition(at);
    Ref<Boss> boss = object->AddComponent<Boss>();
    boss->kind = kind;
    boss->mode = std::move(mode);
    return boss;
  }

  static void Enter(const PlayerRig& rig, const Ref<BoxCollider>& other, Vector3 normal) {
    PhysicsTestHooks::InjectCollisionEnter(rig.capsule, other, normal);
  }
  static void Stay(const PlayerRig& rig, const Ref<BoxCollider>& other, Vector3 normal = Vector3::up()) {
    PhysicsTestHooks::InjectCollisionStay(rig.capsule, other, normal);
  }

  // The player's velocity after one physics step: the forces the reactions buffered, at mass 1.
  Vector3 VelocityAfterStep(const PlayerRig& rig) {
    Frame(kPhysicsStep);
    return rig.body->velocity();
  }
};

// Landing on a platform's top parents the player and sets the platform going; its side does not. A
// lift holds the player at its x either way.
TEST_F(PlayerContactsTest, APlatformLandedOnFromAboveCarriesThePlayer) {
  struct Case {
    std::string name;
    bool fromAbove = true;
    bool lift = false;
    bool switchArmed = false;
    int scene = 3;
    bool fogMoving = false;
    bool weatherSlide = false;
    bool alreadySliding = false;
    bool noWeather = false;
    bool parented = true;
  };
  const Case cases[] = {
      {.name = "a moving platform from above"},
      {.name = "a moving platform from the side", .fromAbove = false, .parented = false},
      {.name = "a lift from above", .lift = true},
      {.name = "a lift from the side", .fromAbove = false, .lift = true, .parented = false},
      {.name = "an armed switch from above", .switchArmed = true},
      {.name = "the fog stage while its plane rests", .scene = 20, .parented = false},
      {.name = "the fog stage while its plane travels", .scene = 20, .fogMoving = true},
      {.name = "the weather slide", .weatherSlide = true},
      {.name = "the weather slide, sliding already", .weatherSlide = true, .alreadySliding = true},
      {.name = "a lift named as the weather slide in a stage without the weather",
       .lift = true,
       .weatherSlide = true,
       .noWeather = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(c.scene, [&](PlayerRig&) {
      if (c.scene == 20) GameObject::Create("Fog")->AddComponent<FogRiseZone>();
    });
    if (FogRiseZone::instance) FogRiseZone::instance->moving = c.fogMoving;
    rig.controller->isHanging = false;
    const Ref<BoxCollider> platform = Thing(c.weatherSlide ? std::string(kWeatherSlideName) : "Platform",
                                            kPlatformTag, Vector3(3.0f, -0.5f, 0.0f));
    const Ref<WeatherController> weather = c.noWeather ? nullptr : Spawn<WeatherController>("Weather");
    if (weather) {
      weather->slidingObject = &platform->transform();
      weather->sliding = c.alreadySliding;
    }
    const Ref<MovingPlatform> mover = platform->gameObject().AddComponent<MovingPlatform>();
    const Ref<LiftPlatform> lift = c.lift ? platform->gameObject().AddComponent<LiftPlatform>() : nullptr;
    const Ref<PlatformSwitch> button = platform->gameObject().AddComponent<PlatformSwitch>();
    button->armed = c.switchArmed;
    rig.player->transform().SetPosition(Vector3(2.0f, 0.0f, 0.5f));

    Enter(rig, platform, c.fromAbove ? Vector3::up() : Vector3::left());

    const Ref<Transform> parent = rig.player->transform().parent();
    EXPECT_EQ(parent == Ref<Transform>(&platform->transform()), c.parented);
    EXPECT_EQ(mover->started, c.parented);
    EXPECT_EQ(button->active, c.parented && c.switchArmed);
    if (lift) {
      EXPECT_EQ(lift->active, c.parented);
    }
    const Vector3 at = rig.player->transform().position();
    EXPECT_EQ(at, c.lift ? Vector3(3.0f, 0.0f, 0.0f) : Vector3(2.0f, 0.0f, 0.5f));
    EXPECT_EQ(rig.actions->platformHold, c.lift);
    if (weather) {
      EXPECT_EQ(weather->sliding, c.alreadySliding || (c.weatherSlide && c.parented));
      EXPECT_EQ(weather->slideDirection,
                c.weatherSlide && !c.alreadySliding ? Vector3::right() : Vector3::zero());
    }
  }
}

// Leaving a platform unparents the player, stops the platform's loops and lets go of the lift and the
// switch; leaving it while not on it changes nothing.
TEST_F(PlayerContactsTest, LeavingAPlatformLetsGoOfIt) {
  const PlayerRig rig = Player();
  const Ref<BoxCollider> platform = Thing("Platform", kPlatformTag, Vector3(0.0f, -0.5f, 0.0f));
  GameObject& object = platform->gameObject();
  const Ref<MovingPlatform> mover = object.AddComponent<MovingPlatform>();
  const Ref<LiftPlatform> lift = object.AddComponent<LiftPlatform>();
  const Ref<PlatformSwitch> button = object.AddComponent<PlatformSwitch>();
  button->armed = true;
  mover->loopClip = Object::New<AudioClip>(1.0f);
  mover->loopClip->SetName("platform loop");
  lift->loopClip = Object::New<AudioClip>(1.0f);
  lift->loopClip->SetName("lift loop");

  button->active = true;
  PhysicsTestHooks::InjectCollisionExit(rig.capsule, platform);
  EXPECT_TRUE(button->active) << "not on it, so nothing to leave";

  button->active = false;
  Enter(rig, platform, Vector3::up());
  audio.manager->SetLoop(true, mover->loopClip);
  audio.manager->SetLoop(true, lift->loopClip);
  ASSERT_TRUE(button->active);
  ASSERT_TRUE(rig.actions->platformHold);

  PhysicsTestHooks::InjectCollisionExit(rig.capsule, platform);
  EXPECT_FALSE(rig.player->transform().parent());
  EXPECT_FALSE(audio.loops[0]->isPlaying());
  EXPECT_FALSE(audio.loops[1]->isPlaying());
  EXPECT_FALSE(rig.actions->platformHold);
  EXPECT_FALSE(button->active);
}

// A platform coming down on a grounded player whose head is below it crushes the player (cause 3).
TEST_F(PlayerContactsTest, APlatformFromAboveCrushesAGroundedPlayer) {
  struct Case {
    std::string name;
    float platformBottom;
    bool grounded;
    bool dies;
  };
  // The capsule's top is at 1.5.
  const Case cases[] = {
      {"above the head, grounded", 1.6f, true, true},
      {"above the head, in the air", 1.6f, false, false},
      {"level with the head", 1.4f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.controller->surfaceContact = c.grounded;
    const Ref<BoxCollider> platform =
        Thing("Platform", kPlatformTag, Vector3(0.0f, c.platformBottom + 0.5f, 0.0f));
    const RunTraceRecorder trace;
    Enter(rig, platform, Vector3::down());
    EXPECT_EQ(rig.animation->isDead, c.dies);
    EXPECT_EQ(rig.status->health == 0.0f, c.dies);
    if (c.dies) {
      ASSERT_FALSE(trace.NotesOf("health").empty());
      EXPECT_EQ(trace.NotesOf("health").back(), "health: 0 / 3 (died, cause 3)");
    }
    EXPECT_FALSE(rig.player->transform().parent());
  }
}

// Standing on a resting box freezes it, touching its side frees it; a box still moving vertically, a
// held box and a box that never freezes keep what they are.
TEST_F(PlayerContactsTest, BoxesAreFrozenFromAboveAndFreedFromTheSide) {
  struct Case {
    std::string name;
    Vector3 normal;
    float verticalSpeed = 0.0f;
    bool kinematicBefore = false;
    bool noFreeze = false;
    bool holdComponent = false;
    bool hold = false;
    bool kinematicAfter;
  };
  const Case cases[] = {
      {.name = "on top of a resting box", .normal = Vector3::up(), .kinematicAfter = true},
      {.name = "on top of a falling box",
       .normal = Vector3::up(),
       .verticalSpeed = -1.0f,
       .kinematicAfter = false},
      {.name = "on top, a hair off level",
       .normal = Vector3(0.01f, 0.99995f, 0.0f),
       .kinematicBefore = true,
       .kinematicAfter = false},
      {.name = "its side", .normal = Vector3::left(), .kinematicBefore = true, .kinematicAfter = false},
      {.name = "its side, held",
       .normal = Vector3::left(),
       .kinematicBefore = true,
       .holdComponent = true,
       .hold = true,
       .kinematicAfter = true},
      {.name = "its side, hold clear",
       .normal = Vector3::right(),
       .kinematicBefore = true,
       .holdComponent = true,
       .kinematicAfter = false},
      {.name = "never frozen, on top", .normal = Vector3::up(), .noFreeze = true, .kinematicAfter = false},
      {.name = "never frozen, its side",
       .normal = Vector3::left(),
       .kinematicBefore = true,
       .noFreeze = true,
       .kinematicAfter = true},
  };
  const PlayerRig rig = Player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<BoxCollider> box = Thing("Box", kPushableTag, Vector3(3.0f, 0.0f, 0.0f));
    const Ref<Rigidbody> body = box->gameObject().AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(0.0f, c.verticalSpeed, 0.0f));
    body->SetIsKinematic(c.kinematicBefore);
    if (c.noFreeze) box->gameObject().AddComponent<PushableNoFreeze>();
    if (c.holdComponent) box->gameObject().AddComponent<PushableHold>()->hold = c.hold;
    Enter(rig, box, c.normal);
    EXPECT_EQ(body->isKinematic(), c.kinematicAfter);
    Object::DestroyImmediate(Ref<Object>(&box->gameObject()));
  }
}

// A hazard hurts by touch, but not one that belongs to the boss's fight; the kind-4 boss hurts by touch
// while it dashes.
TEST_F(PlayerContactsTest, HazardsAndTheDashingBossHurtByTouch) {
  struct Case {
    std::string name;
    std::string_view tag;
    int bossKind = -1;  // none
    std::string bossMode = {};
    bool marker = false;
    bool canTakeDamage = true;
    bool hurt;
  };
  const Case cases[] = {
      {.name = "a hazard", .tag = kHazardTag, .hurt = true},
      {.name = "a hazard while unhittable", .tag = kHazardTag, .canTakeDamage = false, .hurt = false},
      {.name = "a boss's hazard without a boss", .tag = kHazardTag, .marker = true, .hurt = true},
      {.name = "a boss's hazard in its fight",
       .tag = kHazardTag,
       .bossKind = 1,
       .marker = true,
       .hurt = false},
      {.name = "a plain hazard in a fight", .tag = kHazardTag, .bossKind = 1, .hurt = true},
      {.name = "the kind-4 boss dashing",
       .tag = kEnemyTag,
       .bossKind = 4,
       .bossMode = Boss::kModeDash,
       .hurt = true},
      {.name = "the kind-4 boss chasing",
       .tag = kEnemyTag,
       .bossKind = 4,
       .bossMode = Boss::kModeChase,
       .hurt = false},
      {.name = "the kind-0 boss in a dash mode",
       .tag = kEnemyTag,
       .bossKind = 0,
       .bossMode = Boss::kModeDash,
       .hurt = false},
      {.name = "an enemy without a boss", .tag = kEnemyTag, .hurt = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(3, [&](PlayerRig&) {
      if (c.bossKind >= 0) MakeBoss(c.bossKind, c.bossMode);
    });
    rig.status->canTakeDamage = c.canTakeDamage;
    const float health = rig.status->health;
    const Ref<BoxCollider> thing = Thing("Thing", c.tag, Vector3(-1.0f, 0.5f, 0.0f));
    if (c.marker) thing->gameObject().AddComponent<BossHazardMarker>();
    Enter(rig, thing, Vector3::right());
    EXPECT_EQ(rig.controller->isHurt, c.hurt);
    EXPECT_EQ(rig.status->health, c.hurt ? health - 1.0f : health);
    if (c.hurt) {
      EXPECT_TRUE(rig.State() == 50 || rig.State() == 91) << "hurt from behind a player facing right";
    }
  }
}

// Only a straight-down contact during a jump is a ceiling.
TEST_F(PlayerContactsTest, ACeilingStopsAJump) {
  struct Case {
    std::string name;
    bool jumping;
    bool doubleJumping;
    Vector3 normal;
    bool ceiling;
  };
  const Case cases[] = {
      {"jumping under a ceiling", true, false, Vector3::down(), true},
      {"double-jumping under a ceiling", false, true, Vector3::down(), true},
      {"standing under a ceiling", false, false, Vector3::down(), false},
      {"jumping under a slope", true, false, Vector3(0.1f, -0.995f, 0.0f), false},
  };
  const PlayerRig rig = Player();
  const Ref<BoxCollider> ceiling = Thing("Ceiling", "Untagged", Vector3(0.0f, 3.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.controller->hitCeiling = false;
    rig.controller->isJumping = c.jumping;
    rig.controller->isDoubleJumping = c.doubleJumping;
    Enter(rig, ceiling, c.normal);
    EXPECT_EQ(rig.controller->hitCeiling, c.ceiling);
  }
}

// A spring pad launches the player with its force, silently, out of every air and wall mode; its
// animator plays the bounce from the start, and the air item use comes back.
class PlayerSpringTest : public PlayerContactsTest {
 protected:
  Ref<BoxCollider> Spring(float force, bool withSpring = true) {
    const Ref<BoxCollider> pad = Thing("Spring", kBounceTag, Vector3(0.0f, -0.5f, 0.0f));
    if (withSpring) pad->gameObject().AddComponent<BounceSpring>()->launchForce = force;
    AnimatorControllerData data;
    data.states.resize(2);
    data.states[0].name = "Rest";
    data.states[1].name = BounceSpring::kBounceState;
    animator = pad->gameObject().AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(data)));
    return pad;
  }
  static void InTheAir(PlayerController& p) {
    p.jumpedOffLeftWall = p.hitCeiling = p.isJumping = p.isDoubleJumping = p.canClimbUp = true;
    p.freeMoveActive = p.hangSettled = p.isFalling = p.jumpAnimFlag = p.isWallSliding = true;
    p.jumpedOffRightWall = p.canDoubleJump = p.isHanging = p.jumpActive = true;
    p.canWallSlide = p.springLaunched = false;
    p.surfaceContact = false;
  }
  Ref<Animator> animator;
};

TEST_F(PlayerSpringTest, ASpringLaunchesThePlayer) {
  const PlayerRig rig = Player();
  PlayerController& p = *rig.controller;
  const Ref<BoxCollider> pad = Spring(18.0f);
  InTheAir(p);
  rig.equipment->airUseSpent = true;
  p.isHurt = true;
  AudioRecorder::Clear();

  Enter(rig, pad, Vector3::up());

  EXPECT_FALSE(p.jumpedOffLeftWall || p.hitCeiling || p.isDoubleJumping || p.canClimbUp || p.freeMoveActive);
  EXPECT_FALSE(p.hangSettled || p.isFalling || p.isWallSliding || p.jumpedOffRightWall);
  EXPECT_TRUE(p.canDoubleJump) << "the launch gives the air jump back, as a jump from the ground";
  EXPECT_FALSE(p.isHanging);
  EXPECT_TRUE(p.canWallSlide);
  EXPECT_TRUE(p.springLaunched);
  EXPECT_TRUE(p.isJumping) << "the launch itself is a jump";
  EXPECT_TRUE(p.jumpActive);
  EXPECT_FALSE(p.isHurt) << "the hurt state ends";
  EXPECT_EQ(rig.body->velocity().y, 18.0f);
  EXPECT_FALSE(rig.equipment->airUseSpent);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(BounceSpring::kBounceState));
  EXPECT_EQ(AudioRecorder::PlayCount("jumpClips 0"), 0) << "no voice";
}

// Its side, and a pad without its spring, launch nothing.
TEST_F(PlayerSpringTest, OnlyTheTopOfASpringWithItsForceLaunches) {
  struct Case {
    std::string name;
    Vector3 normal;
    bool withSpring;
  };
  for (const Case& c :
       {Case{"its side", Vector3::left(), true}, Case{"a pad without its spring", Vector3::up(), false}}) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& p = *rig.controller;
    const Ref<BoxCollider> pad = Spring(18.0f, c.withSpring);
    InTheAir(p);
    const Vector3 velocity = rig.body->velocity();
    Enter(rig, pad, c.normal);
    EXPECT_FALSE(p.springLaunched);
    EXPECT_TRUE(p.isHanging);
    EXPECT_EQ(rig.body->velocity(), velocity);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rest"));
  }
}

// Standing on an enemy pushes the player along its facing, except in the fights of the seizing bosses
// (unless the enemy is of kind 21); against the kind-0 boss the push points away from the boss.
TEST_F(PlayerContactsTest, TheHeadBounceByBossKind) {
  struct Case {
    std::string name;
    int bossKind = -1;  // none
    float bossX = 5.0f;
    int enemyKind = 0;
    bool facingRight = true;
    float feetAboveTop = 0.0f;
    bool onRope = false;
    float pushX;
  };
  const Case cases[] = {
      {.name = "no boss, facing right", .pushX = 10.0f},
      {.name = "no boss, facing left", .facingRight = false, .pushX = -10.0f},
      {.name = "feet a little below the top", .feetAboveTop = -0.05f, .pushX = 10.0f},
      {.name = "feet well below the top", .feetAboveTop = -0.2f, .pushX = 0.0f},
      {.name = "on a rope", .onRope = true, .pushX = 0.0f},
      {.name = "boss kind 1", .bossKind = 1, .pushX = 0.0f},
      {.name = "boss kind 2", .bossKind = 2, .pushX = 0.0f},
      {.name = "boss kind 2, enemy kind 21", .bossKind = 2, .enemyKind = 21, .pushX = 10.0f},
      {.name = "boss kind 3", .bossKind = 3, .facingRight = false, .pushX = -10.0f},
      {.name = "boss kind 4", .bossKind = 4, .pushX = 10.0f},
      {.name = "boss kind 5", .bossKind = 5, .pushX = 10.0f},
      {.name = "boss kind 0 on the right", .bossKind = 0, .pushX = -10.0f},
      {.name = "boss kind 0 on the left", .bossKind = 0, .bossX = -5.0f, .pushX = 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(3, [&](PlayerRig&) {
      if (c.bossKind >= 0) MakeBoss(c.bossKind, {}, Vector3(c.bossX, 0.0f, 0.0f));
    });
    rig.controller->facingRight = c.facingRight;
    rig.controller->isOnRope = c.onRope;
    // The enemy's top at the player's feet (y 0), away from the player so that nothing really touches.
    const Ref<BoxCollider> enemy = Thing("Enemy", kEnemyTag, Vector3(40.0f, -0.5f - c.feetAboveTop, 0.0f));
    enemy->gameObject().AddComponent<EnemyAI>()->kind = c.enemyKind;
    Stay(rig, enemy);
    EXPECT_NEAR(VelocityAfterStep(rig).x, c.pushX, 1e-4f);
  }
}

// The push away from the kind-0 boss ends the step: an item-4 strike in the same step does not land.
TEST_F(PlayerContactsTest, ThePushAwayFromTheKindZeroBossEndsTheStep) {
  struct Case {
    const char* name;
    int bossKind;  // -1: none
    int hitPointsAfter;
    bool windowAfter;
  };
  const Case cases[] = {
      {.name = "no boss: the bounce, then the strike",
       .bossKind = -1,
       .hitPointsAfter = 3,
       .windowAfter = false},
      {.name = "boss kind 0: the push only", .bossKind = 0, .hitPointsAfter = 5, .windowAfter = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(3, [&](PlayerRig&) {
      if (c.bossKind >= 0) MakeBoss(c.bossKind, {}, Vector3(5.0f, 0.0f, 0.0f));
    });
    rig.equipment->itemActive = true;
    rig.equipment->currentItemType = 4;
    rig.actions->hitWindowOpen = true;
    const Ref<BoxCollider> enemy = Thing("Enemy", kEnemyTag, Vector3(40.0f, -0.5f, 0.0f));
    enemy->gameObject().AddComponent<EnemyAI>();
    const Ref<EnemyHitReaction> points = enemy->gameObject().AddComponent<EnemyHitReaction>();
    points->hitPoints = 5;
    Stay(rig, enemy);
    EXPECT_EQ(points->hitPoints, c.hitPointsAfter);
    EXPECT_EQ(rig.actions->hitWindowOpen, c.windowAfter);
  }
}

// With item 4 striking, an enemy touched takes 2 points (kind 7 none), and the swing's window closes.
TEST_F(PlayerContactsTest, TheItemFourStrike) {
  struct Case {
    std::string name;
    bool itemOn = true;
    int item = 4;
    bool window = true;
    int enemyKind = 0;
    int hitPoints = 5;
    int hitPointsAfter;
    const char* stateAfter;
    bool windowAfter;
  };
  const Case cases[] = {
      {.name = "a strike", .hitPointsAfter = 3, .stateAfter = EnemyAI::kStateHurt, .windowAfter = false},
      {.name = "a finishing strike",
       .hitPoints = 2,
       .hitPointsAfter = 0,
       .stateAfter = EnemyAI::kStateDead,
       .windowAfter = false},
      {.name = "kind 7",
       .enemyKind = 7,
       .hitPointsAfter = 5,
       .stateAfter = EnemyAI::kStateIdle,
       .windowAfter = false},
      {.name = "the window shut",
       .window = false,
       .hitPointsAfter = 5,
       .stateAfter = EnemyAI::kStateIdle,
       .windowAfter = false},
      {.name = "another item",
       .item = 3,
       .hitPointsAfter = 5,
       .stateAfter = EnemyAI::kStateIdle,
       .windowAfter = true},
      {.name = "item 4 not in use",
       .itemOn = false,
       .hitPointsAfter = 5,
       .stateAfter = EnemyAI::kStateIdle,
       .windowAfter = true},
  };
  const PlayerRig rig = Player();
  // On the rope: the head bounce is off, the strike is not.
  rig.controller->isOnRope = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.equipment->itemActive = c.itemOn;
    rig.equipment->currentItemType = c.item;
    rig.actions->hitWindowOpen = c.window;
    const Ref<BoxCollider> enemy = Thing("Enemy", kEnemyTag, Vector3(40.0f, 0.0f, 0.0f));
    const Ref<EnemyAI> ai = enemy->gameObject().AddComponent<EnemyAI>();
    ai->kind = c.enemyKind;
    const Ref<EnemyHitReaction> points = enemy->gameObject().AddComponent<EnemyHitReaction>();
    points->hitPoints = c.hitPoints;
    Stay(rig, enemy);
    EXPECT_EQ(points->hitPoints, c.hitPointsAfter);
    EXPECT_EQ(ai->state, c.stateAfter);
    EXPECT_EQ(rig.actions->hitWindowOpen, c.windowAfter);
    Object::DestroyImmediate(Ref<Object>(&enemy->gameObject()));
  }
}

// Resting on level ground that the ground probe missed pushes the player off its edge; dead, anything
// but level ground does.
TEST_F(PlayerContactsTest, TheSlideOffAnEdge) {
  struct Case {
    std::string name;
    int layer = 12;
    float tilt = 0.0f;
    float playerX = -0.9f;  // over the left edge of a box from -1 to 1
    float feetY = 0.0f;     // the box's top is at 0
    bool grounded = false;
    bool parented = false;
    bool dead = false;
    bool control = true;
    float pushX;
  };
  const Case cases[] = {
      {.name = "over the left edge", .pushX = -4.0f},
      {.name = "over the right edge", .playerX = 0.9f, .pushX = -4.0f},
      {.name = "just off the left edge", .playerX = -1.6f, .pushX = 4.0f},
      {.name = "feet a little below the top", .feetY = -0.05f, .pushX = -4.0f},
      {.name = "feet well below the top", .feetY = -0.2f, .pushX = 0.0f},
      {.name = "a tilted box", .tilt = 5.0f, .pushX = 0.0f},
      {.name = "not the ground's layer", .layer = 0, .pushX = 0.0f},
      {.name = "grounded", .grounded = true, .pushX = 0.0f},
      {.name = "on a platform", .parented = true, .pushX = 0.0f},
      {.name = "without control", .control = false, .pushX = 0.0f},
      {.name = "dead, on anything else", .layer = 0, .dead = true, .control = false, .pushX = -4.0f},
      {.name = "dead, on the ground", .dead = true, .pushX = 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.controller->surfaceContact = c.grounded;
    rig.animation->isDead = c.dead;
    flow->controlEnabled = c.control;
    const Ref<BoxCollider> box = Thing("Box", "Untagged", Vector3(0.0f, -0.5f, 0.0f));
    box->gameObject().SetLayer(c.layer);
    box->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, c.tilt));
    // Far away in depth, so that the box and the player never really touch.
    rig.player->transform().SetPosition(Vector3(c.playerX, c.feetY, 0.0f));
    box->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    if (c.parented) {
      rig.player->transform().SetParent(&GameObject::Create("Carrier")->transform());
    }
    Stay(rig, box);
    rig.player->transform().SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    EXPECT_NEAR(VelocityAfterStep(rig).x, c.pushX, 1e-4f);
  }
}

// Notes the player's collision callbacks about one collider, with the first contact's normals.
class ContactLog : public MonoBehaviour {
 public:
  void OnCollisionEnter(const Collision& c) override { Note("Enter", c); }
  void OnCollisionStay(const Collision& c) override { Note("Stay", c); }
  void OnCollisionExit(const Collision& c) override { Note("Exit", c); }
  void Note(const char* what, const Collision& c) {
    events.emplace_back(what);
    if (c.contactCount() > 0) normals.push_back(c.GetContact(0).normal);
  }
  std::vector<std::string> events;
  std::vector<Vector3> normals;
};

// The real physics under the reactions: a player falling onto a platform's box gets the face's exact
// normal, is carried, and keeps one steady contact while it rests there.
TEST_F(PlayerContactsTest, FallingOntoAPlatformInThePhysics) {
  const PlayerRig rig = Player();
  Physics::SetGravity(Vector3(0.0f, -25.0f, 0.0f));
  const Ref<BoxCollider> platform =
      Thing("Platform", kPlatformTag, Vector3(0.0f, -0.5f, 0.0f), Vector3(6, 1, 4));
  const Ref<MovingPlatform> mover = platform->gameObject().AddComponent<MovingPlatform>();
  const Ref<ContactLog> log = rig.player->AddComponent<ContactLog>();
  rig.player->transform().SetPosition(Vector3(0.5f, 0.4f, 0.0f));
  rig.body->SetUseGravity(true);

  for (int i = 0; i < 50; ++i) Frame(kPhysicsStep);

  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "Enter");
  const Vector3 first = log->normals.front();
  EXPECT_TRUE(first.x == 0.0f && first.y == 1.0f && first.z == 0.0f) << testing::PrintToString(first);
  for (std::size_t i = 1; i < log->events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log->events[i], "Stay") << "one contact, every step while resting";
    EXPECT_EQ(log->normals[i], Vector3::up());
  }
  EXPECT_GT(log->events.size(), 30u);
  EXPECT_EQ(rig.player->transform().parent(), Ref<Transform>(&platform->transform()));
  EXPECT_TRUE(mover->started);
  EXPECT_NEAR(rig.player->transform().position().y, 0.0f, 0.02f);
}

// Walking into a platform's side in the physics does not carry the player.
TEST_F(PlayerContactsTest, WalkingIntoAPlatformsSideInThePhysics) {
  const PlayerRig rig = Player();
  const Ref<BoxCollider> platform =
      Thing("Platform", kPlatformTag, Vector3(2.0f, 1.0f, 0.0f), Vector3(2, 4, 4));
  const Ref<ContactLog> log = rig.player->AddComponent<ContactLog>();
  rig.body->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));

  for (int i = 0; i < 20; ++i) Frame(kPhysicsStep);

  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->normals.front(), Vector3::left());
  EXPECT_LE(rig.capsule->bounds().max().x, platform->bounds().min().x + 0.02f) << "stopped at its side";
  EXPECT_FALSE(rig.player->transform().parent());
}

}  // namespace
}  // namespace vg::test
