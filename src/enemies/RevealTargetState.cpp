#include "enemies/RevealTargetState.h"

#include "platform/core/Core.h"

namespace vg {

void RevealTargetState::Reflect(ClassBuilder<RevealTargetState>& c) {
  c.Field("ready", &RevealTargetState::ready);
}

}  // namespace vg
