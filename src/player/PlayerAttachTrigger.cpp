#include "player/PlayerAttachTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerOutfit.h"

namespace vg {

void PlayerAttachTrigger::Reflect(ClassBuilder<PlayerAttachTrigger>& c) {
  c.Method(kEventMethod, &PlayerAttachTrigger::OnAttachEvent);
}

void PlayerAttachTrigger::OnAttachEvent(int value) {
  if (value != kClimbEndEvent) return;
  gameObject().GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, 0);
  PlayerController& player = *PlayerController::instance;
  // Back in the model's place, ready for the next climb.
  transform().SetParent(player.cachedTransform);
  transform().SetLocalPosition(PlayerAnimation::instance->animator->transform().localPosition());
  PlayerOutfit::instance->SetVisible(true);
  PlayerActionLogic::instance->SetActionsEnabled(true);
  player.isHanging = false;
  PlayerAnimation::SetRenderersEnabled(gameObject(), false);
}

}  // namespace vg
