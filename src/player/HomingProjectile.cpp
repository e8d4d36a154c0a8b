#include "player/HomingProjectile.h"

#include <fmt/format.h>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAddOn.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/RunTrace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr int kHazardKindA = 8;
constexpr int kHazardKindB = 18;

Ref<Light> LightOf(const Ref<GameObject>& object) {
  return object ? object->GetComponent<Light>() : Ref<Light>{};
}

}  // namespace

void HomingProjectile::Reflect(ClassBuilder<HomingProjectile>& c) {
  c.Field("lifetime", &HomingProjectile::lifetime);
  c.Field("lightObject", &HomingProjectile::lightObject);
  c.Field("homeLocalPosition", &HomingProjectile::homeLocalPosition);
  c.Field("lightIntensity", &HomingProjectile::lightIntensity);
  c.Field("homeParent", &HomingProjectile::homeParent);
  c.Field("homing", &HomingProjectile::homing);
  c.Field("homingActive", &HomingProjectile::homingActive);
  c.Field("cachedTransform", &HomingProjectile::cachedTransform);
  c.Field("body", &HomingProjectile::body);
  c.Field("impactClip", &HomingProjectile::impactClip);
  c.Field("loopClip", &HomingProjectile::loopClip);
  c.Field("age", &HomingProjectile::age);
  c.Field("attachPrefab", &HomingProjectile::attachPrefab);
  c.Field("launched", &HomingProjectile::launched);
  c.Field("homingSpeed", &HomingProjectile::homingSpeed);
  c.Method(kResetProjectile, &HomingProjectile::ResetProjectile);
  c.Coroutine(kExpireRoutine, &HomingProjectile::ExpireRoutine);
  c.Coroutine(kImpactRoutine, &HomingProjectile::ImpactRoutine);
}

void HomingProjectile::OnEnable() {
  launched = true;
  Transform& own = transform();
  cachedTransform = Ref<Transform>(&own);
  body = GetComponent<Rigidbody>();
  homeParent = own.parent();
  homeLocalPosition = own.localPosition();
  own.SetParent({});
  if (lightObject) {
    if (const Ref<Light> light = LightOf(lightObject)) lightIntensity = light->intensity();
    lightObject->SetActive(false);
  }
  ShowTrail(true);
  age = 0.0f;
  StartCoroutine(kExpireRoutine);
  RunTrace::Note("shot", fmt::format("{} launched from {}", own.name(), homeParent ? homeParent->name() : "nowhere"));
}

// Every child but the light is its trail.
void HomingProjectile::ShowTrail(bool show) {
  Transform& own = *cachedTransform;
  for (int i = 0; i < own.childCount(); ++i) {
    GameObject& child = own.GetChild(i)->gameObject();
    if (lightObject && &child == lightObject.get()) continue;
    const Ref<ParticleSystem> trail = child.GetComponent<ParticleSystem>();
    if (show) {
      child.SetActive(true);
      if (trail) trail->Play();
    } else {
      if (trail) trail->Stop();
      child.SetActive(false);
    }
  }
}

void HomingProjectile::OnDisable() { Invoke(kResetProjectile, kResetDelay); }

void HomingProjectile::Update() {
  const float dt = Time::deltaTime();
  if (age < kEarlySeconds) age += dt;
  if (!homing || !homingActive) return;
  const Vector3 target = PlayerController::instance->cachedTransform->position() + Vector3::up();
  const Vector3 direction = target - cachedTransform->position();
  if (direction.magnitude() < kSteerRange) body->SetVelocity(direction.normalized() * homingSpeed);
  if (Vector3::Angle(cachedTransform->forward(), direction) > kTurnDeadZone) {
    const Quaternion facing = Quaternion::FromToRotation(Vector3::forward(), direction);
    cachedTransform->SetRotation(Quaternion::RotateTowards(cachedTransform->rotation(), facing, kTurnSpeed * dt));
  }
}

Ref<EnemyAI> HomingProjectile::Shooter() const {
  return homeParent ? homeParent->GetComponent<EnemyAI>() : Ref<EnemyAI>{};
}

bool HomingProjectile::BossOfKind5() { return Boss::instance && Boss::instance->kind == kBossKind; }

bool HomingProjectile::Counts(const Collider& other, const Ref<EnemyAI>& shooter) const {
  if (other.CompareTag(kPlayerTag) && PlayerController::instance && PlayerController::instance->isInteracting &&
      shooter && !shooter->projectileHitsEarly)
    return false;
  const int layer = other.gameObject().layer();
  if (layer == kIgnoredLayer) return false;
  // A ground contact needs a shooter to tell whether it counts early.
  if (layer == kGroundLayer) return shooter && (age >= kEarlySeconds || shooter->projectileHitsEarly);
  return true;
}

void HomingProjectile::OnTriggerEnter(Collider& other) {
  const Ref<EnemyAI> shooter = Shooter();
  if (!Counts(other, shooter)) return;
  StopAllCoroutines();
  StartCoroutine(kImpactRoutine);
  RunTrace::Note("shot", fmt::format("{} hits {}", gameObject().name(), other.gameObject().name()));
  if (other.CompareTag(kPlayerTag)) {
    HitPlayer(shooter);
  } else if (other.gameObject().layer() == kShieldLayer) {
    HitShield(shooter);
  } else if (other.CompareTag(kBossTargetTag)) {
    if (BossOfKind5()) Boss::instance->Invoke(Boss::kDelayedAction, kBossActionDelay);
  }
}

