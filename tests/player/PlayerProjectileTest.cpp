#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogue/PlayerAwareActor.h"
#include "dialogue/StateGatedActor.h"
#include "enemies/ContactEnemyA.h"
#include "enemies/ContactEnemyB.h"
#include "enemies/ContactEnemyC.h"
#include "enemies/ContactEnemyD.h"
#include "enemies/ContactEnemyE.h"
#include "enemies/ContactEnemyG.h"
#include "enemies/ContactEnemyH.h"
#include "levels/CheckpointRespawn.h"
#include "platform/audio/AudioRecorder.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/StoryRig.h"
#include "support/player/AttackFixture.h"

namespace vg::test {
namespace {

using PlayerProjectileTest = AttackTest;

// Beside the player on its facing side, flat outside attacks, grown only in its own attack states.
TEST_F(PlayerProjectileTest, PlacementAndSizeByFacingAndState) {
  struct Case {
    const char* volumeName;
    bool facingRight;
    bool attacking;
    int animState;
    Vector3 position;
    float yaw;
    Vector3 scale;
  };
  const Vector3 flat(1.0f, 1.0f, 0.0f);
  const Vector3 grown(1.0f, 3.0f, 2.0f);
  const Case cases[] = {
      {PlayerProjectile::kPrimaryVolumeName, true, false, 20, {-0.5f, 0.0f, 0.0f}, 90.0f, flat},
      {PlayerProjectile::kPrimaryVolumeName, false, false, 20, {0.5f, 0.0f, 0.0f}, 270.0f, flat},
      {PlayerProjectile::kPrimaryVolumeName, true, true, 20, {-0.5f, 0.0f, 0.0f}, 90.0f, grown},
      {PlayerProjectile::kPrimaryVolumeName, true, true, 21, {-0.5f, 0.0f, 0.0f}, 90.0f, grown},
      {PlayerProjectile::kPrimaryVolumeName, false, true, 11, {0.5f, 0.0f, 0.0f}, 270.0f, grown},
      {PlayerProjectile::kPrimaryVolumeName, true, true, 19, {-0.5f, 0.0f, 0.0f}, 90.0f, flat},
      {PlayerProjectile::kSecondaryVolumeName, true, true, 19, {-0.5f, 0.0f, 0.0f}, 90.0f, grown},
      {PlayerProjectile::kSecondaryVolumeName, true, true, 20, {-0.5f, 0.0f, 0.0f}, 90.0f, flat},
      {PlayerProjectile::kSecondaryVolumeName, true, true, 21, {-0.5f, 0.0f, 0.0f}, 90.0f, flat},
      {PlayerProjectile::kSecondaryVolumeName, true, true, 11, {-0.5f, 0.0f, 0.0f}, 90.0f, flat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volumeName << ", facing right " << c.facingRight << ", attacking "
                                    << c.attacking << ", state " << c.animState);
    Ref<PlayerProjectile> tested;
    const PlayerRig rig = Arm({}, [&](PlayerRig& built) { tested = AddVolume(built, c.volumeName); });
    rig.animation->SetEnabled(false);
    EXPECT_EQ(tested->transform().parent(), nullptr) << "detached before the first frame";
    rig.controller->facingRight = c.facingRight;
    rig.actions->isAttacking = c.attacking;
    rig.animator->SetInteger(PlayerAnimation::kStateParameter, c.animState);
    tested->Update();
    EXPECT_EQ(tested->transform().position(), c.position);
    const Quaternion expected = Quaternion::Euler(0.0f, c.yaw, 90.0f);
    EXPECT_EQ(tested->transform().forward(), expected * Vector3::forward());
    EXPECT_EQ(tested->transform().up(), expected * Vector3::up());
    EXPECT_EQ(tested->transform().localScale(), c.scale);
  }
}

// Once grown it stays grown through other animation states, until the attack ends.
TEST_F(PlayerProjectileTest, AGrownVolumeStaysGrownUntilTheAttackEnds) {
  const PlayerRig rig = Arm();
  rig.animation->SetEnabled(false);
  Swing(rig, 20);
  volume->Update();
  rig.animator->SetInteger(PlayerAnimation::kStateParameter, 0);
  volume->Update();
  EXPECT_EQ(volume->transform().localScale(), Vector3(1.0f, 3.0f, 2.0f));
  rig.actions->isAttacking = false;
  volume->Update();
  EXPECT_EQ(volume->transform().localScale(), Vector3(1.0f, 1.0f, 0.0f));
}

// The finishing reactions by kind, each threshold at and one above its limit, and the rows that spare
// the enemy. The weapon shown deals 1.
TEST_F(PlayerProjectileTest, EnemyReactionsByKind) {
  struct Case {
    std::string name;
    int kind;
    int hitPoints;
    std::function<void(GameObject&)> add;  // the type component, set up
    int hitPointsAfter;
    bool windowOpenAfter;
    std::function<bool(GameObject&)> reacted = {};  // the finishing reaction shows
    std::string clip = {};                          // a player's clip that plays
    bool airborne = false;                          // the player has no surface contact
  };
  const PlayerRig rig = Arm();
  const auto addA = [](bool lunging, bool canVanish) {
    return [=](GameObject& o) {
      const Ref<ContactEnemyA> a = o.AddComponent<ContactEnemyA>();
      a->lunging = lunging;
      a->canVanish = canVanish;
    };
  };
  const auto lungingA = [](GameObject& o) { return o.GetComponent<ContactEnemyA>()->lunging; };
  const auto addE = [](bool engaged) {
    return [=](GameObject& o) {
      const Ref<ContactEnemyE> e = o.AddComponent<ContactEnemyE>();
      e->counterRoll = 1;
      e->engaged = engaged;
    };
  };
  const auto engagedE = [](GameObject& o) { return !o.GetComponent<ContactEnemyE>()->hittable; };
  const auto addH = [](bool locked, bool aware) {
    return [=](GameObject& o) {
      o.AddComponent<ContactEnemyH>()->hitLocked = locked;
      if (aware) o.AddComponent<PlayerAwareActor>();
    };
  };
  const auto stunnedH = [](GameObject& o) { return o.GetComponent<ContactEnemyH>()->stunned; };
  const auto addD = [](GameObject& o) { o.AddComponent<ContactEnemyD>(); };
  const auto knockedD = [](GameObject& o) { return o.GetComponent<ContactEnemyD>()->knockedBack; };
  const auto addB = [](bool armed) {
    return [=](GameObject& o) { o.AddComponent<ContactEnemyB>()->armed = armed; };
  };
  const auto stunnedB = [](GameObject& o) { return !o.GetComponent<ContactEnemyB>()->stunnable; };
  const auto addG = [](bool awake) {
    return [=](GameObject& o) {
      const Ref<ContactEnemyG> g = o.AddComponent<ContactEnemyG>();
      g->enragePending = true;
      g->awake = awake;
    };
  };
  const auto enragedG = [](GameObject& o) { return !o.GetComponent<ContactEnemyG>()->canEnrage; };
  const auto addC = [](bool awake) {
    return [=](GameObject& o) { o.AddComponent<ContactEnemyC>()->awake = awake; };
  };
  const auto attacks = [](GameObject& o) {
    return o.GetComponent<EnemyAI>()->state == EnemyAI::kStateAttack;
  };
  const auto frozen = [&rig](GameObject&) { return rig.controller->isFrozen; };
  const auto special = [](GameObject& o) { o.GetComponent<EnemyAI>()->state = EnemyAI::kStateKind14Special; };
  const Case cases[] = {
      {"28 finished at 2", 28, 2, addA(false, true), 2, false, lungingA},
      {"28 at 3 takes damage", 28, 3, addA(false, true), 2, false},
      {"28 not finishable", 28, 2, addA(false, false), 1, false},
      {"28 lunging is spared", 28, 2, addA(true, true), 2, true},
      {"28 struck from the air takes damage", 28, 2, addA(false, true), 1, false, {}, {}, true},
      {"23 knocked at 3", 23, 3, addE(false), 3, false, engagedE},
      {"23 at 4 takes damage", 23, 4, addE(false), 3, false},
      {"23 engaged is spared", 23, 4, addE(true), 4, true},
      {"6 stunned at 3", 6, 3, addH(false, false), 3, false, stunnedH},
      {"6 at 4 takes damage", 6, 4, addH(false, false), 3, false},
      {"6 hit-locked is spared", 6, 3, addH(true, false), 3, true},
      {"6 with an aware actor takes damage", 6, 3, addH(false, true), 2, false},
      {"8 knocked at 6", 8, 6, addD, 6, false, knockedD},
      {"8 at 7 takes damage", 8, 7, addD, 6, false},
      {"13 attacks at 4 in front", 13, 4, {}, 4, false, attacks},
      {"13 at 5 takes damage", 13, 5, {}, 4, false},
      {"29 stunned at 4", 29, 4, addB(false), 4, false, stunnedB},
      {"29 at 5 takes damage", 29, 5, addB(false), 4, false},
      {"29 armed at 5 is spared", 29, 5, addB(true), 5, false},
      {"18 enraged at 4", 18, 4, addG(false), 4, false, enragedG},
      {"18 at 5 takes damage", 18, 5, addG(false), 4, false},
      {"18 awake is spared", 18, 5, addG(true), 5, true},
      {"0 awake is spared", 0, 3, addC(true), 3, false},
      {"0 takes damage", 0, 3, addC(false), 2, false},
      {"14 in its special state is spared", 14, 3, special, 3, false},
      {"14 otherwise takes damage", 14, 3, {}, 2, false},
      {"25 pushes back", 25, 3, {}, 3, false, {}, "impactClips 2"},
      {"4 never harmed", 4, 3, {}, 3, false, {}, "impactClips 1"},
      {"7 freezes the player", 7, 3, {}, 3, false, frozen},
      {"a charging pursuer is never harmed", 1, 3,
       [](GameObject& o) { o.GetComponent<EnemyAI>()->charges = true; }, 3, true},
      {"any other kind takes damage", 1, 3, {}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Ref<AudioSource>& source : audio.sfx) source->Stop();
    AudioRecorder::Clear();
    rig.controller->isFrozen = false;
    rig.controller->surfaceContact = !c.airborne;
    const Enemy enemy = MakeEnemy(c.kind, c.hitPoints, c.add);
    enemy.ai->attackCooldown = 0.0f;
    Swing(rig);
    volume->OnContact(ColliderOf(enemy.object));
    EXPECT_EQ(enemy.hits->hitPoints, c.hitPointsAfter);
    EXPECT_EQ(rig.actions->hitWindowOpen, c.windowOpenAfter);
    if (c.reacted) {
      EXPECT_TRUE(c.reacted(*enemy.object));
    }
    if (!c.clip.empty()) {
      EXPECT_EQ(AudioRecorder::PlayCount(c.clip), 1);
    }
    Object::DestroyImmediate(enemy.object);
  }
}

// The finishing reactions a hit spends until the enemy's reset: finished once, then spared or
// harmed, and after the reset finished again, with its hit points back and the enemy active.
TEST_F(PlayerProjectileTest, AResetArmsTheFinishingReactionsAgain) {
  struct Case {
    std::string name;
    int kind;
    int hitPoints;
    std::function<void(GameObject&)> add;
    std::function<bool(GameObject&)> finished;
  };
  const Case cases[] = {
      {"28 vanishes", 28, 2, [](GameObject& o) { o.AddComponent<ContactEnemyA>(); },
       [](GameObject& o) { return o.GetComponent<ContactEnemyA>()->lunging; }},
      {"29 is stunned", 29, 4, [](GameObject& o) { o.AddComponent<ContactEnemyB>(); },
       [](GameObject& o) { return !o.GetComponent<ContactEnemyB>()->stunnable; }},
      {"23 is knocked back", 23, 3, [](GameObject& o) { o.AddComponent<ContactEnemyE>()->counterRoll = 1; },
       [](GameObject& o) { return o.GetComponent<ContactEnemyE>()->engaged; }},
      {"6 is stunned", 6, 3, [](GameObject& o) { o.AddComponent<ContactEnemyH>(); },
       [](GameObject& o) { return o.GetComponent<ContactEnemyH>()->hitLocked; }},
  };
  const PlayerRig rig = Arm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Enemy enemy = MakeEnemy(c.kind, c.hitPoints, c.add);
    enemy.hits->startHitPoints = c.hitPoints;
    enemy.ai->ResetToSpawn();
    for (const char* round : {"first", "after the reset"}) {
      SCOPED_TRACE(round);
      Swing(rig);
      volume->OnContact(ColliderOf(enemy.object));
      EXPECT_TRUE(c.finished(*enemy.object));
      EXPECT_EQ(enemy.hits->hitPoints, c.hitPoints);
      Swing(rig);
      volume->OnContact(ColliderOf(enemy.object));
      EXPECT_TRUE(c.finished(*enemy.object)) << "a second strike finds it spent";
      enemy.ai->ResetToSpawn();
      EXPECT_FALSE(c.finished(*enemy.object));
      EXPECT_TRUE(enemy.ai->active);
      EXPECT_EQ(enemy.hits->hitPoints, c.hitPoints);
    }
    Object::DestroyImmediate(enemy.object);
  }
}

// The attack cooldown runs out with the frames while the enemy acts; then a kind-3 enemy struck from
// the front answers with its own attack.
TEST_F(PlayerProjectileTest, TheAttackCooldownRunsOutWithTheFrames) {
  struct Case {
    const char* name;
    float wait;
    bool reset = true;  // it acts from its reset on
    bool control = true;
    bool holdsPosition = false;
    bool answers = false;
  };
  const Case cases[] = {
      {.name = "after a second", .wait = 1.1f, .answers = true},
      {.name = "too soon", .wait = 0.5f},
      {.name = "never reset", .wait = 1.1f, .reset = false},
      {.name = "the player's control off", .wait = 1.1f, .control = false},
      {.name = "holding its position", .wait = 1.1f, .holdsPosition = true},
  };
  const PlayerRig rig = Arm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Enemy enemy = MakeEnemy(3, 3);
    enemy.ai->holdsPosition = c.holdsPosition;
    if (c.reset) enemy.ai->ResetToSpawn();
    flow->controlEnabled = c.control;
    Seconds(c.wait);
    flow->controlEnabled = true;
    Swing(rig);
    volume->OnContact(ColliderOf(enemy.object));
    EXPECT_EQ(enemy.ai->state, c.answers ? EnemyAI::kStateAttack : EnemyAI::kStateIdle);
    Object::DestroyImmediate(enemy.object);
  }
}

