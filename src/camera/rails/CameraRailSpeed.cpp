#include "camera/rails/CameraRailSpeed.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailSpeed::Reflect(ClassBuilder<CameraRailSpeed>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("speed", &CameraRailSpeed::speed);
}

}  // namespace vg
