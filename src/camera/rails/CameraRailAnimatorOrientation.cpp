// CameraRailAnimator: the orientation modes, the blend after a change of mode and the mouse look.
#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Application.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace vg {

void CameraRailAnimator::SetOrientationMode(int mode) {
  if (mode == orientationMode) return;
  orientationBlendTimer = 0.0f;
  previousOrientationMode = orientationMode;
  orientationMode = mode;
}

Quaternion CameraRailAnimator::GetOrientation(int mode, float p, bool normalised) {
  switch (mode) {
    case kKeyed: {
      CameraRailPath& rail = *GetPath();
      const Ref<CameraRailOrientationList>& keys = rail.orientationList();
      if (!keys) return Quaternion::identity();
      return keys->GetOrientation(normalised ? p : rail.PercentageToParameter(p));
    }
    case kLookAtTarget: {
      if (!lookTarget) return Quaternion::LookRotation(Vector3::forward(), upVector);
      return Quaternion::LookRotation(lookTarget->position() - GetPath()->GetPathPosition(p, false),
                                      upVector);
    }
    case kMouseLook:
      // Editing has no mouse to follow: the rail's direction alone, as in following the rail.
      if (!Application::isPlaying()) return GetOrientation(kFollowRail, p, normalised);
      return Quaternion::LookRotation(GetPath()->GetPathDirection(p, true)) * GetMouseLookRotation();
    case kFollowRail:
    case kFollowRailBackward: {
      CameraRailPath& rail = *GetPath();
      const Vector3 direction = rail.GetPathDirection(p, true);
      const Ref<CameraRailTiltList>& tilts = rail.tiltList();
      const float tilt = tilts ? tilts->GetTilt(rail.PercentageToParameter(p)) : 0.0f;
      // The tilt turns about the rail object's own forward axis: a roll while that object is unrotated.
      return Quaternion::LookRotation(mode == kFollowRail ? direction : -direction) *
             Quaternion::Euler(transform().forward() * -tilt);
    }
    case kLookFromAhead: {
      if (!lookTarget) return Quaternion::identity();
      CameraRailPath& rail = *GetPath();
      const Vector3 target = lookTarget->position();
      const float nearest = rail.GetNearestPercentage(target, false, kNearestPasses);
      const float ahead = Mathf::Clamp01(nearest + lookAhead);
      return Quaternion::LookRotation(target - rail.GetPathPosition(ahead, false));
    }
    case kNoTurn:
      return Quaternion::identity();
    case kFixedDirection:
      return Quaternion::LookRotation(fixedDirection);
    case kOwnRotation:
      return animatedObject ? animatedObject->rotation() : Quaternion::identity();
    default:
      return Quaternion::identity();
  }
}

Quaternion CameraRailAnimator::GetAnimationRotation(float p, bool normalised) {
  Quaternion q = GetOrientation(orientationMode, p, normalised);
  if (smoothOrientationChange && orientationBlendTimer < orientationBlendTime) {
    const Quaternion from = GetOrientation(previousOrientationMode, p, normalised);
    const float s = Mathf::SmoothStep(0.0f, 1.0f, orientationBlendTimer / orientationBlendTime);
    q = Quaternion::Slerp(from, q, s);
  }
  // Relative to the rail object's rotation.
  return q * transform().rotation();
}

Quaternion CameraRailAnimator::GetMouseLookRotation() {
  if (!animatedObject) return Quaternion::identity();
  const int w = Screen::width();
  const int h = Screen::height();
  // A minimised window has no size to measure the mouse against; a NaN turn would reach the camera.
  if (w <= 0 || h <= 0) return Quaternion::identity();
  const Vector3 mouse = input::Input::mousePosition();
  const float width = static_cast<float>(w);
  const float height = static_cast<float>(h);
  // From -90 at the left or top edge to +90 at the right or bottom edge.
  const float yaw = (mouse.x - width * 0.5f) / width * 180.0f;
  const float pitch = Mathf::Clamp((height - mouse.y - height * 0.5f) / height * 180.0f, pitchMin, pitchMax);
  return Quaternion::Euler(pitch, yaw, 0.0f);
}

}  // namespace vg