// A dead enemy, or one struck outside the volume's attack state, is left alone and the window stays.
TEST_F(PlayerProjectileTest, DeadOrNotAttackingEnemiesAreSkipped) {
  struct Case {
    const char* name;
    bool dead;
    int animState;
  };
  const PlayerRig rig = Arm();
  for (const Case& c : {Case{"dead", true, 20}, Case{"not in the attack state", false, 19}}) {
    SCOPED_TRACE(c.name);
    const Enemy enemy = MakeEnemy(1, 3);
    if (c.dead) enemy.ai->Die();
    Swing(rig, c.animState);
    volume->OnContact(ColliderOf(enemy.object));
    EXPECT_EQ(enemy.hits->hitPoints, 3);
    EXPECT_TRUE(rig.actions->hitWindowOpen);
    Object::DestroyImmediate(enemy.object);
  }
}

// The weapon the player shows sets the damage; the fourth deals 2 and tries its bonus until the bonus
// runs.
TEST_F(PlayerProjectileTest, DefaultDamageByWeaponIndex) {
  struct Case {
    int weapon;
    bool bonus;
    int damage;
  };
  const Case cases[] = {{0, false, 1}, {1, false, 4}, {2, false, 2}, {3, false, 4},
                        {4, false, 2}, {4, true, 4},  {5, false, 4}};
  const PlayerRig rig = Arm();
  // Low enough that the fourth weapon's bonus attempt draws its chance.
  rig.status->health = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << ", bonus " << c.bonus);
    const Enemy enemy = MakeEnemy(1, 10);
    rig.toggle->indices = {c.weapon};
    rig.equipment->bonusActive = c.bonus;
    Swing(rig);
    const Random::State before = Random::state();
    volume->OnContact(ColliderOf(enemy.object));
    EXPECT_EQ(enemy.hits->hitPoints, 10 - c.damage);
    EXPECT_EQ(Random::state() != before, c.weapon == 4 && !c.bonus) << "the bonus attempt";
    Object::DestroyImmediate(enemy.object);
  }
}