void HomingProjectile::HitPlayer(const Ref<EnemyAI>& shooter) {
  if (BossOfKind5()) BossTaunt();
  if (!shooter || (shooter->kind != kHazardKindA && shooter->kind != kHazardKindB)) return;
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (equipment.attachedHazard || !attachPrefab) return;
  const Ref<Transform> anchor = equipment.attachAnchor;
  const Ref<GameObject> hazard =
      Object::Instantiate(attachPrefab, anchor->position() + Vector3(0.0f, 0.25f, 0.0f), Quaternion::identity());
  hazard->transform().SetParent(anchor);
  equipment.attachedHazard = true;
}

void HomingProjectile::HitShield(const Ref<EnemyAI>& shooter) {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (!homeParent) {
    equipment.AddEnergy(-kShieldCost);
  } else if (shooter) {
    equipment.AddEnergy(-kShieldCost * shooter->projectileCost);
  } else if (BossOfKind5()) {
    const bool blocked = equipment.HasEnergy(kBossShieldCost);
    equipment.AddEnergy(-kBossShieldCost);
    if (blocked) {
      Boss::instance->Invoke(Boss::kDelayedAction, kBossActionDelay);
    } else {
      PlayerController& player = *PlayerController::instance;
      player.ApplyHit(1.0f, player.HitReactionState(cachedTransform));
      BossTaunt();
    }
  }
}

void HomingProjectile::BossTaunt() {
  Boss& boss = *Boss::instance;
  boss.animator->SetInteger(PlayerAnimation::kStateParameter, kTauntState);
  AudioManager::instance->PlaySfx(FirstClip(boss.GetComponent<SoundSet>()->clip10));
  boss.mode = kTauntMode;
  const Ref<ArenaObjectSetup> props = boss.GetComponent<ArenaObjectSetup>();
  const Ref<GameObject>& first = At(props->tauntEffects, 0);
  const Ref<GameObject>& effect = first->activeInHierarchy() ? At(props->tauntEffects, 1) : first;
  effect->transform().SetPosition(boss.cachedTransform->position());
  effect->SetActive(true);
}

Coroutine HomingProjectile::ExpireRoutine() {
  co_await WaitForSeconds{lifetime};
  if (BossOfKind5()) {
    Boss::instance->StartCoroutine(Boss::kTeleportRoutine, Value(false));
    co_await WaitForSeconds{kBossAttackDelay};
  }
  if (!homeParent) {
    // The shooter is gone: so is its projectile.
    Destroy(Ref<GameObject>(&gameObject()));
    co_return;
  }
  RunTrace::Note("shot", fmt::format("{} expires", gameObject().name()));
  const Ref<EnemyAddOn> addOn = homeParent->GetComponent<EnemyAddOn>();
  if (addOn && !addOn->hold) {
    StartCoroutine(kImpactRoutine);
  } else {
    gameObject().SetActive(false);
  }
}

bool HomingProjectile::ReturnHome() {
  if (!homeParent) {
    // The impact left the light in the open: it goes with the projectile.
    if (lightObject && lightObject->transform().parent() != cachedTransform) Destroy(lightObject);
    Destroy(Ref<GameObject>(&gameObject()));
    return false;
  }
  cachedTransform->SetParent(homeParent);
  return true;
}

Coroutine HomingProjectile::ImpactRoutine() {
  if (homing) {
    AudioManager::instance->SetLoop(false, loopClip);
    homingActive = false;
  }
  if (impactClip) AudioManager::instance->PlaySfx(impactClip);
  Transform& own = *cachedTransform;
  if (lightObject) {
    lightObject->transform().SetPosition(own.position());
    lightObject->transform().SetParent({});
    lightObject->SetActive(true);
  }
  body->SetIsKinematic(true);
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
  for (int i = 0; i < own.childCount(); ++i) own.GetChild(i)->gameObject().SetActive(false);
  const Ref<Light> light = LightOf(lightObject);
  const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
  for (float t = 0.0f; t < kFadeSeconds; t += Time::deltaTime()) {
    if (light) {
      light->SetIntensity(lightIntensity * (1.0f - t / kFadeSeconds));
    } else if (particles) {
      particles->Stop();
    }
    co_await NextFrame{};
  }
  if (light) light->SetIntensity(0.0f);
  for (int i = 0; i < own.childCount(); ++i) own.GetChild(i)->gameObject().SetActive(true);
  if (!ReturnHome()) co_return;
  if (lightObject) {
    lightObject->transform().SetParent(cachedTransform);
    lightObject->SetActive(false);
  }
  gameObject().SetActive(false);
}

void HomingProjectile::ResetProjectile() {
  if (!homeParent) return;
  Transform& own = *cachedTransform;
  own.SetParent(homeParent);
  own.SetLocalPosition(homeLocalPosition);
  if (lightObject) {
    if (const Ref<Light> light = LightOf(lightObject)) light->SetIntensity(lightIntensity);
    lightObject->SetActive(false);
  }
  ShowTrail(false);
  if (body) {
    body->SetIsKinematic(false);
    body->SetVelocity(Vector3::zero());
  }
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
  if (homing) homingActive = true;
  StopAllCoroutines();
  launched = false;
}

}  // namespace vg
