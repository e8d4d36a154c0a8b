#include "camera/rails/CameraRailDelay.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailDelay::Reflect(ClassBuilder<CameraRailDelay>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("delayTime", &CameraRailDelay::delayTime);
  c.Field("easeInRange", &CameraRailDelay::easeInRange);
  c.Field("easeInCurve", &CameraRailDelay::easeInCurve);
  c.Field("easeOutRange", &CameraRailDelay::easeOutRange);
  c.Field("easeOutCurve", &CameraRailDelay::easeOutCurve);
}

}  // namespace vg
