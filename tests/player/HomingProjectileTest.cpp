#include <gtest/gtest.h>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAddOn.h"
#include "platform/core/Core.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "player/HomingProjectile.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

struct Shot {
  Ref<GameObject> shooter;
  Ref<EnemyAI> enemy;  // none for a shooter without an enemy controller
  Ref<HomingProjectile> projectile;
  Ref<Rigidbody> body;
  Ref<Light> light;
  Ref<GameObject> trail;
};

struct ShotOptions {
  bool enemy = true;
  int kind = 0;
  bool early = false;
  float cost = 1.0f;
  bool addOn = true;
  bool hold = false;
  bool homing = false;
  Vector3 at{10.0f, 1.0f, 0.0f};
};

class HomingProjectileTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    rig = EnterInPlay();
    rig.equipment->maxEnergy = 100.0f;
    rig.equipment->energy = 100.0f;
  }

  // A shooter at the place holding its projectile (switched off, with a light child and a trail child),
  // launched at once unless told otherwise.
  Shot Fire(const ShotOptions& o = {}, bool launch = true) {
    Shot shot;
    shot.shooter = GameObject::Create("Shooter");
    shot.shooter->transform().SetPosition(o.at);
    if (o.enemy) {
      shot.enemy = shot.shooter->AddComponent<EnemyAI>();
      shot.enemy->kind = o.kind;
      shot.enemy->projectileHitsEarly = o.early;
      shot.enemy->projectileCost = o.cost;
    }
    if (o.addOn) shot.shooter->AddComponent<EnemyAddOn>()->hold = o.hold;
    const Ref<GameObject> object = GameObject::Create("Projectile");
    object->SetActive(false);
    object->transform().SetParent(Ref<Transform>(&shot.shooter->transform()), false);
    object->transform().SetLocalPosition(Vector3(0.5f, 0.0f, 0.0f));
    shot.body = object->AddComponent<Rigidbody>();
    shot.body->SetUseGravity(false);
    object->AddComponent<SphereCollider>()->SetIsTrigger(true);
    const Ref<GameObject> light = GameObject::Create("Glow");
    light->transform().SetParent(Ref<Transform>(&object->transform()), false);
    shot.light = light->AddComponent<Light>();
    shot.light->SetIntensity(3.0f);
    shot.trail = GameObject::Create("Trail");
    shot.trail->transform().SetParent(Ref<Transform>(&object->transform()), false);
    shot.trail->AddComponent<ParticleSystem>();
    shot.trail->SetActive(false);
    shot.projectile = object->AddComponent<HomingProjectile>();
    shot.projectile->lightObject = light;
    shot.projectile->homing = o.homing;
    if (launch) object->SetActive(true);
    return shot;
  }

  static Ref<BoxCollider> Toucher(int layer, std::string_view tag = {}) {
    const Ref<GameObject> object = GameObject::Create("Toucher");
    object->SetLayer(layer);
    if (!tag.empty()) object->SetTag(std::string(tag));
    return object->AddComponent<BoxCollider>();
  }

  static bool Impacting(const Shot& shot) { return shot.body->isKinematic(); }

  // A kind-5 boss with its clip 10, its two taunt effects and an animator.
  Ref<Boss> Kind5Boss() {
    const Ref<Boss> boss = Spawn<Boss>("Boss");
    boss->kind = 5;
    boss->cachedTransform->SetPosition(Vector3(20.0f, 2.0f, 0.0f));
    boss->animator = PlayerRig::AddStateAnimator(Ref<GameObject>(&boss->gameObject()));
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName("taunt");
    boss->gameObject().AddComponent<SoundSet>()->clip10.push_back(clip);
    const Ref<ArenaObjectSetup> props = boss->gameObject().AddComponent<ArenaObjectSetup>();
    for (const char* name : {"TauntA", "TauntB"}) {
      const Ref<GameObject> effect = GameObject::Create(name);
      effect->SetActive(false);
      props->tauntEffects.push_back(effect);
    }
    return boss;
  }

  PlayerRig rig;
};

