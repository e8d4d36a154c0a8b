#include "world/RegisterWorldComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "world/GroundSurface.h"
#include "world/VisibilityToggle.h"

namespace vg {

void RegisterWorldComponents(Registry& registry) {
  registry.Register<VisibilityToggle>("VisibilityToggle");
  registry.Register<GroundSurface>("GroundSurface");
}

}  // namespace vg
