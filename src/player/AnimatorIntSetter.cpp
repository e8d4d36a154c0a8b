#include "player/AnimatorIntSetter.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerAnimation.h"

namespace vg {

void AnimatorIntSetter::Reflect(ClassBuilder<AnimatorIntSetter>& c) {
  c.Field("state", &AnimatorIntSetter::state);
}

void AnimatorIntSetter::Start() {
  GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, state);
}

}  // namespace vg
