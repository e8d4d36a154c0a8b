#include "player/PlayerController.h"

#include "camera/FollowCamera.h"
#include "levels/InteractionPromptController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/InputBindingsManager.h"

namespace vg {

namespace {

// The animation state that stops the extra gravity and the ground probe.
constexpr int kCaughtState = 53;

}  // namespace

Ref<Transform> PlayerController::InstanceTransform() {
  return instance ? instance->cachedTransform : Ref<Transform>();
}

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
  c.Coroutine(kClimbRoutine, &P::PlayerControllerRoutineC);
  c.Method(kEnableLedgeColliderMethod, &P::EnableLedgeCollider);
  RegisterInstance(c);
}

void PlayerController::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
  capsule = GetComponent<CapsuleCollider>();
  body = GetComponent<Rigidbody>();
  m_sounds = GetComponent<PlayerSoundSet>();
}

void PlayerController::Start() {
  if (!Assembled()) return;
  constexpr int kIceScenes[] = {8, 21};
  const int scene = SceneManager::GetActiveScene().buildIndex;
  iceScene = scene == kIceScenes[0] || scene == kIceScenes[1];
  ResetMotionState();
  if (climbVisual) {
    for (const Ref<Renderer>& renderer : climbVisual->GetComponentsInChildren<Renderer>(true)) {
      renderer->SetEnabled(false);
    }
  }
  constexpr int kIgnoredLayer = 4;
  constexpr int kPlayerLayer = 8;
  Physics::IgnoreLayerCollision(kIgnoredLayer, kPlayerLayer, true);
  started = true;
}

// The first enable comes before the other player components wake; Start does the reset then.
void PlayerController::OnEnable() {
  if (started && Assembled()) ResetMotionState();
}

void PlayerController::ResetMotionState() {
  // A player without its materials keeps the capsule's own.
  if (!physicMaterials.empty()) capsule->SetMaterial(physicMaterials.front());
  surfaceContact = false;
  StandUp();
  groundTangent = Vector3::right();
  jumpActive = jumpRequested = isWallSliding = wallOnRight = false;
  jumpAnimFlag = true;
  inputIdle = 0.0f;
  body->SetVelocity(Vector3::zero());
  facingRight = true;
}

void PlayerController::Update() {
  if (Time::timeScale() <= kPausedTimeScale || !Assembled()) return;
  if (!ExtraGravityStep()) return;
  VelocityStep();
  if (pushActive) ApplyPushForce();
  BodyStep();
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (actions.walkIn)
    cachedTransform->Translate(actions.walkInDirection * (5.0f * Time::deltaTime()), Space::World);
}

bool PlayerController::ExtraGravityStep() {
  const PlayerAnimation& animation = *PlayerAnimation::instance;
  if (!GameFlowManager::instance->controlEnabled && animation.State() == kCaughtState &&
      (!animation.isDead || surfaceContact)) {
    return true;
  }
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (isHanging || actions.bossHold || freeMoveActive || isOnLadder || isOnRope) return true;
  if (cachedTransform->parent() && !actions.ActionsEnabled()) return false;
  ApplyExtraGravity();
  return true;
}

void PlayerController::VelocityStep() {
  if (freeMoveActive) return;
  // Without a Jump call since the last frame update the jump is no longer sustained.
  if (!isHurt && !pushActive && !PlayerAnimation::instance->isDead) {
    if (!jumpRequested) jumpActive = false;
    jumpRequested = false;
  }
  ShapeVelocity();
}

void PlayerController::BodyStep() {
  if (PlayerAnimation::instance->isDead) return;
  if (isOnLadder || isOnRope) ApplyClimbVelocity();
  if (freeMoveActive) {
    MoveFree();
  } else {
    body->SetIsKinematic(false);
  }
}

void PlayerController::FixedUpdate() {
  if (!Assembled()) return;
  if (Time::timeScale() > kPausedTimeScale && !PlayerAnimation::instance->isDead) PhysicsSteps();
  if (PlayerAnimation::instance->State() == kCaughtState || isHanging) return;
  if (!PlayerActionLogic::instance->bossHold) ProbeGround();
}

void PlayerController::PhysicsSteps() {
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  const int item = equipment.currentItemType;
  const bool itemInUse = equipment.itemActive;

  if (surfaceContact && !isHurt && actions.ActionsEnabled() && !isInteracting) {
    if (!(item == 4 && equipment.item4Active)) ProbePushable();
  } else {
    if (isPushing && !isHurt) CheckFallStart();
    isPushing = false;
  }

  const float h = Input() ? Input()->moveX.Value() : 0.0f;
  if ((std::abs(h) > 0.1f || isWallSliding) && wallChecksEnabled && !isHanging && !isHurt &&
      !freeMoveActive && !isInteracting && !surfaceContact &&
      (!isJumping || (!isWallSliding && body->velocity().y < -0.01f) || isDoubleJumping ||
       jumpedOffRightWall || jumpedOffLeftWall)) {
    ProbeWall();
  }
  if (!surfaceContact && !canClimbUp && !freeMoveActive && !isHurt && !isOnRope && !isOnLadder && !isFrozen) {
    UpdateLedge();
  }

  if (!isHurt && actions.ActionsEnabled() && GameFlowManager::instance->controlEnabled) {
    if (!(itemInUse && item <= 1) && !actions.isDrawingEnergy && !isHanging && !isInteracting &&
        !isCrouched) {
      UpdateLadder();
    }
    const Ref<FollowCamera>& camera = FollowCamera::instance;
    if ((surfaceContact || isFalling || isHanging || isWallSliding || isOnLadder || isOnRope ||
         freeMoveActive) &&
        camera && !camera->spareLock) {
      CheckCameraHeadroom();
    }
  }

  if (isHanging) {
    body->SetVelocity(Vector3::zero());
  } else if (!isFalling && !surfaceContact && !isHurt && !isWallSliding && !freeMoveActive &&
             !actions.isAttacking && !isOnLadder && !isOnRope && !isJumping && !isDoubleJumping &&
             !actions.bossHold && !isInteracting) {
    if (equipment.HandsFree() && !IsGroundBelow()) CheckFallStart();
  }

  if (freeMoveAvailable && !isHurt && !actions.isDrawingEnergy && !isInteracting && !isCrouched &&
      !(itemInUse && (item <= 1 || item == 4))) {
    UpdateFreeMoveToggle();
  }

  if (freeMoveActive) {
    ReadFreeMoveX();
    ReadFreeMoveY();
  }
}

// A controller on an object without the player's body and components (a stand-in) moves nothing.
bool PlayerController::Assembled() const {
  return body && capsule && PlayerAnimation::instance && PlayerActionLogic::instance &&
         PlayerEquipment::instance && GameFlowManager::instance && AudioManager::instance;
}

// The player's bindings; a scene without them gives no input.
const GameInputActions* PlayerController::Input() {
  const Ref<InputBindingsManager>& bindings = InputBindingsManager::instance;
  return bindings ? &bindings->actions : nullptr;
}

void PlayerController::ShiftCapsuleCenterX(float dx) {
  const Vector3 center = capsule->center();
  // An exact 0 means "back to the middle", not "no shift".
  capsule->SetCenter(Vector3(dx != 0.0f ? center.x + dx : 0.0f, center.y, 0.0f));
}

}  // namespace vg
