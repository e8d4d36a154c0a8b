#include "levels/HazardState.h"

namespace vg {

void HazardState::Reflect(ClassBuilder<HazardState>& c) { c.Field("inLethalFog", &HazardState::inLethalFog); }

}  // namespace vg
