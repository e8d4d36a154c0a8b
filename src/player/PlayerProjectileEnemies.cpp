// The attack's first stage: what a struck enemy, boss, actor or rebounding object suffers.
#include "bosses/Boss.h"
#include "dialogue/PlayerAwareActor.h"
#include "dialogue/StateGatedActor.h"
#include "enemies/ContactEnemyA.h"
#include "enemies/ContactEnemyB.h"
#include "enemies/ContactEnemyC.h"
#include "enemies/ContactEnemyD.h"
#include "enemies/ContactEnemyE.h"
#include "enemies/ContactEnemyG.h"
#include "enemies/ContactEnemyH.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerProjectile.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

// The player's impact clips: against a charging enemy, the kind-25 enemy, an actor.
constexpr int kChargeClip = 1;
constexpr int kKind25Clip = 2;
constexpr int kActorClip = 3;
constexpr int kNoPush = 0;
// The scripted sequence of a kind-3 enemy struck from behind.
constexpr int kStruckFromBehindSequence = 1;

void PlayImpact(int index) {
  const PlayerSoundSet& sounds = *PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(ClipAt(sounds.impactClips, index));
}

void PushPlayerBack() {
  PlayerController::instance->StartCoroutine(PlayerController::kKnockBackRoutine, kNoPush);
}

template <class T>
T& Required(GameObject& object) {
  return *object.GetComponent<T>();
}

}  // namespace

// Stage A; true when the handling ends.
bool PlayerProjectile::EnemyStage(GameObject& struck) {
  if (const Ref<EnemyAI> enemy = struck.GetComponent<EnemyAI>()) {
    constexpr int kChargingKind = 4;
    // A charging enemy is never harmed; the kind-4 charger pushes the player back.
    if (enemy->kind == kChargingKind || (enemy->charges && enemy->chargeTime > 0.0f)) {
      if (enemy->kind == kChargingKind) {
        PlayImpact(kChargeClip);
        PushPlayerBack();
        CloseWindow();
      }
    } else if (!enemy->IsDead() && IsInAttackState() && EnemyKindStage(struck, *enemy)) {
      return true;
    }
  }
  if (const Ref<Boss> struckBoss = struck.GetComponent<Boss>(); struckBoss && BossStage(*struckBoss))
    return true;
  if (const Ref<StateGatedActor> actor = struck.GetComponent<StateGatedActor>()) {
    PlayImpact(kActorClip);
    actor->OnProjectileHit();
    CloseWindow();
  }
  if (struck.name() == kReboundName) {
    PushPlayerBack();
    CloseWindow();
  }
  return false;
}

