#include "camera/FollowCamera.h"
#include "levels/InteractionPromptController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameInputActions.h"
#include "services/GameTags.h"

namespace vg {

namespace {

constexpr int kLadderMode = 0;
constexpr int kFreeMoveMode = 1;
constexpr int kLadderClipGroup = 5;
constexpr int kFreeMoveClipGroup = 1;
// How far the model steps into the background plane, and the window in which it counts as there.
constexpr float kBackgroundDepth = 0.8f;
constexpr float kDepthTolerance = 0.01f;
constexpr float kStepInSeconds = 0.25f;
constexpr float kStepUp = 0.25f;

}  // namespace

void PlayerController::FreezeCamera(bool frozen) {
  if (const Ref<FollowCamera>& camera = FollowCamera::instance) camera->frozen = frozen;
}

void PlayerController::TraceModes() {
  const unsigned now = (isWallSliding ? PlayerTrace::kWallSlide : 0u) | (isHanging ? PlayerTrace::kLedgeHang : 0u) |
                       (isOnLadder ? PlayerTrace::kLadder : 0u) | (isOnRope ? PlayerTrace::kRope : 0u) |
                       (freeMoveActive ? PlayerTrace::kFreeMove : 0u) | (isPushing ? PlayerTrace::kPushing : 0u);
  PlayerTrace::ModeChanges(m_tracedModes, now);
  m_tracedModes = now;
}

void PlayerController::UpdateLadder() {
  const GameInputActions* input = Input();
  if (!isOnLadder && ladderAvailable && input && input->interact.WasPressed() && ladderTransform) {
    EnterLadder();
  } else if (isOnLadder && groundTouched) {
    FreezeCamera(false);
    PlayerAnimation::instance->ReturnToIdle();
    ladderAvailable = true;
    isOnLadder = false;
    return;
  }
  RaycastHit hit;
  if (!Physics::Raycast(ProbeOrigin(), Vector3::forward(), hit, Physics::Infinity, groundMask)) return;
  if (hit.collider()->CompareTag(kLadderStopTag)) {
    canClimbUp = false;
  } else if (isOnLadder) {
    canClimbUp = true;
  }
}

void PlayerController::EnterLadder() {
  AudioManager& audio = *AudioManager::instance;
  PlayerEquipment::instance->ResetAirUse();
  canClimbUp = true;
  body->SetVelocity(Vector3::zero());
  groundTouched = false;
  StartCoroutine(kClimbRoutine, Value(kLadderMode));
  FreezeCamera(true);
  // A ladder zone without its prompt simply shows none.
  if (const Ref<InteractionPromptController> prompt =
          ladderTransform->gameObject().GetComponentInChildren<InteractionPromptController>(true)) {
    // The prompt stays at the ladder instead of following the player up.
    if (prompt->anchor) prompt->anchor->SetParent(ladderTransform);
    prompt->ShowPrompt(false);
  }
  if (isJumping || isDoubleJumping) {
    capsule->SetCenter(Vector3(0.0f, 0.75f, 0.0f));
    isJumping = isDoubleJumping = false;
  }
  hitCeiling = false;
  audio.PlaySfx(FirstClip(m_sounds->grabClip));
  if (isWallSliding) StopWallSlideLoop();
  audio.currentGroup = kLadderClipGroup;
  isFalling = false;
  PlayerActionLogic::instance->airAttackAvailable = true;
  isOnLadder = true;
  ladderAvailable = false;
}

void PlayerController::ApplyClimbVelocity() {
  const GameInputActions* input = Input();
  const float c = (input ? input->moveY.Value() : 0.0f) * climbSpeed;
  climbVelocity = c;
  const Vector3 v = body->velocity();
  if (c > 0.0f) {
    body->SetVelocity(canClimbUp || isOnRope ? Vector3(v.x, c, v.z) : Vector3::zero());
  } else if (c < 0.0f) {
    body->SetVelocity(Vector3(v.x, c, v.z));
  } else {
    body->SetVelocity(Vector3::zero());
  }
}

void PlayerController::LeaveRope() {
  FreezeCamera(false);
  if (cachedTransform->parent()) cachedTransform->SetParent({});
  isOnRope = false;
}

void PlayerController::UpdateFreeMoveToggle() {
  const GameInputActions* input = Input();
  if (!input || !input->interact.WasPressed()) return;
  AudioManager& audio = *AudioManager::instance;
  if (freeMoveActive) {
    audio.PlaySfx(FirstClip(m_sounds->releaseClip));
    // The zone sets the prompt; one left without it just has nothing to hide.
    if (freeMovePrompt) freeMovePrompt->ShowPrompt(false);
    freeMoveActive = false;
    return;
  }
  if (!surfaceContact) return;
  body->SetVelocity(Vector3::zero());
  groundTouched = false;
  if (freeMovePrompt) freeMovePrompt->ShowPrompt(false);
  freeMoveActive = true;
  StartCoroutine(kClimbRoutine, Value(kFreeMoveMode));
  audio.PlaySfx(FirstClip(m_sounds->grabClip));
  audio.currentGroup = kFreeMoveClipGroup;
}

void PlayerController::ClearZoneFlags() { zoneFlags.fill(false); }

void PlayerController::MoveFree() {
  body->SetIsKinematic(true);
  const float dt = Time::deltaTime();
  body->MovePosition(body->position() +
                     Vector3(freeMoveSpeedX * freeMoveInputX * dt, freeMoveSpeedY * freeMoveInputY * dt, 0.0f));
}

void PlayerController::ReadFreeMoveX() {
  const float h = Input() ? Input()->moveX.Value() : 0.0f;
  freeMoveInputX = (h > 0.01f && zoneFlags[3]) || (h < -0.01f && zoneFlags[2]) ? 0.0f : h;
}

void PlayerController::ReadFreeMoveY() {
  if (!freeMoveActive) {
    freeMoveInputY = 0.0f;
    return;
  }
  // Up and down only once the model stands in the background plane.
  const float modelZ = PlayerAnimation::instance->animator->transform().position().z;
  if (modelZ <= kBackgroundDepth - kDepthTolerance || modelZ >= kBackgroundDepth + kDepthTolerance) return;
  const float v = Input() ? Input()->moveY.Value() : 0.0f;
  freeMoveInputY = (v > 0.0f && zoneFlags[0]) || (v < 0.0f && zoneFlags[1]) ? 0.0f : v;
}

Coroutine PlayerController::PlayerControllerRoutineC(int mode) {
  if (cachedTransform->childCount() > 0)
    cachedTransform->GetChild(0)->SetLocalPosition(Vector3(0.0f, 0.0f, kBackgroundDepth));
  const Vector3 position = cachedTransform->position();
  const float up = surfaceContact ? kStepUp : 0.0f;
  Vector3 target = position;
  if (mode == kLadderMode) {
    const float x = ladderTransform ? ladderTransform->position().x : position.x;
    target = Vector3(x, position.y + up, 0.0f);
  } else if (surfaceContact) {
    target = Vector3(position.x, position.y + up, 0.0f);
  }
  // The factor is the elapsed time itself: the player gets most of the way only in the last frames.
  for (float elapsed = 0.0f; elapsed < kStepInSeconds; elapsed += Time::deltaTime()) {
    cachedTransform->SetPosition(Vector3::Lerp(cachedTransform->position(), target, elapsed));
    co_await NextFrame{};
  }
  cachedTransform->SetPosition(target);
}

}  // namespace vg
