#include "dialogue/NpcActor.h"

#include "platform/core/Core.h"

namespace vg {

void NpcActor::Reflect(ClassBuilder<NpcActor>& c) { c.Field("phaseObject", &NpcActor::phaseObject); }

}  // namespace vg
