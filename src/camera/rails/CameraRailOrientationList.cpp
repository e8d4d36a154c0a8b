#include "camera/rails/CameraRailOrientationList.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailOrientationList::Reflect(ClassBuilder<CameraRailOrientationList>& c) {
  c.Inherit<CameraRailPointList>();
}

void CameraRailOrientationList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

Quaternion CameraRailOrientationList::GetOrientation(float /*percentage*/) const {
  return Quaternion::Identity();
}

void CameraRailOrientationList::AddOrientationAtControlPoint(CameraRailControlPoint& /*controlPoint*/) {}

}  // namespace vg
