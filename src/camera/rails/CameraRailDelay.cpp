#include "camera/rails/CameraRailDelay.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailDelay::Reflect(ClassBuilder<CameraRailDelay>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("easeInRange", &CameraRailDelay::easeInRange);
  c.Field("easeOutRange", &CameraRailDelay::easeOutRange);
}

}  // namespace vg
