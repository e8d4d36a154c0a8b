#include "camera/rails/CameraRailFov.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailFov::Reflect(ClassBuilder<CameraRailFov>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("fieldOfView", &CameraRailFov::fieldOfView);
  c.Field("orthographicSize", &CameraRailFov::orthographicSize);
}

}  // namespace vg
