#include "camera/rails/CameraRailOrientation.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailOrientation::Reflect(ClassBuilder<CameraRailOrientation>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("rotation", &CameraRailOrientation::rotation);
  c.Field("lookTarget", &CameraRailOrientation::lookTarget);
}

}  // namespace vg
