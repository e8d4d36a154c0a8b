#include "camera/rails/CameraRailAnimator.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailAnimator::Reflect(ClassBuilder<CameraRailAnimator>& c) {
  c.Field("playOnStart", &CameraRailAnimator::playOnStart);
}

}  // namespace vg
