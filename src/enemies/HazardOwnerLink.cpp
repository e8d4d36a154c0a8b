#include "enemies/HazardOwnerLink.h"

#include "platform/core/Core.h"

namespace vg {

void HazardOwnerLink::Reflect(ClassBuilder<HazardOwnerLink>& c) { c.Field("owner", &HazardOwnerLink::owner); }

}  // namespace vg
