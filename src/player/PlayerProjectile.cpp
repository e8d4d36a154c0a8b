#include "player/PlayerProjectile.h"

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "levels/FogRiseZone.h"
#include "levels/ParentSwapSequence.h"
#include "levels/cutscenes/TriggeredSequenceC.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/FloatingBubble.h"
#include "player/GearLiftPuzzle.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"
#include "world/ReactiveProp.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

constexpr Vector3 kFlatScale{1.0f, 1.0f, 0.0f};
constexpr Vector3 kAttackScale{1.0f, 3.0f, 2.0f};
constexpr float kSideOffset = 0.5f;
// The boss's clips the volume plays: the throwable sent back, the hazard object struck.
constexpr int kThrowReturnClip = 4;
constexpr int kHazardStrikeClip = 5;
constexpr float kThrowForce = 50.0f;
constexpr Vector3 kThrowAim{0.0f, 2.0f, 0.0f};
constexpr Vector3 kOutOfPlay{50.0f, 0.0f, 0.0f};
constexpr Vector3 kBurstLift{0.0f, 1.0f, 0.0f};
// Below this health the kind-1 boss's hazard strike counts towards its phase.
constexpr int kHazardRevealHealth = 3;
// The scene whose fog rise zone hears the relay.
constexpr int kFogRiseScene = 20;

void PlayBossClip(const Boss& boss, int index) {
  AudioManager::instance->PlaySfx(ClipAt(boss.GetComponent<SoundSet>()->clipList, index));
}

// Keeps the count of running hit routines whichever way a routine ends; the last one out lets layers
// 8 and 9 collide again.
class HitRoutineCount {
 public:
  explicit HitRoutineCount(int& running) : m_running(running) { ++m_running; }
  ~HitRoutineCount() {
    if (m_running > 0) --m_running;
    if (m_running == 0)
      Physics::IgnoreLayerCollision(PlayerActionLogic::kPlayerLayer, PlayerProjectile::kEnemyLayer, false);
  }
  HitRoutineCount(const HitRoutineCount&) = delete;
  HitRoutineCount& operator=(const HitRoutineCount&) = delete;

 private:
  int& m_running;
};

}  // namespace

void PlayerProjectile::Reflect(ClassBuilder<PlayerProjectile>& c) {
  c.Field("owner", &PlayerProjectile::owner);
  c.Field("cachedTransform", &PlayerProjectile::cachedTransform);
  c.Field("hitEffectPrefab", &PlayerProjectile::hitEffectPrefab);
  c.Field("effectSpawnPoint", &PlayerProjectile::effectSpawnPoint);
  c.Field("objectName", &PlayerProjectile::objectName);
  c.Field("secondaryVolumeName", &PlayerProjectile::secondaryVolumeName);
  c.Field("primaryVolumeName", &PlayerProjectile::primaryVolumeName);
  c.Coroutine(kHitRoutine, &PlayerProjectile::HitRoutine);
  c.StaticReset([] { runningHitRoutines = 0; });
}

void PlayerProjectile::Start() {
  cachedTransform = &transform();
  Physics::IgnoreCollision(GetComponent<Collider>(), owner->root().GetComponent<Collider>());
  transform().SetParent(nullptr);
  objectName = gameObject().name();
}

void PlayerProjectile::Update() {
  const PlayerController* player = PlayerController::instance.get();
  if (!player) return;
  const Vector3 at = owner->position();
  Transform& own = *cachedTransform;
  if (player->facingRight) {
    own.SetRotation(Quaternion::Euler(0.0f, 90.0f, 90.0f));
    own.SetPosition(Vector3(at.x - kSideOffset, at.y, 0.0f));
  } else {
    own.SetRotation(Quaternion::Euler(0.0f, -90.0f, 90.0f));
    own.SetPosition(Vector3(at.x + kSideOffset, at.y, 0.0f));
  }
  if (!PlayerActionLogic::instance->isAttacking) {
    own.SetLocalScale(kFlatScale);
  } else if (own.localScale().z < 1.0f) {
    // A grown volume stays grown until the attack ends, whatever the animation does meanwhile.
    own.SetLocalScale(IsInAttackState() ? kAttackScale : kFlatScale);
  }
}

bool PlayerProjectile::IsInAttackState() const {
  const int s = PlayerAnimation::instance->animator->GetInteger(PlayerAnimation::kStateParameter);
  const bool primary = objectName == primaryVolumeName;
  const bool secondary = objectName == secondaryVolumeName;
  return (primary && (s == 20 || s == 21)) || (secondary && s == 19) || (primary && s == 11);
}

