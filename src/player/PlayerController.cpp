#include "player/PlayerController.h"

#include <cmath>

#include "levels/InteractionPromptController.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

void PlayerController::Reflect(ClassBuilder<PlayerController>& c) {
  using P = PlayerController;
  c.Field("cachedTransform", &P::cachedTransform);
  c.Field("capsule", &P::capsule);
  c.Field("body", &P::body);
  c.Field("climbVisual", &P::climbVisual);
  c.Field("moveAcceleration", &P::moveAcceleration);
  c.Field("pushAcceleration", &P::pushAcceleration);
  c.Field("maxRunSpeed", &P::maxRunSpeed);
  c.Field("groundBrake", &P::groundBrake);
  c.Field("stopSpeed", &P::stopSpeed);
  c.Field("velocityDamping", &P::velocityDamping);
  c.Field("maxSlopeAngle", &P::maxSlopeAngle);
  c.Field("inCameraHoldZone", &P::inCameraHoldZone);
  c.Field("movementBlocked", &P::movementBlocked);
  c.Field("bossCatchArmed", &P::bossCatchArmed);
  c.Field("isOnLadder", &P::isOnLadder);
  c.Field("isOnRope", &P::isOnRope);
  c.Field("isHanging", &P::isHanging);
  c.Field("ledgeOnRight", &P::ledgeOnRight);
  c.Field("ledgeCollider", &P::ledgeCollider);
  c.Field("hangSettled", &P::hangSettled);
  c.Field("isFalling", &P::isFalling);
  c.Field("groundTouched", &P::groundTouched);
  c.Field("canClimbUp", &P::canClimbUp);
  c.Field("ladderAvailable", &P::ladderAvailable);
  c.Field("ladderTransform", &P::ladderTransform);
  c.Field("climbSpeed", &P::climbSpeed);
  c.Field("climbVelocity", &P::climbVelocity);
  c.Field("pushActive", &P::pushActive);
  c.Field("pushDirection", &P::pushDirection);
  c.Field("pushForce", &P::pushForce);
  c.Field("jumpVelocity", &P::jumpVelocity);
  c.Field("canDoubleJump", &P::canDoubleJump);
  c.Field("wallChecksEnabled", &P::wallChecksEnabled);
  c.Field("canWallSlide", &P::canWallSlide);
  c.Field("wallJumpSpeed", &P::wallJumpSpeed);
  c.Field("jumpedOffRightWall", &P::jumpedOffRightWall);
  c.Field("jumpedOffLeftWall", &P::jumpedOffLeftWall);
  c.Field("hitCeiling", &P::hitCeiling);
  c.Field("isJumping", &P::isJumping);
  c.Field("isDoubleJumping", &P::isDoubleJumping);
  c.Field("inLowJumpZone", &P::inLowJumpZone);
  c.Field("springLaunched", &P::springLaunched);
  c.Field("surfaceContact", &P::surfaceContact);
  c.Field("isCrouched", &P::isCrouched);
  c.Field("standUpPending", &P::standUpPending);
  c.Field("groundTangent", &P::groundTangent);
  c.Field("groundMask", &P::groundMask);
  c.Field("jumpActive", &P::jumpActive);
  c.Field("jumpRequested", &P::jumpRequested);
  c.Field("jumpAnimFlag", &P::jumpAnimFlag);
  c.Field("isWallSliding", &P::isWallSliding);
  c.Field("wallOnRight", &P::wallOnRight);
  c.Field("inputIdle", &P::inputIdle);
  c.Field("facingRight", &P::facingRight);
  c.Field("colliderHeight", &P::colliderHeight);
  c.Field("colliderWidth", &P::colliderWidth);
  c.Field("isHurt", &P::isHurt);
  c.Field("isFrozen", &P::isFrozen);
  c.Field("isPushing", &P::isPushing);
  c.Field("externalForceActive", &P::externalForceActive);
  c.Field("externalForceDirection", &P::externalForceDirection);
  c.Field("externalForce", &P::externalForce);
  c.Field("physicMaterials", &P::physicMaterials);
  c.Field("iceScene", &P::iceScene);
  c.Field("freeMoveActive", &P::freeMoveActive);
  c.Field("freeMoveAvailable", &P::freeMoveAvailable);
  c.Field("freeMoveSpeedX", &P::freeMoveSpeedX);
  c.Field("freeMoveSpeedY", &P::freeMoveSpeedY);
  for (std::size_t i = 0; i < std::tuple_size_v<decltype(P::zoneFlags)>; ++i) {
    c.Field("zoneFlags" + std::to_string(i), &P::zoneFlags, i);
  }
  c.Field("freeMoveInputX", &P::freeMoveInputX);
  c.Field("freeMoveInputY", &P::freeMoveInputY);
  c.Field("hurtTimer", &P::hurtTimer);
  c.Field("isInteracting", &P::isInteracting);
  c.Field("canInteract", &P::canInteract);
  c.Field("canCrouch", &P::canCrouch);
  c.Field("noPushableRight", &P::noPushableRight);
  c.Field("noPushableLeft", &P::noPushableLeft);
  c.Field("freeMovePrompt", &P::freeMovePrompt);
  c.Method(kEndPushMethod, &P::EndPush);
  c.Method("StandUpIfFlagged", &P::StandUpIfFlagged);
  c.Method("EndInteraction", &P::EndInteraction);
  c.Coroutine(kKnockBackRoutine, &P::PlayerControllerRoutineA);
  c.Coroutine(kHurtEndRoutine, &P::PlayerControllerRoutineD);
  c.Coroutine("PlayerControllerRoutineE", &P::PlayerControllerRoutineE);
  c.Coroutine("PlayerControllerRoutineF", &P::PlayerControllerRoutineF);
  RegisterInstance(c);
}

