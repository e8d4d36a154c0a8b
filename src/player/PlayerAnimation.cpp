#include "player/PlayerAnimation.h"

namespace vg {

void PlayerAnimation::Reflect(ClassBuilder<PlayerAnimation>& c) {
  c.Field("animator", &PlayerAnimation::animator);
  c.StaticReset([] { instance = {}; });
}

void PlayerAnimation::Awake() { instance = Ref<PlayerAnimation>(this); }

void PlayerAnimation::ReturnToIdle() {
  if (animator) animator->SetInteger(kStateParameter, 0);
}

}  // namespace vg
