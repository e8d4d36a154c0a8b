#include "enemies/DeflectorState.h"

#include "platform/core/Core.h"

namespace vg {

void DeflectorState::Reflect(ClassBuilder<DeflectorState>& c) {
  c.Field("state", &DeflectorState::state);
  c.Field("directions", &DeflectorState::directions);
}

}  // namespace vg
