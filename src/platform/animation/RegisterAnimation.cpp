#include "platform/animation/RegisterAnimation.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

void RegisterAnimationComponents(Registry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<Animation>("Animation");
  registry.Register<AnimatorController>("AnimatorController");
}

}  // namespace vg
