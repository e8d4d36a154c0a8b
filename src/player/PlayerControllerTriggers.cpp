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
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"
#include "world/CameraTransitionZone.h"
#include "world/PlatformSwitch.h"
#include "world/SurfaceBoundary.h"

namespace vg {

namespace {

// The player may spawn inside a camera zone or a hazard: neither counts this early in a level.
constexpr float kCameraZoneGrace = 1.0f;
constexpr float kHazardGrace = 2.0f;
constexpr float kMoveSeconds = 0.1f;  // the short move onto a rope or into the boss's catch
constexpr float kCatchHeight = 8.0f;
constexpr float kCatchSplitX = 150.0f;  // the catch shows the first trap left of it, else the second
constexpr int kCatchClip = 3;
constexpr float kTurnAroundX = 357.5f;  // the weather's sliding object turns back beyond it
// Leaving a camera-transition zone puts the camera back to its usual distance and offset.
constexpr float kUsualDistance = 7.0f;
constexpr float kUsualBaseOffset = 2.0f;
constexpr int kRopeSoundGroup = 1;
constexpr int kDeathState = 0;  // the death causes of the zones choose their own look
constexpr int kSpikesCause = 3;

Ref<Transform> TransformOf(Collider& t) { return Ref<Transform>(&t.transform()); }

bool Named(const Collider& t, std::string_view name) { return t.gameObject().name() == name; }

FollowCamera& Camera() { return *FollowCamera::instance; }

bool EnemyStrikes(const EnemyAI& enemy) {
  return (enemy.attackPending && enemy.state == EnemyAI::kStateAttack) || enemy.kind == 17 ||
         (enemy.kind == 5 && enemy.state == EnemyAI::kStateAttackAlt);
}

bool BossAttacks(const Boss& boss) {
  return (boss.kind == 0 && boss.mode == Boss::kModeAttack) ||
         (boss.kind == 3 && boss.mode == Boss::kModeCloseAttack);
}

// Whether the hazards hurt now: not while already hurt, held by the boss or unhittable.
bool HazardsHurt(const PlayerController& player) {
  return PlayerStatus::instance->canTakeDamage && !player.isHurt && !PlayerActionLogic::instance->bossHold;
}

bool IsSpikes(const Collider& t) {
  const Ref<HazardZone> zone = t.GetComponent<HazardZone>();
  return zone && zone->kind == HazardZone::kDeadlySpikes;
}

void Die(int cause) { PlayerStatus::instance->Die(cause, kDeathState); }

// A box's top: standing on it holds the box still, anything else lets it move. A box without a body
// or a collider under its top has nothing to hold.
void TouchBoxTop(const PlayerController& player, Collider& t) {
  const Ref<Transform> box = t.transform().parent();
  if (!box) return;
  const Ref<Rigidbody> boxBody = box->GetComponent<Rigidbody>();
  const Ref<Collider> boxCollider = box->GetComponent<Collider>();
  if (!boxBody || !boxCollider) return;
  const bool onTop =
      !player.surfaceContact && player.capsule->bounds().min().y >= boxCollider->bounds().max().y;
  boxBody->SetIsKinematic(onTop);
}

void GrabRope(PlayerController& player, Collider& t) {
  player.isOnRope = true;
  player.isJumping = false;
  player.isDoubleJumping = false;
  player.isFalling = false;
  PlayerActionLogic::instance->airAttackAvailable = true;
  PlayerEquipment::instance->ResetAirUse();
  player.body->SetVelocity(Vector3::zero());
  player.cachedTransform->SetParent(TransformOf(t));
  const Vector3 from = player.cachedTransform->position();
  const Bounds rope = t.bounds();
  // A rope that ends above the player's feet lifts it by one.
  const float y = rope.min().y > from.y ? from.y + 1.0f : from.y;
  player.StartCoroutine(player.PlayerControllerRoutineB(player.cachedTransform, from,
                                                        Vector3(rope.center.x, y, 0.0f), kMoveSeconds, true));
  PlayerAnimation::instance->PlayRopeGrab();
  Camera().frozen = true;
  AudioManager& audio = *AudioManager::instance;
  audio.currentGroup = kRopeSoundGroup;
  audio.PlayRandomFromGroup(true, 0);
}

void TouchEnemy(PlayerController& player, Collider& t) {
  if (t.GetComponent<BossAttackVolume>()) {
    if (Boss::instance && BossAttacks(*Boss::instance)) player.ContactHit(t.transform());
    return;
  }
  const Ref<EnemyAI> enemy = t.GetComponent<EnemyAI>();
  if (!enemy || !EnemyStrikes(*enemy)) return;
  player.ContactHit(t.transform());
  if (enemy->kind != 5) return;
  // The kind-5 enemy leaps back from the player it struck, where it has room to.
  if (const Ref<PlayerAwareActor> actor = t.GetComponent<PlayerAwareActor>(); actor && actor->CheckPlayer())
    actor->Stun();
}

// Called only while the hazards hurt (see HazardsHurt), so the hit needs no damage test of its own.
void TouchHazard(PlayerController& player, Collider& t) {
  if (const Ref<HazardZone> zone = t.GetComponent<HazardZone>()) {
    // Spikes hurt in the stay; entering them kills only at the last point.
    if (zone->kind == HazardZone::kDeadlySpikes && PlayerStatus::instance->health <= 1.0f &&
        !PlayerAnimation::instance->isDead)
      Die(kSpikesCause);
    return;
  }
  float damage = 1.0f;
  if (const Ref<HazardOwnerLink> link = t.GetComponent<HazardOwnerLink>(); link && link->owner) {
    if (const Ref<EnemyAI> owner = link->owner->GetComponent<EnemyAI>()) {
      damage = owner->contactDamage;
      if (player.isInteracting && !owner->piercesInteraction) return;
    }
  }
  player.ApplyHit(damage, player.HitReactionState(TransformOf(t)));
}

void CatchByBoss(PlayerController& player, Collider& t) {
  player.movementBlocked = true;
  const Ref<Boss>& boss = Boss::instance;
  const Vector3 from = player.cachedTransform->position();
  if (!boss || from.y < kCatchHeight) return;
  const float x = t.transform().position().x;
  if (const Ref<ArenaObjectSetup> props = boss->GetComponent<ArenaObjectSetup>())
    At(props->hiddenObjectsB, x < kCatchSplitX ? 0 : 1)->SetActive(true);
  if (const Ref<SoundSet> sounds = boss->GetComponent<SoundSet>())
    AudioManager::instance->PlaySfx(ClipAt(sounds->clipList, kCatchClip));
  player.StartCoroutine(player.PlayerControllerRoutineB(player.cachedTransform, from,
                                                        Vector3(x, kCatchHeight, 0.0f), kMoveSeconds, true));
  player.body->SetVelocity(Vector3::zero());
}

// In the kind-2 fight the low-jump zone stops the boss and lets its platform switches go.
void ReleaseLowJumpSwitches() {
  const Ref<Boss>& boss = Boss::instance;
  if (!boss || boss->kind != 2) return;
  const Ref<ArenaObjectSetup> props = boss->GetComponent<ArenaObjectSetup>();
  if (!props) return;
  for (const Ref<GameObject>& object : props->kind2Objects) {
    boss->StopAllCoroutines();
    if (const Ref<PlatformSwitch> platform = object->GetComponent<PlatformSwitch>()) {
      platform->switchEnabled = false;
      platform->released = true;
    }
  }
}

void CrossSurfaceBoundary(PlayerController& player, Collider& t) {
  const Ref<SurfaceBoundary> boundary = t.GetComponent<SurfaceBoundary>();
  if (!boundary) return;
  const bool wentRight = player.cachedTransform->position().x > t.transform().position().x;
  const int group = wentRight ? boundary->rightGroup : boundary->leftGroup;
  AudioManager::instance->currentGroup = group;
  if (SceneManager::GetActiveScene().buildIndex != GameScenes::kIceStage) return;
  if (group == SurfaceBoundary::kNormalGroup) player.SetMovementProfile(PlayerController::kNormalProfile);
  if (group == SurfaceBoundary::kSlipperyGroup) player.SetMovementProfile(PlayerController::kSlipperyProfile);
}

}  // namespace

// Like the frame update, the reactions need the whole player and the managers it uses.
void PlayerController::OnTriggerEnter(Collider& t) {
  if (!Assembled()) return;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (t.CompareTag(kHealthPickupTag) && !animation.isDead) {
    if (const Ref<HazardSequence> pickup = t.GetComponent<HazardSequence>()) pickup->Restart();
    PlayerStatus::instance->Heal();
  }
  if (t.CompareTag(kBoxTopTag)) TouchBoxTop(*this, t);
  if (t.CompareTag(kRopeTag) && !isHurt && !animation.isDead) {
    if (isOnRope) return;
    GrabRope(*this, t);
  }
  if (t.CompareTag(kMaterialSwapTag)) capsule->SetMaterial(At(physicMaterials, 1));
  const bool cameraZonesCount = Time::timeSinceLevelLoad() > kCameraZoneGrace;
  if (Named(t, kCameraHoldZoneName) && cameraZonesCount) {
    Camera().frozen = true;
    inCameraHoldZone = true;
  }
  if (Named(t, kArenaCameraZoneName) && cameraZonesCount) {
    Camera().spareLock = true;
    Camera().lockHeight = true;
  }
  if (Named(t, kCameraTransitionZoneName)) {
    if (const Ref<CameraTransitionZone> zone = t.GetComponent<CameraTransitionZone>())
      Camera().StartTransition(zone->distance, zone->baseOffset);
  }
  if (t.CompareTag(kEnemyTag)) TouchEnemy(*this, t);
  if (t.CompareTag(kHazardTag) && HazardsHurt(*this) && Time::timeSinceLevelLoad() > kHazardGrace)
    TouchHazard(*this, t);
  if (actions.walkIn && Named(t, kBossIntroTriggerName)) {
    if (const Ref<Boss>& boss = Boss::instance) {
      GameFlowManager::instance->ShowBossIntroSubtitle();
      animation.ReturnToIdle();
      if (boss->kind == 5) t.SetEnabled(false);
    } else {
      actions.SetActionsEnabled(true);
      if (FollowCamera::instance) Camera().SetEnabled(true);
    }
    actions.walkIn = false;
  }
  if (Named(t, kBossArenaTriggerName)) {
    GameFlowManager::instance->SetupBossArena();
    t.gameObject().SetActive(false);
  }
  if (t.CompareTag(kBossCatchTag) && bossCatchArmed) CatchByBoss(*this, t);
  if (Named(t, kLowJumpZoneName)) {
    inLowJumpZone = true;
    ReleaseLowJumpSwitches();
  }
  if (t.CompareTag(kDeathZoneTag) && !animation.isDead) {
    if (const Ref<HazardZone> zone = t.GetComponent<HazardZone>()) {
      Die(zone->kind);
      t.SetEnabled(false);
    }
  }
  if (Named(t, kBossRoutineTriggerName)) {
    if (const Ref<Boss>& boss = Boss::instance) {
      boss->StopAllCoroutines();
      boss->StartCoroutine(Boss::kArenaTriggerRoutine);
    }
  }
  if (Named(t, kWeatherRoutineTriggerName)) {
    WeatherController::instance->StartCoroutine(WeatherController::kLightsOffSequence);
    t.SetEnabled(false);
  }
  if (Named(t, kWeatherDirectionTriggerName)) {
    WeatherController& weather = *WeatherController::instance;
    if (weather.slidingObject->position().x > kTurnAroundX) {
      weather.slideDirection = Vector3::left();
      weather.sliding = true;
    }
  }
  if (Named(t, kSaveFlagTriggerName)) {
    SaveManager::current.weatherTriggered = true;
    t.SetEnabled(false);
  }
}

void PlayerController::OnTriggerStay(Collider& t) {
  if (!Assembled() || !t.CompareTag(kHazardTag) || !IsSpikes(t) || !HazardsHurt(*this)) return;
  if (PlayerStatus::instance->health > 1.0f) {
    ApplyHit(1.0f, HitReactionState(TransformOf(t)));
  } else if (!PlayerAnimation::instance->isDead) {
    Die(kSpikesCause);
  }
}

void PlayerController::OnTriggerExit(Collider& t) {
  if (!Assembled()) return;
  if (t.CompareTag(kRopeTag)) LeaveRope();
  if (Named(t, kCameraHoldZoneName)) {
    Camera().frozen = false;
    inCameraHoldZone = false;
  }
  if (Named(t, kArenaCameraZoneName)) {
    Camera().spareLock = false;
    Camera().lockHeight = false;
  }
  if (Named(t, kCameraTransitionZoneName)) {
    Camera().StopAllCoroutines();
    Camera().StartTransition(kUsualDistance, kUsualBaseOffset);
  }
  if (t.CompareTag(kMaterialSwapTag)) capsule->SetMaterial(At(physicMaterials, 0));
  if (Named(t, kLowJumpZoneName)) inLowJumpZone = false;
  if (Named(t, kSurfaceBoundaryName)) CrossSurfaceBoundary(*this, t);
}

}  // namespace vg
