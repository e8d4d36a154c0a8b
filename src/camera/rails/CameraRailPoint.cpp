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
  c.Field("reservedValue", &CameraRailPoint::reservedValue);
}

void CameraRailPoint::Awake() { SetHideFlags(HideFlags::HideInInspector); }

// A key whose anchor was destroyed answers with the values it last took from it, until the next
// recalculation anchors it again.
float CameraRailPoint::GetPercentage() const {
  const CameraRailControlPoint* anchor = controlPoint.get();
  return positionMode == CameraRailPointMode::AtControlPoint && anchor != nullptr ? anchor->percentage
                                                                                  : percentage;
}

float CameraRailPoint::GetCurvePercentage() const {
  const CameraRailControlPoint* anchor = controlPoint.get();
  return positionMode == CameraRailPointMode::AtControlPoint && anchor != nullptr ? anchor->curvePercentage
                                                                                  : curvePercentage;
}

}  // namespace vg
