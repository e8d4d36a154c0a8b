#include "world/ActivatorTriggerState.h"

#include "platform/core/Core.h"

namespace vg {

void ActivatorTriggerState::Reflect(ClassBuilder<ActivatorTriggerState>& c) {
  c.Field("armed", &ActivatorTriggerState::armed);
}

}  // namespace vg
