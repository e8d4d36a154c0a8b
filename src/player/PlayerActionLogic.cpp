#include "player/PlayerActionLogic.h"

#include "bosses/Boss.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerTrace.h"
#include "rendering/WeaponTrail.h"
#include "services/AudioManager.h"
#include "services/InputBindingsManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// The stage whose energy sources drop their item once the boss of the next scene is beaten.
constexpr int kSourceDropScene = 6;

}  // namespace

void PlayerActionLogic::Reflect(ClassBuilder<PlayerActionLogic>& c) {
  using P = PlayerActionLogic;
  c.Field("actionsEnabled", &P::actionsEnabled);
  c.Field("cachedTransform", &P::cachedTransform);
  c.Field("modelTurnSpeed", &P::modelTurnSpeed);
  c.Field("modelTargetRotation", &P::modelTargetRotation);
  c.Field("modelYawOffset", &P::modelYawOffset);
  c.Field("model", &P::model);
  c.Field("isAttacking", &P::isAttacking);
  c.Field("hitWindowOpen", &P::hitWindowOpen);
  c.Field("trails", &P::trails);
  c.Field("foundSource", &P::foundSource);
  c.Field("energySource", &P::energySource);
  c.Field("isDrawingEnergy", &P::isDrawingEnergy);
  c.Field("holdingItemUse", &P::holdingItemUse);
  c.Field("holdAnchor", &P::holdAnchor);
  c.Field("isHoldingObject", &P::isHoldingObject);
  c.Field("heldObject", &P::heldObject);
  c.Field("walkIn", &P::walkIn);
  c.Field("walkInDirection", &P::walkInDirection);
  c.Field("bossHold", &P::bossHold);
  c.Field("scriptedMode", &P::scriptedMode);
  c.Field("canDrawEnergy", &P::canDrawEnergy);
  c.Field("interactAvailable", &P::interactAvailable);
  c.Field("interactTarget", &P::interactTarget);
  c.Field("jumpPending", &P::jumpPending);
  c.Field("jumpForce", &P::jumpForce);
  c.Field("platformHold", &P::platformHold);
  c.Field("sourceDropEnabled", &P::sourceDropEnabled);
  c.Field("airAttackAvailable", &P::airAttackAvailable);
  c.Field("lastUseState", &P::lastUseState);
  c.Field("overlapResults", &P::overlapResults);
  c.Field("idleTimer", &P::idleTimer);
  c.Method("SetActionsEnabled", &P::SetActionsEnabled);
  c.Method("SetBossHold", &P::SetBossHold);
  c.Method("StartAttack", &P::StartAttack);
  c.Coroutine("AttackRoutine", &P::AttackRoutine);
  RegisterInstance(c);
}

void PlayerActionLogic::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
  // A player built without its model keeps the one it was given.
  if (transform().childCount() > 0) model = transform().GetChild(0);
  Physics::IgnoreLayerCollision(kPlayerLayer, kPlayerLayer, true);
}

void PlayerActionLogic::Start() {
  // Both are earned once for good: neither is ever cleared.
  const SaveData& save = SaveManager::current;
  if (save.dialogueFlag1) canDrawEnergy = true;
  if (save.bossStageCleared2 && SceneManager::GetActiveScene().buildIndex == kSourceDropScene) {
    sourceDropEnabled = true;
  }
}

void PlayerActionLogic::SetActionsEnabled(bool enabled) { actionsEnabled = enabled; }

void PlayerActionLogic::SetTrailsActive(bool active) {
  for (const Ref<WeaponTrail>& trail : trails) {
    if (!trail) continue;
    if (active) {
      trail->Activate();
    } else {
      trail->Deactivate();
    }
  }
}

void PlayerActionLogic::SetBossHold(bool hold) {
  if (hold) {
    PlayerController& controller = *PlayerController::instance;
    controller.isInteracting = false;
    controller.body->SetVelocity(Vector3::zero());
    actionsEnabled = false;
    bossHold = true;
    PlayerAnimation::instance->SetState(44);
    return;
  }
  // Only the first two bosses count how long they hold the player.
  if (Boss::instance && (Boss::instance->kind == 1 || Boss::instance->kind == 2))
    Boss::instance->holdTimer = 0.0f;
  actionsEnabled = true;
  bossHold = false;
}

bool PlayerActionLogic::CanReturnToIdle() const {
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (equipment.InUse(0) || equipment.InUse(1)) return false;
  const PlayerAnimation& animation = *PlayerAnimation::instance;
  if (animation.isDead || bossHold || isDrawingEnergy || PlayerController::instance->isJumping) return false;
  const int state = animation.State();
  return state != 26 && state != 67;
}

void PlayerActionLogic::StartAttack() {
  isAttacking = true;
  attackRoutine = StartCoroutine(AttackRoutine());
}

bool PlayerActionLogic::DrawInputAllowed() const {
  return isDrawingEnergy || !InputBindingsManager::instance->actions.crouch.IsPressed();
}

Coroutine PlayerActionLogic::AttackRoutine() {
  PlayerController& controller = *PlayerController::instance;
  if (!controller.surfaceContact) airAttackAvailable = false;
  if (controller.isCrouched) controller.StandUp();
  PlayerAnimation::instance->PlayAttack();
  PlayerTrace::Attacked(PlayerAnimation::instance->State());
  SetTrailsActive(true);
  AudioManager& audio = *AudioManager::instance;
  const PlayerSoundSet& sounds = *GetComponent<PlayerSoundSet>();
  audio.PlaySfx(RandomClip(sounds.attackClips));
  if (Random::Range(0, 2) == 0) audio.PlaySfx(RandomClip(sounds.attackExtraClips));
  co_await WaitForSeconds{kAttackSeconds};
  isAttacking = false;
  hitWindowOpen = false;
  SetTrailsActive(false);
}

Coroutine PlayerActionLogic::MoveRoutine(Ref<Transform> target, Vector3 from, Vector3 to, float duration) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    if (!target) co_return;
    target->SetPosition(Vector3::Lerp(from, to, elapsed / duration));
    co_await NextFrame{};
    elapsed += Time::deltaTime();
  }
  if (target) target->SetPosition(to);
}

}  // namespace vg
