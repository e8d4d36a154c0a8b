#include "player/PlayerController.h"

namespace vg {

void PlayerController::Reflect(ClassBuilder<PlayerController>& c) {
  c.Field("surfaceContact", &PlayerController::surfaceContact);
  c.StaticReset([] { instance = {}; });
}

void PlayerController::Awake() {
  instance = Ref<PlayerController>(this);
  cachedTransform = Ref<Transform>(&transform());
}

}  // namespace vg
