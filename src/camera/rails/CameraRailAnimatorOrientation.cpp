// CameraRailAnimator: the orientation modes.
#include "camera/rails/CameraRailAnimator.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailAnimator::SetOrientationMode(int mode) { (void)mode; }

Quaternion CameraRailAnimator::GetOrientation(int mode, float p, bool normalised) {
  (void)mode;
  (void)p;
  (void)normalised;
  return Quaternion::identity();
}

Quaternion CameraRailAnimator::GetAnimationRotation(float p, bool normalised) {
  (void)p;
  (void)normalised;
  return Quaternion::identity();
}

Quaternion CameraRailAnimator::GetMouseLookRotation() { return Quaternion::identity(); }

}  // namespace vg
