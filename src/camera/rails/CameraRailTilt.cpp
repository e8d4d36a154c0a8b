#include "camera/rails/CameraRailTilt.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailTilt::Reflect(ClassBuilder<CameraRailTilt>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("tilt", &CameraRailTilt::tilt);
}

}  // namespace vg
