#include "player/PlayerActionLogic.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "rendering/WeaponTrail.h"

namespace vg {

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
  RegisterInstance(c);
}

void PlayerActionLogic::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
  // A player built without its model keeps the one it was given.
  if (transform().childCount() > 0) model = transform().GetChild(0);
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

void PlayerActionLogic::StopEnergyDraw() { isDrawingEnergy = false; }

void PlayerActionLogic::SetBossHold(bool hold) { bossHold = hold; }

}  // namespace vg