// The engine may report a collider once on entering or on every step it stays; the hit window keeps
// either from hitting more than once a swing.
void PlayerProjectile::OnTriggerEnter(Collider& other) { OnContact(other); }
void PlayerProjectile::OnTriggerStay(Collider& other) { OnContact(other); }

void PlayerProjectile::OnContact(Collider& other) {
  GameObject& struck = other.gameObject();
  if (struck.CompareTag(kEnemyTag) && WindowOpen() && EnemyStage(struck)) return;
  if (Boss::instance) ArenaStage(other);
  if (WindowOpen()) RelayStage(struck);
}

bool PlayerProjectile::WindowOpen() {
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  return actions.isAttacking && !PlayerController::instance->isHurt && actions.hitWindowOpen;
}

void PlayerProjectile::CloseWindow() { PlayerActionLogic::instance->hitWindowOpen = false; }

void PlayerProjectile::ArenaStage(Collider& other) {
  GameObject& struck = other.gameObject();
  Boss& boss = *Boss::instance;
  switch (boss.kind) {
    case 2:
      if (struck.name() == kBubbleName && WindowOpen()) {
        struck.transform().parent()->GetComponent<FloatingBubble>()->Pop();
        CloseWindow();
      }
      return;
    case 3: {
      if (struck.name() != kThrowableName || !WindowOpen()) return;
      const float bossX = boss.cachedTransform->position().x;
      const PlayerController& player = *PlayerController::instance;
      const float playerX = player.cachedTransform->position().x;
      const bool facesBoss = player.facingRight ? bossX > playerX : playerX > bossX;
      if (!facesBoss) return;
      const Ref<GameObject>& throwable = At(boss.GetComponent<ArenaObjectSetup>()->kind3Objects, 1);
      Rigidbody& body = *throwable->GetComponent<Rigidbody>();
      body.SetVelocity(Vector3::zero());
      body.AddForce((boss.cachedTransform->position() + kThrowAim - throwable->transform().position()) *
                    kThrowForce);
      boss.deflectedShot = true;
      PlayBossClip(boss, kThrowReturnClip);
      CloseWindow();
      return;
    }
    case 1:
      if (!WindowOpen() || !struck.CompareTag(kHazardTag)) return;
      StartCoroutine(kHitRoutine, Ref<Object>(&other));
      if (boss.health >= kHazardRevealHealth) {
        boss.StartCoroutine(Boss::kMarkerRevealRoutine, false);
      } else {
        const Ref<GameObject>& burst = boss.GetComponent<ArenaObjectSetup>()->burstPrefab;
        if (burst)
          Object::Instantiate(burst, struck.transform().position() + kBurstLift, Quaternion::identity());
        struck.transform().SetPosition(kOutOfPlay);
        ++boss.phaseProgress;
        boss.CheckPhase();
        PlayBossClip(boss, kHazardStrikeClip);
      }
      CloseWindow();
      return;
    default:
      return;
  }
}

void PlayerProjectile::RelayStage(GameObject& struck) {
  Transform& at = struck.transform();
  if (struck.CompareTag(kAttackRelayTag)) {
    if (const Ref<GearLiftPuzzle>& puzzle = GearLiftPuzzle::instance) puzzle->OnAttackHit(at);
    if (SceneManager::GetActiveScene().buildIndex == kFogRiseScene)
      GameFlowManager::instance->GetComponent<FogRiseZone>()->OnObjectHit(struck);
    if (const Ref<TriggeredSequenceC>& sequence = TriggeredSequenceC::instance)
      sequence->OnProjectileHit(struck);
    if (const Ref<ParentSwapSequence>& swap = ParentSwapSequence::instance) swap->OnObjectHit(at);
    CloseWindow();
  }
  if (struck.name() == kHurtingName) {
    AudioManager::instance->PlaySfx(struck.GetComponent<ReactiveProp>()->clip);
    PlayerController& player = *PlayerController::instance;
    player.ApplyHit(1.0f, player.HitReactionState(Ref<Transform>(&at)));
    CloseWindow();
  }
}

Coroutine PlayerProjectile::HitRoutine(Ref<Object> struck) {
  const HitRoutineCount counted(runningHitRoutines);
  const Ref<Collider> own = GetComponent<Collider>();
  const Ref<Collider> other = struck.As<Collider>();
  Physics::IgnoreLayerCollision(PlayerActionLogic::kPlayerLayer, kEnemyLayer, true);
  if (own && other) Physics::IgnoreCollision(own, other, true);
  co_await WaitForSeconds{kStruckIgnoreSeconds};
  if (own && other) Physics::IgnoreCollision(own, other, false);
  co_await WaitForSeconds{kLayersApartSeconds};
}

}  // namespace vg
