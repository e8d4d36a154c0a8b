#include "enemies/FleeingCreatureAI.h"

#include "platform/core/Core.h"

namespace vg {

void FleeingCreatureAI::Reflect(ClassBuilder<FleeingCreatureAI>& c) {
  c.Method("Detach", &FleeingCreatureAI::Detach);
}

void FleeingCreatureAI::Detach() { transform().SetParent({}); }

}  // namespace vg