TEST_F(HomingProjectileTest, TheLaunchDetachesAndShowsTheTrail) {
  const Shot shot = Fire();
  const HomingProjectile& p = *shot.projectile;
  EXPECT_TRUE(p.launched);
  EXPECT_FALSE(p.gameObject().transform().parent());
  EXPECT_EQ(p.homeParent.get(), &shot.shooter->transform());
  EXPECT_EQ(p.homeLocalPosition, Vector3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(p.lightIntensity, 3.0f);
  EXPECT_FALSE(shot.light->gameObject().activeSelf());
  EXPECT_TRUE(shot.trail->activeSelf());
  EXPECT_TRUE(shot.trail->GetComponent<ParticleSystem>()->isPlaying());
}

// Which contacts count: ground ones from a quarter second on, or at once for an early-hit shooter; none
// on layer 9; an interacting player not for a shooter whose contacts wait.
TEST_F(HomingProjectileTest, ContactsCountByLayerAgeAndShooter) {
  struct Case {
    const char* name;
    int layer;
    float after;  // seconds from launch
    bool early = false;
    bool enemy = true;
    bool player = false;
    bool interacting = false;
    bool counts;
  };
  const Case cases[] = {
      {.name = "ground early", .layer = 12, .after = 0.1f, .counts = false},
      {.name = "ground early, early-hit shooter", .layer = 12, .after = 0.1f, .early = true, .counts = true},
      {.name = "ground late", .layer = 12, .after = 0.3f, .counts = true},
      {.name = "ground, no enemy controller", .layer = 12, .after = 0.3f, .enemy = false, .counts = false},
      {.name = "layer 9", .layer = 9, .after = 0.3f, .early = true, .counts = false},
      {.name = "something else early", .layer = 0, .after = 0.0f, .counts = true},
      {.name = "interacting player", .layer = 8, .after = 0.3f, .player = true, .interacting = true,
       .counts = false},
      {.name = "interacting player, early-hit shooter", .layer = 8, .after = 0.3f, .early = true,
       .player = true, .interacting = true, .counts = true},
      {.name = "interacting player, no enemy controller", .layer = 8, .after = 0.3f, .enemy = false,
       .player = true, .interacting = true, .counts = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shot shot = Fire({.enemy = c.enemy, .early = c.early});
    Seconds(c.after);
    rig.controller->isInteracting = c.interacting;
    shot.projectile->OnTriggerEnter(*Toucher(c.layer, c.player ? kPlayerTag : std::string_view{}));
    rig.controller->isInteracting = false;
    EXPECT_EQ(Impacting(shot), c.counts);
  }
}

// The impact: the light out at the projectile, fading linearly over two seconds; then the projectile
// goes back under its shooter, off, and is ready again a tenth of a second later.
TEST_F(HomingProjectileTest, TheImpactFadesTheLightThenResets) {
  const Shot shot = Fire({.homing = true});
  Seconds(0.5f);
  shot.projectile->OnTriggerEnter(*Toucher(0));
  const Transform& glow = shot.light->transform();
  EXPECT_TRUE(glow.gameObject().activeSelf());
  EXPECT_FALSE(glow.parent());
  EXPECT_FALSE(shot.projectile->homingActive);
  EXPECT_FALSE(shot.trail->activeSelf());
  Seconds(1.0f);
  EXPECT_NEAR(shot.light->intensity(), 1.5f, 0.05f);
  Seconds(1.02f);
  EXPECT_EQ(shot.light->intensity(), 0.0f);
  const Transform& own = shot.projectile->transform();
  EXPECT_FALSE(own.gameObject().activeSelf());
  EXPECT_EQ(own.parent().get(), &shot.shooter->transform());
  EXPECT_EQ(glow.parent().get(), &own);
  EXPECT_FALSE(glow.gameObject().activeSelf());
  EXPECT_TRUE(shot.projectile->launched);
  Seconds(0.12f);
  EXPECT_FALSE(shot.projectile->launched);
  EXPECT_EQ(own.localPosition(), Vector3(0.5f, 0.0f, 0.0f));
  EXPECT_FALSE(shot.body->isKinematic());
  EXPECT_EQ(shot.body->velocity(), Vector3::zero());
  EXPECT_EQ(shot.light->intensity(), 3.0f);
  EXPECT_FALSE(shot.trail->activeSelf());
  EXPECT_TRUE(shot.projectile->homingActive);
}

// At its lifetime's end it fades as at an impact when its shooter's add-on lets it, else goes at once.
TEST_F(HomingProjectileTest, ExpiryFadesOrEndsAtOnce) {
  struct Case {
    const char* name;
    bool addOn;
    bool hold;
    bool fades;
  };
  const Case cases[] = {
      {.name = "add-on, not held", .addOn = true, .hold = false, .fades = true},
      {.name = "add-on, held", .addOn = true, .hold = true, .fades = false},
      {.name = "no add-on", .addOn = false, .hold = false, .fades = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shot shot = Fire({.addOn = c.addOn, .hold = c.hold});
    Seconds(5.05f);
    EXPECT_EQ(shot.projectile->gameObject().activeSelf(), c.fades);
    EXPECT_EQ(Impacting(shot), c.fades);
  }
}

// A shooter gone while its projectile flies: the projectile ends with it instead of going back home.
TEST_F(HomingProjectileTest, AProjectileWhoseShooterIsGoneIsDestroyed) {
  for (const bool impact : {true, false}) {
    SCOPED_TRACE(impact ? "after an impact" : "at its expiry");
    const Shot shot = Fire();
    Seconds(0.5f);
    Object::Destroy(shot.shooter);
    Frame(kStep);
    if (impact) shot.projectile->OnTriggerEnter(*Toucher(0));
    Seconds(impact ? 2.1f : 4.7f);
    EXPECT_FALSE(shot.projectile);
    EXPECT_FALSE(shot.light);
    EXPECT_TRUE(Errors().empty()) << Errors();
  }
}

TEST_F(HomingProjectileTest, SteeringHeadsForThePlayersChest) {
  struct Case {
    const char* name;
    bool homing;
    Vector3 at;
    bool turned;
    Vector3 velocity;
  };
  const Case cases[] = {
      {.name = "homing", .homing = true, .at = Vector3(10.0f, 1.0f, 0.0f), .turned = true,
       .velocity = Vector3(-4.0f, 0.0f, 0.0f)},
      {.name = "not homing", .homing = false, .at = Vector3(10.0f, 1.0f, 0.0f), .turned = false,
       .velocity = Vector3::zero()},
      {.name = "too far for the speed", .homing = true, .at = Vector3(1500.0f, 1.0f, 0.0f), .turned = true,
       .velocity = Vector3::zero()},
      {.name = "already facing it", .homing = true, .at = Vector3(0.0f, 1.0f, 10.0f), .turned = false,
       .velocity = Vector3(0.0f, 0.0f, -4.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shot shot = Fire({.homing = c.homing, .at = c.at - Vector3(0.5f, 0.0f, 0.0f)}, false);
    // "already facing it" starts facing the player (its forward toward -z).
    shot.projectile->transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    const Quaternion before = shot.projectile->transform().rotation();
    shot.projectile->gameObject().SetActive(true);
    rig.player->transform().SetPosition(Vector3::zero());
    Frame(kStep);
    EXPECT_LT((shot.body->velocity() - c.velocity).magnitude(), 0.01f);
    EXPECT_EQ(Quaternion::Angle(before, shot.projectile->transform().rotation()) > 0.01f, c.turned);
    if (c.turned) {
      EXPECT_NEAR(Quaternion::Angle(before, shot.projectile->transform().rotation()), 300.0f * kStep, 0.01f);
    }
  }
}

// The shield (layer 17) costs energy by the shooter's cost; at the kind-5 boss 30, and without 30 a
// point of health and a taunt as well, else the boss's delayed action.
TEST_F(HomingProjectileTest, TheShieldCostsEnergy) {
  struct Case {
    const char* name;
    bool enemy = true;
    float cost = 1.0f;
    bool boss = false;
    float energy = 100.0f;
    float energyAfter;
    bool hurt = false;
    bool delayedAction = false;
  };
  const Case cases[] = {
      {.name = "enemy of cost 1", .energyAfter = 90.0f},
      {.name = "enemy of cost 2.5", .cost = 2.5f, .energyAfter = 75.0f},
      {.name = "kind-5 boss with 30", .enemy = false, .boss = true, .energy = 30.0f, .energyAfter = 0.0f,
       .delayedAction = true},
      {.name = "kind-5 boss with 29", .enemy = false, .boss = true, .energy = 29.0f, .energyAfter = 0.0f,
       .hurt = true},
      {.name = "no enemy, no boss", .enemy = false, .energyAfter = 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig = EnterInPlay();
    rig.equipment->maxEnergy = 100.0f;
    rig.equipment->energy = c.energy;
    rig.status->health = 3.0f;
    const Ref<Boss> boss = c.boss ? Kind5Boss() : Ref<Boss>{};
    const Shot shot = Fire({.enemy = c.enemy, .cost = c.cost});
    Seconds(0.5f);
    shot.projectile->OnTriggerEnter(*Toucher(17));
    EXPECT_FLOAT_EQ(rig.equipment->energy, c.energyAfter);
    EXPECT_EQ(rig.status->health, c.hurt ? 2.0f : 3.0f);
    if (boss) {
      EXPECT_EQ(boss->IsInvoking(Boss::kDelayedAction), c.delayedAction);
      EXPECT_EQ(boss->mode == HomingProjectile::kTauntMode, c.hurt);
    }
  }
}

// Touching the player lets the kind-5 boss taunt: state 4, its clip 10, the taunt mode and the first
// idle taunt effect at the boss.
TEST_F(HomingProjectileTest, TheKind5BossTauntsWhenItsShotTouchesThePlayer) {
  const Ref<Boss> boss = Kind5Boss();
  const Ref<ArenaObjectSetup> props = boss->GetComponent<ArenaObjectSetup>();
  for (int shotNumber = 0; shotNumber < 2; ++shotNumber) {
    SCOPED_TRACE(shotNumber == 0 ? "first effect idle" : "first effect showing");
    boss->mode = Boss::kModeWaiting;
    const Shot shot = Fire({.enemy = false});
    Seconds(0.5f);
    shot.projectile->OnTriggerEnter(*Toucher(8, kPlayerTag));
    EXPECT_EQ(boss->mode, HomingProjectile::kTauntMode);
    EXPECT_EQ(boss->animator->GetInteger("AnimStateParameter"), 4);
    const Ref<GameObject>& effect = props->tauntEffects[static_cast<std::size_t>(shotNumber)];
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), Vector3(20.0f, 2.0f, 0.0f));
  }
}

// The projectiles of kinds 8 and 18 leave one object at the player's anchor, not a second while it sits.
TEST_F(HomingProjectileTest, KindsEightAndEighteenAttachOneHazard) {
  struct Case {
    int kind;
    int attached;
  };
  for (const Case& c : {Case{8, 1}, Case{18, 1}, Case{7, 0}}) {
    SCOPED_TRACE(c.kind);
    rig = EnterInPlay();
    const Ref<GameObject> prefab = GameObject::Create("Burr");
    prefab->SetActive(false);
    rig.equipment->attachAnchor = Ref<Transform>(&GameObject::Create("Anchor")->transform());
    const int before = rig.equipment->attachAnchor->childCount();
    for (int i = 0; i < 2; ++i) {
      const Shot shot = Fire({.kind = c.kind});
      shot.projectile->attachPrefab = prefab;
      Seconds(0.5f);
      shot.projectile->OnTriggerEnter(*Toucher(8, kPlayerTag));
    }
    EXPECT_EQ(rig.equipment->attachedHazard, c.attached > 0);
    EXPECT_EQ(rig.equipment->attachAnchor->childCount() - before, c.attached);
  }
}

}  // namespace
}  // namespace vg::test
