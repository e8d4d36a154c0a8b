#include "world/PushableHold.h"

#include "platform/core/Core.h"

namespace vg {

void PushableHold::Reflect(ClassBuilder<PushableHold>& c) { c.Field("hold", &PushableHold::hold); }

}  // namespace vg
