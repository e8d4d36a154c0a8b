#include "world/RegisterWorldComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "world/ActivatorTriggerState.h"
#include "world/FootstepEventMarker.h"
#include "world/GroundSurface.h"
#include "world/IceGround.h"
#include "world/ObjectResetter.h"
#include "world/ObjectListActivator.h"
#include "world/RandomAnimatedProp.h"
#include "world/VisibilityToggle.h"

namespace vg {

void RegisterWorldComponents(Registry& registry) {
  registry.Register<GroundSurface>("GroundSurface");
  registry.Register<IceGround>("IceGround");
  registry.Register<ObjectResetter>("ObjectResetter");
  registry.Register<ObjectListActivator>("ObjectListActivator");
  registry.Register<ActivatorTriggerState>("ActivatorTriggerState");
  registry.Register<FootstepEventMarker>("FootstepEventMarker");
  registry.Register<VisibilityToggle>("VisibilityToggle");
  registry.Register<RandomAnimatedProp>("RandomAnimatedProp");
}

}  // namespace vg
