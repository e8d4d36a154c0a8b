#include "camera/CameraAnchor.h"

#include "platform/core/Core.h"

namespace vg {

void CameraAnchor::Reflect(ClassBuilder<CameraAnchor>& c) { c.Field("target", &CameraAnchor::target); }

void CameraAnchor::Update() {
  if (target) transform().LookAt(*target);
}

}  // namespace vg
