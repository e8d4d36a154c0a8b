// The player's collision reactions: platforms, pushables, hazards, the charging boss, ceilings, springs,
// the head bounce, the item-4 strike and the slide off an edge.
#include "bosses/Boss.h"
#include "bosses/BossHazardMarker.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "levels/FogRiseZone.h"
#include "levels/WeatherController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "world/BounceSpring.h"
#include "world/LiftPlatform.h"
#include "world/MovingPlatform.h"
#include "world/PlatformSwitch.h"
#include "world/PushableHold.h"
#include "world/PushableNoFreeze.h"

namespace vg {

namespace {

// The stage whose platforms carry the player only while its fog plane travels.
constexpr int kFogRiseStage = 20;
constexpr int kGroundLayer = 12;
constexpr int kCrushCause = 3;
// The enemy kind whose head the player bounces off in every fight, and the one the item-4 strike spares.
constexpr int kBounceableKind = 21;
constexpr int kUnstrikableKind = 7;
constexpr float kHeadBounceForce = 500.0f;
constexpr float kEdgeSlideForce = 200.0f;
// How far below the top of what it touches the player's feet may be and still count as on top of it.
constexpr float kOnTopTolerance = 0.1f;

Vector3 FirstNormal(const Collision& collision) {
  return collision.contactCount() > 0 ? collision.GetContact(0).normal : Vector3::zero();
}

bool PlatformsCarry() {
  if (SceneManager::GetActiveScene().buildIndex != kFogRiseStage) return true;
  const Ref<FogRiseZone>& fog = FogRiseZone::instance;
  return fog && fog->moving;
}

void TouchPlatform(PlayerController& player, Collider& platform, const Vector3& normal) {
  GameObject& object = platform.gameObject();
  const Ref<LiftPlatform> lift = object.GetComponent<LiftPlatform>();
  if (normal.y > 0.0f) {
    if (player.isHanging) player.LetGoLedge();
    player.cachedTransform->SetParent(&platform.transform());
    PlayerTrace::Boarded(object.name());
    if (const Ref<MovingPlatform> mover = object.GetComponent<MovingPlatform>()) mover->started = true;
    if (lift) lift->active = true;
    if (const Ref<PlatformSwitch> button = object.GetComponent<PlatformSwitch>(); button && button->armed) {
      button->active = true;
    }
    // A stage without the weather episode only carries the player on its slide.
    if (const Ref<WeatherController>& weather = WeatherController::instance;
        object.name() == kWeatherSlideName && weather && !weather->sliding) {
      weather->StartSlide();
    }
  } else if (platform.bounds().min().y > player.capsule->bounds().max().y && player.surfaceContact &&
             !PlayerAnimation::instance->isDead) {
    // Pressed down onto the ground from above.
    PlayerStatus::instance->Die(kCrushCause, 0);
  }
  if (lift) {
    const Vector3 at = player.cachedTransform->position();
    player.cachedTransform->SetPosition(Vector3(platform.transform().position().x, at.y, 0.0f));
    PlayerActionLogic::instance->platformHold = true;
  }
}

void Bounce(PlayerController& player, GameObject& pad) {
  // A pad without its spring has no force to give: the bounce is skipped whole.
  const Ref<BounceSpring> spring = pad.GetComponent<BounceSpring>();
  if (!spring) return;
  if (const Ref<Animator> animator = pad.GetComponent<Animator>();
      animator && animator->runtimeAnimatorController()) {
    animator->Play(BounceSpring::kBounceState, 0, 0.0f);
  }
  PlayerEquipment::instance->ResetAirUse();
  PlayerController& p = player;
  p.jumpedOffLeftWall = p.hitCeiling = p.isJumping = p.isDoubleJumping = p.canClimbUp = p.freeMoveActive =
      false;
  p.hangSettled = p.isFalling = p.jumpAnimFlag = p.isWallSliding = p.jumpedOffRightWall = p.canDoubleJump =
      false;
  p.isHanging = p.jumpActive = false;
  p.canWallSlide = p.springLaunched = true;
  if (player.isHurt) player.StartCoroutine(PlayerController::kHurtEndRoutine);
  PlayerTrace::Bounced(spring->launchForce);
  player.Jump(spring->launchForce, false);
}

// True when the physics step ends here.
bool TouchEnemy(PlayerController& player, const Collider& k) {
  const Ref<Boss>& boss = Boss::instance;
  const Ref<EnemyAI> enemy = k.gameObject().GetComponent<EnemyAI>();
  if (!player.isOnRope && !player.isOnLadder && !player.freeMoveActive && !player.isHanging) {
    const bool bounceable = !boss || (enemy && enemy->kind == kBounceableKind) || boss->kind == 0 ||
                            boss->kind == 3 || boss->kind == 4 || boss->kind == 5;
    if (bounceable && player.capsule->bounds().min().y > k.bounds().max().y - kOnTopTolerance) {
      if (boss && boss->kind == 0) {
        player.PushAwayFromBoss();
        return true;
      }
      player.body->AddForce((player.facingRight ? Vector3::right() : Vector3::left()) * kHeadBounceForce,
                            ForceMode::Force);
    }
  }
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (PlayerEquipment::instance->InUse(4) && actions.hitWindowOpen) {
    const Ref<EnemyHitReaction> hitPoints = k.gameObject().GetComponent<EnemyHitReaction>();
    if (hitPoints && enemy && enemy->kind != kUnstrikableKind) hitPoints->TakeDamage(2);
    actions.hitWindowOpen = false;
  }
  return false;
}

}  // namespace

void PlayerController::OnCollisionEnter(const Collision& collision) {
  if (!Assembled()) return;
  GameObject& other = *collision.gameObject();
  const Vector3 normal = FirstNormal(collision);
  if (other.CompareTag(kPlatformTag) && PlatformsCarry()) TouchPlatform(*this, *collision.collider(), normal);
  if (PlayerAnimation::instance->isDead) return;

  if (other.CompareTag(kPushableTag) && !other.GetComponent<PushableNoFreeze>()) {
    if (const Ref<Rigidbody> box = other.GetComponent<Rigidbody>()) {
      // Standing on a resting box freezes it; touching its side frees it for pushing.
      if (normal == Vector3::up()) {
        if (box->velocity().y == 0.0f) box->SetIsKinematic(true);
      } else {
        const Ref<PushableHold> hold = other.GetComponent<PushableHold>();
        if (!hold || !hold->hold) box->SetIsKinematic(false);
      }
    }
  }
  const Ref<Boss>& boss = Boss::instance;
  if (other.CompareTag(kHazardTag) && (!boss || !other.GetComponent<BossHazardMarker>())) {
    ContactHit(other.transform());
  }
  constexpr int kChargingBoss = 4;
  if (other.CompareTag(kEnemyTag) && boss && boss->kind == kChargingBoss && boss->mode == Boss::kModeDash) {
    ContactHit(other.transform());
  }
  if ((isJumping || isDoubleJumping) && normal == Vector3::down()) hitCeiling = true;
  if (other.CompareTag(kBounceTag) && normal.y > 0.0f) Bounce(*this, other);
}

void PlayerController::OnCollisionStay(const Collision& collision) {
  if (!Assembled()) return;
  const Collider& k = *collision.collider();
  if (k.CompareTag(kEnemyTag) && TouchEnemy(*this, k)) return;
  const PlayerAnimation& animation = *PlayerAnimation::instance;
  if (!GameFlowManager::instance->controlEnabled && !animation.isDead) return;
  if (isHanging || PlayerActionLogic::instance->bossHold || isFrozen || freeMoveActive || isOnLadder ||
      isOnRope || isWallSliding || surfaceContact || cachedTransform->parent()) {
    return;
  }
  const bool ground = k.gameObject().layer() == kGroundLayer;
  const float tilt = k.transform().eulerAngles().z;
  const bool level = tilt > -0.01f && tilt < 0.01f;
  if ((ground && !animation.isDead && level) || (!ground && animation.isDead)) SlideOffEdge(k);
}

void PlayerController::SlideOffEdge(const Collider& k) {
  const Bounds own = capsule->bounds();
  const Bounds under = k.bounds();
  if (own.min().y < under.max().y - kOnTopTolerance) return;
  if (own.max().x > under.min().x) {
    body->AddForce(Vector3::left() * kEdgeSlideForce, ForceMode::Force);
  } else if (under.max().x > own.min().x) {
    body->AddForce(Vector3::right() * kEdgeSlideForce, ForceMode::Force);
  }
}

void PlayerController::OnCollisionExit(const Collision& collision) {
  if (!Assembled()) return;
  GameObject& other = *collision.gameObject();
  if (!other.CompareTag(kPlatformTag) || !cachedTransform->parent()) return;
  cachedTransform->SetParent(nullptr);
  PlayerTrace::LeftPlatform(other.name());
  AudioManager& audio = *AudioManager::instance;
  if (const Ref<MovingPlatform> mover = other.GetComponent<MovingPlatform>())
    audio.SetLoop(false, mover->loopClip);
  if (const Ref<LiftPlatform> lift = other.GetComponent<LiftPlatform>()) {
    audio.SetLoop(false, lift->loopClip);
    PlayerActionLogic::instance->platformHold = false;
  }
  if (const Ref<PlatformSwitch> button = other.GetComponent<PlatformSwitch>()) button->active = false;
}

}  // namespace vg
