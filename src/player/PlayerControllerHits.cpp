#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerStatus.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"

namespace vg {

namespace {

constexpr int kFromBehind = 50;
constexpr int kFromFront = 18;
constexpr int kFrozenVisual = 7;  // the equipment object shown on the player while frozen
constexpr float kKnockBackForce = 500.0f;

}  // namespace

int PlayerController::HitReactionState(const Ref<Transform>& source) const {
  const float x = cachedTransform->position().x;
  const float sourceX = source->position().x;
  const bool behind = facingRight ? x > sourceX : x < sourceX;
  return behind ? kFromBehind : kFromFront;
}

void PlayerController::ContactHit(Transform& source) {
  if (!PlayerStatus::instance->canTakeDamage) return;
  ApplyHit(1.0f, HitReactionState(Ref<Transform>(&source)));
}

void PlayerController::ApplyHit(float damage, int reactionState) {
  if (!GameFlowManager::instance->controlEnabled) return;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  PlayerStatus& status = *PlayerStatus::instance;
  status.canTakeDamage = false;
  if (isInteracting) EndInteraction();
  if (equipment.InUse(4)) {
    actions.SetTrailsActive(false);
    actions.hitWindowOpen = false;
    actions.isAttacking = false;
    equipment.SetItem4Active(false);
  }
  if (isOnLadder) {
    FreezeCamera(false);
    isOnLadder = false;
  }
  freeMoveActive = false;
  if (isCrouched) StandUp();
  if (isFrozen) SetFrozen(false);
  if (isHanging) LetGoLedge();
  if (isOnRope) LeaveRope();
  if (isWallSliding) {
    StopWallSlideLoop();
    isWallSliding = false;
  }
  actions.StopEnergyDraw();
  isHurt = true;
  const int item = equipment.currentItemType;
  if (item != 2 && item != 3) equipment.itemActive = false;
  actions.SetActionsEnabled(true);
  if (item == 1) {
    actions.holdingItemUse = false;
    equipment.SetItem1Visible(false);
    ShiftCapsuleCenterX(0.0f);
  }
  status.TakeDamage(damage, reactionState);
}

// The hurt state runs out by itself.
void PlayerController::LateUpdate() {
  if (!Assembled()) return;
  TraceModes();
  if (!isHurt) {
    hurtTimer = 0.0f;
    return;
  }
  hurtTimer += Time::deltaTime();
  if (hurtTimer > 1.0f) StartCoroutine(kHurtEndRoutine);
}

Coroutine PlayerController::PlayerControllerRoutineD() {
  isHurt = false;
  co_await WaitForSeconds{2.1f};
  PlayerStatus::instance->canTakeDamage = true;
  PlayerOutfit::instance->ApplyOutfit();
}

void PlayerController::SetFrozen(bool frozen) {
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  Transform& visual = *At(PlayerEquipment::instance->objects, kFrozenVisual);
  if (!frozen) {
    visual.gameObject().SetActive(false);
    visual.SetParent({});
    actions.SetActionsEnabled(true);
    if (isFrozen) PlayerTrace::Frozen(false);
    isFrozen = false;
    return;
  }
  isInteracting = false;
  actions.StopEnergyDraw();
  if (isHurt) {
    isHurt = false;
    PlayerStatus::instance->canTakeDamage = true;
    PlayerOutfit::instance->ApplyOutfit();
  }
  if (isCrouched) StandUp();
  isFrozen = true;
  PlayerTrace::Frozen(true);
  body->SetVelocity(Vector3::zero());
  actions.SetActionsEnabled(false);
  if (surfaceContact) PlayerAnimation::instance->PlayFrozen();
  visual.SetPosition(cachedTransform->position() + Vector3(0.0f, 0.75f, 0.0f));
  visual.SetParent(cachedTransform);
  visual.gameObject().SetActive(true);
}

void PlayerController::EndInteraction() {
  isInteracting = false;
  canInteract = false;
  PlayerActionLogic::instance->SetActionsEnabled(true);
  StartCoroutine("PlayerControllerRoutineE");
}

Coroutine PlayerController::PlayerControllerRoutineE() {
  co_await WaitForSeconds{0.5f};
  canInteract = true;
}

Coroutine PlayerController::PlayerControllerRoutineA(int strong) {
  pushDirection = facingRight ? Vector3(-1.0f, 0.1f, 0.0f) : Vector3(1.0f, 0.1f, 0.0f);
  pushForce = kKnockBackForce;
  pushActive = true;
  PlayerTrace::KnockedBack(pushDirection.x);
  co_await WaitForSeconds{strong != 0 ? 0.25f : 0.1f};
  pushActive = false;
}

void PlayerController::EndPush() {
  pushActive = false;
  const Ref<Boss>& boss = Boss::instance;
  // The seizing bosses hold the player; ending their push lets go of it.
  if (boss && (boss->kind == 1 || boss->kind == 2)) {
    PlayerActionLogic::instance->SetBossHold(false);
  } else {
    PlayerActionLogic::instance->SetActionsEnabled(true);
  }
}

void PlayerController::PushAwayFromBoss() {
  const bool bossOnRight = Boss::instance->cachedTransform->position().x > 0.0f;
  body->AddForce((bossOnRight ? Vector3::left() : Vector3::right()) * kKnockBackForce, ForceMode::Force);
}

void PlayerController::ApplyPushForce() { body->AddForce(pushDirection * pushForce, ForceMode::Force); }

}  // namespace vg
