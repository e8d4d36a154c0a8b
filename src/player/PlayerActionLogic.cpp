#include "player/PlayerActionLogic.h"

#include "platform/core/Core.h"

namespace vg {

void PlayerActionLogic::Reflect(ClassBuilder<PlayerActionLogic>& c) {
  c.Field("modelTargetRotation", &PlayerActionLogic::modelTargetRotation);
  c.Field("model", &PlayerActionLogic::model);
  c.Field("walkIn", &PlayerActionLogic::walkIn);
  RegisterInstance(c);
}

void PlayerActionLogic::Awake() { BecomeInstance(); }

void PlayerActionLogic::SetActionsEnabled(bool enabled) { actionsEnabled = enabled; }

}  // namespace vg
