#include "levels/HazardState.h"

#include "platform/core/Core.h"

namespace vg {

void HazardState::Reflect(ClassBuilder<HazardState>& c) { c.Field("inLethalFog", &HazardState::inLethalFog); }

}  // namespace vg
