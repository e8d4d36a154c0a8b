#include "world/AnimatedMover.h"

#include "platform/core/Core.h"

namespace vg {

void AnimatedMover::Reflect(ClassBuilder<AnimatedMover>& c) {
  c.Field("direction", &AnimatedMover::direction);
  c.Field("speed", &AnimatedMover::speed);
}

void AnimatedMover::Update() { transform().Translate(direction * speed * Time::deltaTime()); }

}  // namespace vg