// One swing lets one hit through, however often and whoever the volume touches; the next swing hits
// again. The trace tells each hit and the fall.
TEST_F(PlayerProjectileTest, OneHitPerSwingAndTheTraceOfAFall) {
  const PlayerRig rig = Arm();
  const Enemy first = MakeEnemy(1, 2);
  const Enemy second = MakeEnemy(1, 2);
  first.object->SetName("Walker");
  RunTraceRecorder trace;
  Swing(rig);
  volume->OnContact(ColliderOf(first.object));
  volume->OnContact(ColliderOf(first.object));
  volume->OnContact(ColliderOf(second.object));
  EXPECT_EQ(first.hits->hitPoints, 1);
  EXPECT_EQ(second.hits->hitPoints, 2);
  Swing(rig);
  volume->OnContact(ColliderOf(first.object));
  EXPECT_EQ(first.ai->state, EnemyAI::kStateDead);
  EXPECT_EQ(
      trace.NotesOf("enemy"),
      (std::vector<std::string>{"enemy: Walker takes 1 damage, 1 hit points left",
                                "enemy: Walker takes 1 damage, 0 hit points left", "enemy: Walker falls"}));
}

// A kind-3 enemy answers a hit from the front with its own attack once its cooldown is over; from
// behind the scripted sequence starts instead. Neither is harmed, and the window closes.
TEST_F(PlayerProjectileTest, AKind3EnemyByTheSideItIsStruckFrom) {
  struct Case {
    const char* name;
    bool front;
    float cooldown;
    const char* state;
    bool sequence;
  };
  const Case cases[] = {
      {"front", true, 0.0f, EnemyAI::kStateAttack, false},
      {"front, cooling down", true, 0.01f, EnemyAI::kStateIdle, false},
      {"behind", false, 0.0f, EnemyAI::kStateIdle, true},
  };
  const PlayerRig rig =
      Arm({}, [](PlayerRig&) { StoryRig::Build(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Enemy enemy = MakeEnemy(3, 3);
    enemy.ai->attackCooldown = c.cooldown;
    if (!c.front) enemy.object->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    RunTraceRecorder trace;
    Swing(rig);
    volume->OnContact(ColliderOf(enemy.object));
    EXPECT_EQ(enemy.hits->hitPoints, 3);
    EXPECT_FALSE(rig.actions->hitWindowOpen);
    EXPECT_EQ(enemy.ai->state, c.state);
    EXPECT_EQ(trace.NotesOf("story").empty(), !c.sequence);
    Object::DestroyImmediate(enemy.object);
  }
}

// The volume in a real swing: it grows over the enemy it stands beside and the engine's contact deals
// the hit.
TEST_F(PlayerProjectileTest, AGrownVolumeStrikesTheEnemyItOverlaps) {
  const PlayerRig rig = Arm();
  rig.animation->SetEnabled(false);
  rig.controller->facingRight = false;
  const Enemy enemy = MakeEnemy(1, 3);
  enemy.object->transform().SetPosition(Vector3(0.8f, 0.5f, 0.0f));
  Frames(4, kStep);
  EXPECT_EQ(enemy.hits->hitPoints, 3) << "no hit outside a swing";
  Swing(rig);
  Frames(4, kStep);
  EXPECT_EQ(enemy.hits->hitPoints, 2);
}

}  // namespace
}  // namespace vg::test
