#include <cmath>

#include "camera/FollowCamera.h"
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
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "world/GroundSurface.h"
#include "world/IceGround.h"

namespace vg {

void PlayerController::ProbeGround() {
  const float a = 0.75f * colliderHeight;
  const float b = 0.49f * colliderWidth;
  const Bounds bounds = capsule->bounds();
  const Vector3 corner = bounds.min();
  RaycastHit hit;
  if (GroundRay(corner + Vector3(b, a, 0.0f), a, hit)) {
    if (!NeverGround(hit) && bounds.max().x > hit.collider()->bounds().min().x + 0.1f) Land(hit);
    return;
  }
  if (!GroundRay(corner + Vector3(-b, a, 0.0f), a, hit)) {
    surfaceContact = false;
    groundTangent = Vector3::right();
    return;
  }
  if (!NeverGround(hit) && bounds.min().x < hit.collider()->bounds().max().x - 0.1f) Land(hit);
}

bool PlayerController::GroundRay(const Vector3& origin, float reach, RaycastHit& hit) const {
  constexpr float kRayLength = 4096.0f;
  return Physics::Raycast(origin, Vector3::down(), hit, kRayLength) && hit.distance <= reach + 0.1f;
}

bool PlayerController::NeverGround(const RaycastHit& hit) const {
  const Collider& ground = *hit.collider();
  return ground.CompareTag(kBounceTag) || ground.CompareTag(kNeverGroundTag);
}

void PlayerController::Land(const RaycastHit& hit) {
  const Vector3 n = hit.normal;
  groundTangent = Vector3(n.y, -n.x, 0.0f);
  // The slope of the tangent; a vertical one is 90 degrees, never flat ground.
  const float slope = std::atan2(std::abs(groundTangent.y), std::abs(groundTangent.x)) * Mathf::Rad2Deg;
  if (slope > maxSlopeAngle) return;
  const Collider& ground = *hit.collider();
  const Bounds groundBounds = ground.bounds();
  if (surfaceContact || capsule->bounds().min().y < groundBounds.max().y - 0.1f) return;

  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  const PlayerAnimation& animation = *PlayerAnimation::instance;
  AudioManager& audio = *AudioManager::instance;
  actions.airAttackAvailable = true;
  if (iceScene) SetMovementProfile(ground.GetComponent<IceGround>() ? kSlipperyProfile : kNormalProfile);
  const float levelTime = Time::timeSinceLevelLoad();
  if (levelTime < 1.0f) body->SetVelocity(Vector3::zero());
  if (const Ref<GroundSurface> surface = ground.GetComponent<GroundSurface>())
    audio.currentGroup = surface->clipGroup;
  if (std::abs(body->velocity().x) > 0.1f) audio.PlayRandomFromGroup(true, 0);
  PlayerEquipment::instance->ResetAirUse();
  if (!animation.isDead && !actions.walkIn && levelTime > 2.0f && !isFrozen && !isJumping &&
      !isDoubleJumping && !jumpedOffRightWall && !jumpedOffLeftWall) {
    actions.SetActionsEnabled(true);
  } else if (animation.isDead) {
    body->SetIsKinematic(true);
  }
  LandingResets();

  ReturnToPlane();
  isFalling = false;
  const Vector3 now = cachedTransform->position();
  cachedTransform->SetPosition(Vector3(now.x, groundBounds.max().y, now.z));
  if (!animation.isDead) {
    if (isInteracting) EndInteraction();
    if (isCrouched) {
      StartCoroutine("PlayerControllerRoutineF");
      StandUp();
    }
  }
  surfaceContact = true;
}

void PlayerController::ReturnToPlane() {
  const Vector3 position = cachedTransform->position();
  if (position.z < -0.01f || position.z > 0.01f) {
    StartCoroutine(PlayerControllerRoutineB(cachedTransform, position, Vector3(position.x, position.y, 0.0f),
                                            0.1f, true));
  }
}

void PlayerController::LandingResets() {
  AudioManager& audio = *AudioManager::instance;
  hitCeiling = false;
  groundTouched = true;
  canClimbUp = false;
  freeMoveActive = false;
  StopWallSlideLoop();
  isWallSliding = false;
  jumpedOffRightWall = jumpedOffLeftWall = false;
  isJumping = isDoubleJumping = false;
  canDoubleJump = true;
  isHanging = false;
  hangSettled = false;
  canWallSlide = true;
  springLaunched = false;
  audio.SetLoop(false, {});
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  constexpr int kHighJumpItem = 2;
  jumpVelocity = equipment.InUse(kHighJumpItem) ? 18.0f : 9.0f;
  climbVelocity = 0.0f;
  if (!isHurt && !PlayerAnimation::instance->isDead) PlayerAnimation::instance->PlayLand();
}

void PlayerController::CheckFallStart() {
  const Vector3 origin = cachedTransform->position();
  for (const float dx : {0.0f, 0.5f, -0.5f}) {
    if (LineToGround(origin + Vector3(dx, 0.1f, 0.0f), 1.0f)) return;
  }
  if (!isWallSliding) StopWallSlideLoop();
  PlayerAnimation::instance->PlayFall();
}

void PlayerController::StopWallSlideLoop() const {
  AudioManager::instance->SetLoop(false, FirstClip(m_sounds->wallSlideLoopClip));
}

bool PlayerController::LineToGround(const Vector3& from, float down) const {
  return Physics::Linecast(from, from + Vector3(0.0f, -down, 0.0f), groundMask);
}

bool PlayerController::IsGroundBelow() const {
  return LineToGround(cachedTransform->position() + Vector3(0.0f, 0.1f, 0.0f), 0.5f);
}

bool PlayerController::IsGroundBelowFar() const {
  return LineToGround(cachedTransform->position() + Vector3(0.0f, 0.1f, 0.0f), 1.0f);
}

void PlayerController::CheckCameraHeadroom() {
  const Ref<FollowCamera>& camera = FollowCamera::instance;
  if (!camera) return;
  const Vector3 origin = cachedTransform->position();
  camera->lockHeight = Physics::Linecast(origin, origin + Vector3(0.0f, 3.0f, 0.0f), groundMask);
}

Coroutine PlayerController::PlayerControllerRoutineB(Ref<Transform> target, Vector3 from, Vector3 to,
                                                     float duration, bool worldSpace) {
  const auto place = [&](const Vector3& at) {
    if (worldSpace) {
      target->SetPosition(at);
    } else {
      target->SetLocalPosition(at);
    }
  };
  for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::deltaTime()) {
    place(Vector3::Lerp(from, to, elapsed / duration));
    co_await NextFrame{};
  }
  place(to);
  if (isOnRope) cachedTransform->SetParent({});
  if (isHanging) hangSettled = true;
}

Coroutine PlayerController::PlayerControllerRoutineF() {
  canCrouch = false;
  co_await WaitForSeconds{0.1f};
  canCrouch = true;
}

}  // namespace vg