// The kinds in the order they are tested; a kind whose finishing reaction does not apply takes the
// weapon's damage.
bool PlayerProjectile::EnemyKindStage(GameObject& struck, EnemyAI& enemy) {
  EnemyHitReaction& hits = Required<EnemyHitReaction>(struck);
  const int hp = hits.hitPoints;
  switch (enemy.kind) {
    case 3:
      if (enemy.IsPlayerInFront()) {
        enemy.OnHitByPlayer();
      } else {
        enemy.StopAllCoroutines();
        CheckpointRespawn::instance->StartCoroutine(CheckpointRespawn::kRunEventRoutine,
                                                    kStruckFromBehindSequence);
      }
      CloseWindow();
      return false;
    case 14:
    case 25:
      if (enemy.kind == 25 || enemy.state == EnemyAI::kStateKind14Special) {
        PushPlayerBack();
        if (enemy.kind == 25) PlayImpact(kKind25Clip);
        CloseWindow();
        return true;
      }
      break;
    case 0:
      if (Required<ContactEnemyC>(struck).awake) {
        CloseWindow();
        return true;
      }
      break;
    case 28: {
      ContactEnemyA& a = Required<ContactEnemyA>(struck);
      if (hp <= 2 && !a.lunging && a.canVanish && PlayerController::instance->HasSurfaceContact()) {
        a.OnProjectileHit();
        CloseWindow();
        return true;
      }
      if (a.lunging) return true;
      break;
    }
    case 23: {
      ContactEnemyE& e = Required<ContactEnemyE>(struck);
      if (hp <= 3 && e.IsHitBy()) {
        e.OnProjectileHit();
        CloseWindow();
        return true;
      }
      if (e.engaged) return true;
      break;
    }
    case 6: {
      if (struck.GetComponent<PlayerAwareActor>()) break;
      ContactEnemyH& h = Required<ContactEnemyH>(struck);
      if (hp <= 3 && !h.hitLocked) {
        h.OnProjectileHit();
        CloseWindow();
        return true;
      }
      if (h.hitLocked) return true;
      break;
    }
    case 8: {
      ContactEnemyD& d = Required<ContactEnemyD>(struck);
      if (hp <= 6 && d.IsHitBy()) {
        d.OnProjectileHit();
        CloseWindow();
        return true;
      }
      break;
    }
    case 13:
      if (hp <= 4 && enemy.IsPlayerInFront()) {
        enemy.StartAttack();
        CloseWindow();
        return true;
      }
      break;
    case 29: {
      ContactEnemyB& b = Required<ContactEnemyB>(struck);
      if (hp <= 4 && b.stunnable) {
        b.OnProjectileHit();
        CloseWindow();
        return true;
      }
      if (b.armed) {
        CloseWindow();
        return true;
      }
      break;
    }
    case 7:
      PlayerController::instance->SetFrozen(true);
      CloseWindow();
      return true;
    case 18: {
      ContactEnemyG& g = Required<ContactEnemyG>(struck);
      if (hp <= 4 && g.canEnrage && g.enragePending) {
        g.StartCoroutine(ContactEnemyG::kEnrageRoutine);
        CloseWindow();
        return true;
      }
      if (g.awake) return true;
      break;
    }
    default:
      break;
  }
  DealWeaponDamage(&hits, nullptr);
  CloseWindow();
  return false;
}

// A2; true when the handling ends.
bool PlayerProjectile::BossStage(Boss& struckBoss) {
  const Boss& boss = *Boss::instance;
  const int k = boss.kind;
  constexpr int kUntouchable = 2;
  constexpr int kDeflecting = 4;
  constexpr int kWeaponDamaged = 5;
  if (k == kUntouchable || k < 0 || k > 5) return false;
  const bool damaged =
      boss.mode == Boss::kModeAttack || (k == kWeaponDamaged && boss.mode != Boss::kModeTeleport);
  if (!damaged) {
    if (k == kDeflecting) {
      Boss::instance->StartCoroutine(Boss::kDeflectRoutine);
      CloseWindow();
    }
    return false;
  }
  if (k == kWeaponDamaged) {
    DealWeaponDamage(nullptr, &struckBoss);
  } else {
    struckBoss.TakeDamage(1);
    SpawnHitEffect();
  }
  CloseWindow();
  return true;
}

// By the weapon the player shows: 1, 2 or 4; the fourth weapon deals 2 and tries the low-health bonus
// unless the bonus already runs, when it deals 4.
void PlayerProjectile::DealWeaponDamage(EnemyHitReaction* enemy, Boss* boss) const {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  const int weapon = At(equipment.visibilityToggle->indices, 0);
  const bool tryBonus = weapon == 4 && !equipment.bonusActive;
  const int damage = weapon == 0 ? 1 : (weapon == 2 || tryBonus) ? 2 : 4;
  if (enemy) enemy->TakeDamage(damage);
  if (boss) boss->TakeDamage(damage);
  if (tryBonus) equipment.TryLowHealthBonus();
  SpawnHitEffect();
}

void PlayerProjectile::SpawnHitEffect() const {
  if (hitEffectPrefab)
    Object::Instantiate(hitEffectPrefab, effectSpawnPoint->position(), Quaternion::identity());
}

}  // namespace vg
