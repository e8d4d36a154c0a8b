#include "world/LiftPlatform.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void LiftPlatform::Reflect(ClassBuilder<LiftPlatform>& c) {
  c.Field("active", &LiftPlatform::active);
  c.Field("loopClip", &LiftPlatform::loopClip);
}

}  // namespace vg
