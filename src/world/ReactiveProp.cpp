#include "world/ReactiveProp.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void ReactiveProp::Reflect(ClassBuilder<ReactiveProp>& c) { c.Field("clip", &ReactiveProp::clip); }

}  // namespace vg
