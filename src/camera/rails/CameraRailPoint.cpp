#include "camera/rails/CameraRailPoint.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailPoint::Reflect(ClassBuilder<CameraRailPoint>& c) {
  c.Field("positionMode", &CameraRailPoint::positionMode);
  c.Field("pointName", &CameraRailPoint::pointName);
  c.Field("customName", &CameraRailPoint::customName);
  c.Field("fullName", &CameraRailPoint::fullName);
  c.Field("percentage", &CameraRailPoint::percentage);
  c.Field("curvePercentage", &CameraRailPoint::curvePercentage);
  c.Field("controlPoint", &CameraRailPoint::controlPoint);
  c.Field("index", &CameraRailPoint::index);
  c.Field("fromControlPoint", &CameraRailPoint::fromControlPoint);
  c.Field("toControlPoint", &CameraRailPoint::toControlPoint);
  c.Field("fraction", &CameraRailPoint::fraction);
  c.Field("worldPosition", &CameraRailPoint::worldPosition);
}

void CameraRailPoint::Awake() { SetHideFlags(HideFlags::HideInInspector); }

float CameraRailPoint::GetPercentage() const {
  return positionMode == CameraRailPointMode::AtControlPoint ? controlPoint->percentage : percentage;
}

float CameraRailPoint::GetCurvePercentage() const {
  return positionMode == CameraRailPointMode::AtControlPoint ? controlPoint->curvePercentage
                                                             : curvePercentage;
}

}  // namespace vg
