#include "levels/cutscenes/HazardZone.h"

#include "platform/core/Core.h"

namespace vg {

void HazardZone::Reflect(ClassBuilder<HazardZone>& c) { c.Field("kind", &HazardZone::kind); }

}  // namespace vg
