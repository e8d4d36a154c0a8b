#include "world/CameraTransitionZone.h"

#include "platform/core/Core.h"

namespace vg {

void CameraTransitionZone::Reflect(ClassBuilder<CameraTransitionZone>& c) {
  c.Field("distance", &CameraTransitionZone::distance);
  c.Field("baseOffset", &CameraTransitionZone::baseOffset);
}

}  // namespace vg
