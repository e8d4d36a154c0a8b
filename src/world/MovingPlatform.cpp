#include "world/MovingPlatform.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void MovingPlatform::Reflect(ClassBuilder<MovingPlatform>& c) {
  c.Field("started", &MovingPlatform::started);
  c.Field("loopClip", &MovingPlatform::loopClip);
}

}  // namespace vg
