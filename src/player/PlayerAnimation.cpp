#include "player/PlayerAnimation.h"

namespace vg {

void PlayerAnimation::Reflect(ClassBuilder<PlayerAnimation>& c) {
  c.Field("animator", &PlayerAnimation::animator);
  RegisterInstance(c);
}

void PlayerAnimation::Awake() { BecomeInstance(); }

void PlayerAnimation::ReturnToIdle() {
  if (animator) animator->SetInteger(kStateParameter, 0);
}

}  // namespace vg
