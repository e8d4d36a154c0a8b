#include "camera/RegisterCameraComponents.h"

#include "camera/FollowCamera.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterCameraComponents(Registry& registry) { registry.Register<FollowCamera>("FollowCamera"); }

}  // namespace vg
