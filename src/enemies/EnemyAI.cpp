#include "enemies/EnemyAI.h"

#include "dialogue/PlayerAwareActor.h"
#include "enemies/ContactEnemyA.h"
#include "enemies/ContactEnemyB.h"
#include "enemies/ContactEnemyE.h"
#include "enemies/ContactEnemyH.h"
#include "enemies/EnemyHitReaction.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/GameFlowManager.h"
#include "services/SoundSet.h"

namespace vg {

void EnemyAI::Reflect(ClassBuilder<EnemyAI>& c) {
  c.Field("kind", &EnemyAI::kind);
  c.Field("active", &EnemyAI::active);
  c.Field("waypoints", &EnemyAI::waypoints);
  c.Field("keepsOwnPatrol", &EnemyAI::keepsOwnPatrol);
  c.Field("spawnFacingLeft", &EnemyAI::spawnFacingLeft);
  c.Field("animator", &EnemyAI::animator);
  c.Field("state", &EnemyAI::state);
  c.Field("attackPending", &EnemyAI::attackPending);
  c.Field("contactDamage", &EnemyAI::contactDamage);
  c.Field("piercesInteraction", &EnemyAI::piercesInteraction);
  c.Field("projectileHitsEarly", &EnemyAI::projectileHitsEarly);
  c.Field("projectileCost", &EnemyAI::projectileCost);
  c.Method("ResetToSpawn", &EnemyAI::ResetToSpawn);
  c.Method("Hurt", &EnemyAI::Hurt);
  c.Method("Die", &EnemyAI::Die);
  // What the player's attack asks of it.
  c.Field("charges", &EnemyAI::charges);
  c.Field("chargeTime", &EnemyAI::chargeTime);
  c.Field("holdsPosition", &EnemyAI::holdsPosition);
  c.Field("attackCooldown", &EnemyAI::attackCooldown);
  c.Field("attackInterval", &EnemyAI::attackInterval);
  c.Method("StartAttack", &EnemyAI::StartAttack);
  c.Method("OnHitByPlayer", &EnemyAI::OnHitByPlayer);
}

void EnemyAI::Awake() {
  cachedTransform = &transform();
  cachedGameObject = &gameObject();
  bodyCollider = gameObject().GetComponent<Collider>();
  spawnParent = transform().parent();
  spawnPosition = transform().position();
}

// For now only the attack cooldown's count; the rest of the enemy's frame comes with the enemies.
void EnemyAI::Update() {
  if (!active) return;
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  if (!flow || !flow->controlEnabled) return;
  if (IsDead() || state == kStateHurt || HeldByTypeComponent()) return;
  if (charges || holdsPosition) return;
  if (attackCooldown > 0.0f)
    attackCooldown -= Time::deltaTime();
  else
    attackCooldown = 0.0f;
}

bool EnemyAI::HeldByTypeComponent() const {
  switch (kind) {
    case 29:
      return state == kStateKind29A || state == kStateContactHeld;
    case 28: {
      const Ref<ContactEnemyA> a = GetComponent<ContactEnemyA>();
      return a && a->lunging;
    }
    case 23: {
      const Ref<ContactEnemyE> e = GetComponent<ContactEnemyE>();
      return e && e->engaged;
    }
    default:
      return false;
  }
}

void EnemyAI::OnDisable() { active = false; }

void EnemyAI::ResetToSpawn() {
  active = true;
  Transform& own = transform();
  own.SetParent(spawnParent);
  own.SetPosition(spawnPosition);
  own.SetRotation(Quaternion::Euler(0.0f, spawnFacingLeft ? 270.0f : 90.0f, 0.0f));
  if (bodyCollider) bodyCollider->SetEnabled(true);
  if (const Ref<EnemyHitReaction> hits = GetComponent<EnemyHitReaction>())
    hits->hitPoints = hits->startHitPoints;
  state = kStateIdle;
  // The reactions a hit spends until the next reset.
  if (const Ref<ContactEnemyA> a = GetComponent<ContactEnemyA>(); a && kind == 28) {
    a->canVanish = true;
    a->lunging = false;
  }
  if (const Ref<ContactEnemyB> b = GetComponent<ContactEnemyB>(); b && kind == 29) b->stunnable = true;
  if (const Ref<ContactEnemyE> e = GetComponent<ContactEnemyE>(); e && kind == 23) {
    e->hittable = true;
    e->engaged = false;
  }
  if (const Ref<ContactEnemyH> h = GetComponent<ContactEnemyH>(); h && kind == 6) {
    h->hitLocked = false;
    h->stunned = false;
  }
}

bool EnemyAI::IsPlayerInFront() const {
  const Ref<Transform> player = PlayerController::InstanceTransform();
  if (!player) return false;
  const Vector3 fromPlayer = transform().position() - player->position();
  return Vector3::Angle(transform().forward(), fromPlayer) > 90.0f;
}

void EnemyAI::Hurt() { state = kStateHurt; }

// The death is counted toward the kill achievements of its kind.
void EnemyAI::Die() {
  // Blows on a fallen enemy still reach here; its kill counts once.
  if (state == kStateDead) return;
  state = kStateDead;
  if (AchievementTracker::instance) AchievementTracker::instance->CheckStatistics(kind);
}

// What the player's attack asks of it.

void EnemyAI::StartAttack() {
  if (state == kStateHurt || IsDead()) return;
  state = kStateAttack;
  SetAnimState(kAttackAnimState);
  const SoundSet& sounds = *GetComponent<SoundSet>();
  if (!sounds.clip01.empty()) AudioManager::instance->PlaySfx(RandomClip(sounds.clip01));
}

void EnemyAI::OnHitByPlayer() {
  constexpr float kCooldownOver = 0.01f;
  if (attackCooldown >= kCooldownOver || state == kStateHurt || IsDead()) return;
  // An enemy with a player-aware actor answers with the actor's flash, which comes with the actor.
  if (!GetComponent<PlayerAwareActor>()) StartAttack();
  attackCooldown = attackInterval;
}

void EnemyAI::SetAnimState(int animState) {
  animator->SetInteger(PlayerAnimation::kStateParameter, animState);
}

}  // namespace vg