void PlayerController::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
  capsule = GetComponent<CapsuleCollider>();
  body = GetComponent<Rigidbody>();
}

void PlayerController::ShiftCapsuleCenterX(float dx) {
  const Vector3 center = capsule->center();
  // An exact 0 means "back to the middle", not "no shift".
  capsule->SetCenter(Vector3(dx != 0.0f ? center.x + dx : 0.0f, center.y, 0.0f));
}

void PlayerController::Start() {}
void PlayerController::OnEnable() {}
void PlayerController::Update() {}
void PlayerController::FixedUpdate() {}
void PlayerController::LateUpdate() {}
void PlayerController::ResetMotionState() {}
void PlayerController::Move(float /*input*/) {}
void PlayerController::Jump(float /*force*/, bool /*withSound*/) {}
void PlayerController::Crouch() {}
void PlayerController::StandUp() {}
void PlayerController::StandUpIfFlagged() {}
bool PlayerController::IsGroundBelow() const { return false; }
bool PlayerController::IsGroundBelowFar() const { return false; }
void PlayerController::SetMovementProfile(std::string_view /*name*/) {}
float PlayerController::Nudge(float input) { return std::abs(input); }
void PlayerController::CheckCameraHeadroom() {}
void PlayerController::ApplyExtraGravity() {}
void PlayerController::ShapeVelocity() {}
void PlayerController::ProbeGround() {}
void PlayerController::Land(const RaycastHit& /*hit*/) {}
void PlayerController::CheckFallStart() {}
void PlayerController::CacheColliderSize() {}
Vector3 PlayerController::BottomCenter() const { return Vector3::zero(); }
Vector3 PlayerController::TopCenter() const { return Vector3::zero(); }
int PlayerController::HitReactionState(const Ref<Transform>& /*source*/) const { return 18; }
void PlayerController::ApplyHit(float /*damage*/, int /*reactionState*/) {}
void PlayerController::SetFrozen(bool frozen) { isFrozen = frozen; }
void PlayerController::EndInteraction() {}
void PlayerController::EndPush() {}
void PlayerController::PushAwayFromBoss() {}
void PlayerController::ApplyPushForce() {}
Coroutine PlayerController::PlayerControllerRoutineA(int /*strong*/) { co_return; }
Coroutine PlayerController::PlayerControllerRoutineB(Ref<Transform> /*target*/, Vector3 /*from*/, Vector3 /*to*/,
                                                     float /*duration*/, bool /*worldSpace*/) {
  co_return;
}
Coroutine PlayerController::PlayerControllerRoutineD() { co_return; }
Coroutine PlayerController::PlayerControllerRoutineE() { co_return; }
Coroutine PlayerController::PlayerControllerRoutineF() { co_return; }

void PlayerController::ProbePushable() {}
void PlayerController::ProbeWall() {}
void PlayerController::StartWallSlide(bool /*onRight*/) {}
void PlayerController::UpdateLedge() {}
void PlayerController::LetGoLedge() {}
void PlayerController::UpdateLadder() {}
void PlayerController::ApplyClimbVelocity() {}
void PlayerController::LeaveRope() {}
void PlayerController::UpdateFreeMoveToggle() {}

}  // namespace vg
