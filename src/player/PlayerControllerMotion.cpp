#include <cmath>

#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "services/GameInputActions.h"

namespace vg {

namespace {

struct MovementProfile {
  float acceleration;
  float brake;
  float stopSpeed;
  float damping;
};

constexpr MovementProfile kNormal{35.0f, 0.9f, 5.0f, 1.0f};
constexpr MovementProfile kSlippery{5.0f, 0.98f, 0.25f, 1.0f};

constexpr int kBoostItem = 4;

bool BoostRunning(const PlayerEquipment& equipment) {
  return equipment.item4Active && equipment.currentItemType == kBoostItem;
}

}  // namespace

void PlayerController::Move(float input) {
  float a = moveAcceleration;
  if (BoostRunning(*PlayerEquipment::instance) && !isWallSliding && !jumpedOffRightWall &&
      !jumpedOffLeftWall) {
    a = 10.0f * moveAcceleration;
  }
  if (isPushing) a = pushAcceleration;
  if (movementBlocked || PlayerActionLogic::instance->platformHold) a = 0.0f;
  if (!isPushing && !externalForceActive) {
    body->AddForce(groundTangent * (input * a), ForceMode::Acceleration);
  } else if (surfaceContact) {
    if (isPushing) body->SetVelocity(groundTangent * (input * a));
    if (externalForceActive) body->SetVelocity(groundTangent * (input * a / 7.0f));
  }
  if (externalForceActive) body->AddForce(externalForceDirection * externalForce, ForceMode::Force);
  NoteInput(input);
}

float PlayerController::Nudge(float input) {
  constexpr float kNudge = 10.0f;
  if (input < 0.0f) body->AddForce(Vector3::left() * kNudge, ForceMode::Acceleration);
  if (input > 0.0f) body->AddForce(Vector3::right() * kNudge, ForceMode::Acceleration);
  NoteInput(input);
  return std::abs(input);
}

void PlayerController::NoteInput(float input) {
  inputIdle = 1.0f - std::abs(input);
  if (input < 0.0f) facingRight = false;
  if (input > 0.0f) facingRight = true;
}

void PlayerController::Jump(float force, bool withSound) {
  jumpVelocity = force;
  jumpRequested = true;
  if (!jumpActive) {
    if (isCrouched) return;
    if (!surfaceContact) {
      if (!isDoubleJumping && !isWallSliding && !isOnLadder && !isOnRope && canDoubleJump) {
        springLaunched = false;
        canDoubleJump = false;
        jumpActive = true;
        PlayerAnimation::instance->PlayJump(withSound, 10);
        isDoubleJumping = true;
      }
      if (!springLaunched && !isWallSliding) {
        const GameInputActions* input = Input();
        const bool sideways = input && (input->moveLeft.IsPressed() || input->moveRight.IsPressed());
        if ((isOnLadder || isOnRope) && sideways) TakeOff(withSound);
      } else {
        TakeOff(withSound);
      }
    } else {
      TakeOff(withSound);
    }
    if (!jumpActive) return;
  }
  const Vector3 v = body->velocity();
  body->SetVelocity(Vector3(v.x, jumpVelocity, v.z));
}

void PlayerController::TakeOff(bool withSound) {
  canDoubleJump = true;
  isJumping = true;
  if (isWallSliding) {
    Kick(wallOnRight);
    return;
  }
  if (isOnLadder || isOnRope) {
    const GameInputActions* input = Input();
    if (input && input->moveLeft.IsPressed()) {
      Kick(true);
    } else if (input && input->moveRight.IsPressed()) {
      Kick(false);
    } else {
      jumpActive = true;  // straight up; the ladder or rope keeps the player
    }
    return;
  }
  constexpr float kPlainJumpForce = 10.0f;
  PlayerAnimation::instance->PlayJump(withSound, jumpVelocity == kPlainJumpForce ? 9 : 68);
  jumpActive = true;
}

void PlayerController::Kick(bool left) {
  jumpedOffRightWall = left;
  jumpedOffLeftWall = !left;
  facingRight = !left;
  body->SetVelocity(body->velocity() + (left ? Vector3::left() : Vector3::right()) * wallJumpSpeed);
  climbVelocity = 0.0f;
  canClimbUp = false;
  isOnRope = false;
  if (isOnLadder) {
    FreezeCamera(false);
    isOnLadder = false;
  }
  PlayerAnimation::instance->PlayWallJump();
  jumpActive = true;
}

void PlayerController::ApplyExtraGravity() {
  if (!isWallSliding || jumpActive) {
    body->SetVelocity(body->velocity() + Physics::gravity() * Time::deltaTime());
  } else {
    body->SetVelocity(Vector3(0.0f, -2.0f, 0.0f));  // a steady slide down the wall
  }
}

void PlayerController::ShapeVelocity() {
  Vector3 v = body->velocity();
  if (surfaceContact && inputIdle > 0.0f) {
    const Vector3 along = groundTangent * Vector3::Dot(v, groundTangent);
    const float k = Mathf::Lerp(1.0f, groundBrake, inputIdle);
    v = v - along * (1.0f - k);
  }
  v = v * velocityDamping;
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  float cap = maxRunSpeed;
  if (PlayerActionLogic::instance->isAttacking && surfaceContact && !equipment.InUse(kBoostItem)) {
    cap /= 3.0f;
  }
  const float s = std::abs(v.x);
  if (s > cap) v.x = cap / s * v.x;
  if (s < stopSpeed && inputIdle > 0.99f && inputIdle < 1.01f) v.x = 0.0f;
  body->SetVelocity(v);
  inputIdle = 1.0f;
}

void PlayerController::SetMovementProfile(std::string_view name) {
  const MovementProfile* profile = name == kNormalProfile     ? &kNormal
                                   : name == kSlipperyProfile ? &kSlippery
                                                              : nullptr;
  if (!profile) return;
  moveAcceleration = profile->acceleration;
  groundBrake = profile->brake;
  stopSpeed = profile->stopSpeed;
  velocityDamping = profile->damping;
}

void PlayerController::Crouch() {
  if (isCrouched || !canCrouch) return;
  isCrouched = true;
  capsule->SetCenter(Vector3(0.0f, 0.375f, 0.0f));
  capsule->SetHeight(0.75f);
  CacheColliderSize();
  PlayerAnimation::instance->PlayCrouch();
}

void PlayerController::StandUp() {
  isCrouched = false;
  standUpPending = false;
  capsule->SetCenter(Vector3(0.0f, 0.75f, 0.0f));
  capsule->SetHeight(1.5f);
  CacheColliderSize();
  if (!PlayerEquipment::instance->itemActive && !PlayerActionLogic::instance->isAttacking) {
    PlayerAnimation::instance->PlayStand();
  }
}

void PlayerController::StandUpIfFlagged() {
  if (standUpPending) StandUp();
}

void PlayerController::CacheColliderSize() {
  const Vector3 size = capsule->bounds().size();
  colliderHeight = size.y;
  colliderWidth = size.x;
}

Vector3 PlayerController::BottomCenter() const {
  const Bounds bounds = capsule->bounds();
  return bounds.center - Vector3(0.0f, bounds.extents.y, 0.0f);
}

Vector3 PlayerController::TopCenter() const {
  const Bounds bounds = capsule->bounds();
  return bounds.center + Vector3(0.0f, bounds.extents.y, 0.0f);
}

}  // namespace vg
