#include "player/PlayerAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"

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
