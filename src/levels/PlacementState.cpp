#include "levels/PlacementState.h"

#include "platform/core/Core.h"

namespace vg {

void PlacementState::Reflect(ClassBuilder<PlacementState>& c) {
  c.Field("mode", &PlacementState::mode);
  c.Field("placedObject", &PlacementState::placedObject);
}

}  // namespace vg
