#include "player/PlayerController.h"

#include "platform/core/Core.h"

namespace vg {

void PlayerController::Reflect(ClassBuilder<PlayerController>& c) {
  c.Field("surfaceContact", &PlayerController::surfaceContact);
  RegisterInstance(c);
}

void PlayerController::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
}

}  // namespace vg
