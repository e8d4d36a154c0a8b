#include "world/RegisterWorldComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "world/CameraTransitionZone.h"
#include "world/SurfaceBoundary.h"
#include "world/ActivatorTriggerState.h"
#include "world/FootstepEventMarker.h"
#include "world/GroundSurface.h"
#include "world/IceGround.h"
#include "world/ObjectResetter.h"
#include "world/ObjectListActivator.h"
#include "world/RandomAnimatedProp.h"
#include "world/ReactiveProp.h"
#include "world/VisibilityToggle.h"
// The prompt zones' usable objects.
#include "world/UsableObject.h"
// The player's platforms, springs and pushables.
#include "world/BounceSpring.h"
#include "world/LiftPlatform.h"
#include "world/MovingPlatform.h"
#include "world/PlatformSwitch.h"
#include "world/PushableHold.h"
#include "world/PushableNoFreeze.h"
// The lifts the levers arm.
#include "world/RisingProp.h"
// Moved by the cutscenes.
#include "world/AnimatedMover.h"

namespace vg {

void RegisterWorldComponents(Registry& registry) {
  registry.Register<GroundSurface>("GroundSurface");
  registry.Register<IceGround>("IceGround");
  registry.Register<ObjectResetter>("ObjectResetter");
  registry.Register<ObjectListActivator>("ObjectListActivator");
  registry.Register<ActivatorTriggerState>("ActivatorTriggerState");
  registry.Register<FootstepEventMarker>("FootstepEventMarker");
  registry.Register<VisibilityToggle>("VisibilityToggle");
  // The player's platforms, springs and pushables.
  registry.Register<MovingPlatform>("MovingPlatform");
  registry.Register<LiftPlatform>("LiftPlatform");
  registry.Register<PlatformSwitch>("PlatformSwitch");
  registry.Register<BounceSpring>("BounceSpring");
  registry.Register<PushableHold>("PushableHold");
  registry.Register<PushableNoFreeze>("PushableNoFreeze");
  // The player's camera zones and surface boundaries.
  registry.Register<CameraTransitionZone>("CameraTransitionZone");
  registry.Register<SurfaceBoundary>("SurfaceBoundary");
  registry.Register<RandomAnimatedProp>("RandomAnimatedProp");
  // The lifts the levers arm.
  registry.Register<RisingProp>("RisingProp");
  registry.Register<AnimatedMover>("AnimatedMover");
  registry.Register<ReactiveProp>("ReactiveProp");
  // The prompt zones' usable objects.
  registry.Register<UsableObject>("UsableObject");
}

}  // namespace vg
