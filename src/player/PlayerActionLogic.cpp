#include "player/PlayerActionLogic.h"

namespace vg {

void PlayerActionLogic::Reflect(ClassBuilder<PlayerActionLogic>& c) {
  c.Field("modelTargetRotation", &PlayerActionLogic::modelTargetRotation);
  c.Field("model", &PlayerActionLogic::model);
  c.Field("walkIn", &PlayerActionLogic::walkIn);
  c.StaticReset([] { instance = {}; });
}

void PlayerActionLogic::Awake() { instance = Ref<PlayerActionLogic>(this); }

void PlayerActionLogic::SetActionsEnabled(bool enabled) { actionsEnabled = enabled; }

}  // namespace vg
