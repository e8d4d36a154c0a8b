// The animation driver's frame: the locomotion state, the idle fallback while actions are off, the
// capsule's shape and the model's sideways offset.
#include <cmath>

#include "bosses/Boss.h"
#include "dialogue/DialogueSequencer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/InputBindingsManager.h"

namespace vg {

namespace {

const Vector3 kStandingCenter(0.0f, 0.75f, 0.0f);

// Input below this counts as none, for climbing, free move and the slippery idle.
constexpr float kDeadZone = 0.1f;
constexpr float kClimbDeadZone = 0.01f;
// Rates at which the capsule follows the jump's lift and the model eases back into place.
constexpr float kLiftRate = 5.0f;
constexpr float kOffsetReturnRate = 10.0f;

float MoveX() { return InputBindingsManager::instance->actions.moveX.Value(); }

int ByVelocity(float v, int up, int down, int still) {
  if (v > kClimbDeadZone) return up;
  if (v < -kClimbDeadZone) return down;
  return still;
}

}  // namespace

void PlayerAnimation::Update() {
  // A scene without the input manager gives the player nothing to show.
  if (!InputBindingsManager::instance) return;
  if (!GameFlowManager::instance->controlEnabled || isDead) {
    SetCapsuleCenter(kStandingCenter);
    return;
  }
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (actions.isDrawingEnergy) return;
  if (!actions.actionsEnabled) {
    ActionsOffStep();
    return;
  }
  GroundLocomotion();
  ClimbStates();
  const PlayerController& controller = *PlayerController::instance;
  if (controller.freeMoveActive || controller.isOnLadder) return;
  UpdateCapsule();
  UpdateModelOffset();
}

void PlayerAnimation::ActionsOffStep() {
  const PlayerController& controller = *PlayerController::instance;
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (!actions.isHoldingObject && !actions.walkIn && !controller.isFrozen && !actions.bossHold &&
      !actions.interactAvailable) {
    const int state = State();
    if (PlayerEquipment::instance->HandsFree() && state != 26 && state != 67 && !controller.isInteracting) {
      const Ref<Boss>& boss = Boss::instance;
      if (!boss) {
        ReturnToIdle();
      } else if (boss->kind == 1) {
        if (!DialogueSequencer::instance->dialogueOpen) SetState(1);
      } else if (boss->kind != 3) {
        SetState(1);  // kind 3 leaves the state to its own routines
      }
    }
    if (!controller.isInteracting) SetCapsuleCenter(kStandingCenter);
  }
  if (controller.isFrozen || actions.walkIn) SetCapsuleCenter(kStandingCenter);
  if (actions.walkIn && controller.HasSurfaceContact()) SetState(2);
}

void PlayerAnimation::GroundLocomotion() {
  const PlayerController& controller = *PlayerController::instance;
  if (controller.isOnLadder || controller.isOnRope || controller.isHanging || controller.IsCrouched() ||
      controller.isFalling || controller.isHurt || controller.isPushing || controller.freeMoveActive ||
      controller.isInteracting) {
    return;
  }
  const PlayerActionLogic& actions = *PlayerActionLogic::instance;
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  const bool moving = IsMovingHorizontally();
  const float x = std::abs(MoveX());
  const bool grounded = controller.HasSurfaceContact();
  const bool airborne = controller.isJumping || controller.isDoubleJumping;
  // On slippery ground the player slides on without input: that counts as standing still.
  const bool still =
      !moving || (controller.moveAcceleration < PlayerController::kSlipperyAcceleration && x < kDeadZone);
  if (still && grounded && !airborne && !actions.walkIn && !actions.isAttacking && !actions.hitWindowOpen &&
      equipment.HandsFree() && IdleAllowedByState()) {
    ReturnToIdle();
    equipment.useFinished = false;
    if (equipment.currentItemType == 4) {
      // Item 4's follower stops glowing and humming once the player stands.
      const Ref<Transform>& follower = At(equipment.objects, PlayerEquipment::kFollower);
      const Ref<ParticleSystem> particles = follower->GetComponent<ParticleSystem>();
      if (particles && particles->isPlaying()) {
        GetComponent<PlayerSoundSet>()->StopHoldLoop();
        particles->Stop();
      }
    }
  }
  if (moving && grounded && !controller.jumpActive && !actions.isAttacking && !airborne &&
      equipment.HandsFree() && x >= PlayerActionLogic::kRunInput) {
    SetState(equipment.InUse(4) ? 72 : 2);
  }
}

void PlayerAnimation::ClimbStates() {
  const PlayerController& controller = *PlayerController::instance;
  if (controller.isOnLadder)
    SetState(controller.canClimbUp ? ByVelocity(controller.climbVelocity, 4, 40, 34) : 34);
  if (controller.freeMoveActive) {
    const float x = controller.freeMoveInputX;
    const float y = controller.freeMoveInputY;
    int state = 34;
    if (y > kDeadZone) {
      state = 4;
    } else if (y < -kDeadZone) {
      state = 40;
    } else if (x < -kDeadZone) {
      state = 48;
    } else if (x > kDeadZone) {
      state = 49;
    }
    SetState(state);
  }
  if (controller.isOnRope) SetState(ByVelocity(controller.climbVelocity, 7, 41, 33));
  if (controller.isPushing && controller.HasSurfaceContact() && !controller.isJumping) SetState(16);
}

void PlayerAnimation::UpdateCapsule() {
  const PlayerController& controller = *PlayerController::instance;
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (controller.isHanging) {
    SetCapsuleCenter(Vector3(controller.ledgeOnRight ? -0.2f : 0.2f, 1.0f, 0.0f));
    return;
  }
  if ((controller.isJumping || controller.isDoubleJumping) && !controller.hitCeiling) {
    capsuleLift = animator->GetFloat(kCapsuleLiftParameter);
    // An item-0 use in the air follows the jump too; the held items keep the capsule where they put it.
    if (equipment.HandsFree() || (equipment.currentItemType == 0 && !controller.HasSurfaceContact())) {
      const Vector3 lifted(0.0f, capsuleLift + 1.0f, 0.0f);
      SetCapsuleCenter(Vector3::Lerp(capsule->center(), lifted, Time::deltaTime() * kLiftRate));
    }
    return;
  }
  if (!controller.IsCrouched() && !equipment.InUse(1)) SetCapsuleCenter(kStandingCenter);
}

void PlayerAnimation::UpdateModelOffset() {
  const PlayerController& controller = *PlayerController::instance;
  Transform& model = animator->transform();
  if (controller.isWallSliding) {
    model.SetLocalPosition(Vector3(controller.wallOnRight ? 0.2f : -0.2f, 0.0f, 0.0f));
  } else if (controller.isPushing) {
    // The model stands behind the player's centre, its hands on the pushed object.
    model.SetLocalPosition(Vector3(controller.facingRight ? -0.475f : 0.475f, 0.0f, 0.0f));
  } else if (model.localPosition() != Vector3::zero()) {
    model.SetLocalPosition(
        Vector3::Lerp(model.localPosition(), Vector3::zero(), Time::deltaTime() * kOffsetReturnRate));
  }
}

void PlayerAnimation::SetCapsuleCenter(const Vector3& center) { capsule->SetCenter(center); }

}  // namespace vg
