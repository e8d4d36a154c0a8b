#include "camera/rails/CameraRailTiltList.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailTilt.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailTiltList::Reflect(ClassBuilder<CameraRailTiltList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("interpolation", &CameraRailTiltList::interpolation);
  c.Field("autoTiltEnabled", &CameraRailTiltList::autoTiltEnabled);
  c.Field("autoTiltStrength", &CameraRailTiltList::autoTiltStrength);
}

Ref<CameraRailTilt> CameraRailTiltList::GetTiltPoint(int index) const {
  return GetPointAs<CameraRailTilt>(index);
}

void CameraRailTiltList::Init(CameraRailPath& rail) {
  InitKeyingAs(kKindName, rail, AddedPoint(&CameraRailTiltList::AddTiltAtControlPoint));
}

void CameraRailTiltList::Deinit() { DeinitKeying(AddedPoint(&CameraRailTiltList::AddTiltAtControlPoint)); }

void CameraRailTiltList::AddTiltAtControlPoint(CameraRailControlPoint& controlPoint) {
  Ref<CameraRailTilt> key = NewKey<CameraRailTilt>();
  key->tilt = 0.0f;
  AddPointAtControlPoint(*key, controlPoint);
  RecalculatePoints();
}

Ref<CameraRailTilt> CameraRailTiltList::AddTiltBetween(CameraRailControlPoint& from, CameraRailControlPoint& to,
                                                       float fraction, float tilt) {
  Ref<CameraRailTilt> key = NewKey<CameraRailTilt>();
  key->tilt = tilt;
  AddPointBetween(*key, from, to, fraction);
  RecalculatePoints();
  return key;
}

float CameraRailTiltList::GetTilt(float p) const {
  const int n = Count();
  if (n == 0) return 0.0f;
  if (n == 1) return GetTiltPoint(0)->tilt;
  p = Mathf::Clamp01(p);
  if (interpolation == CameraRailInterpolation::None) return GetPointAhead(p).As<CameraRailTilt>()->tilt;
  const Segment segment = GetSegment(p);
  const float a = segment.from.As<CameraRailTilt>()->tilt;
  const float b = segment.to.As<CameraRailTilt>()->tilt;
  const float t = interpolation == CameraRailInterpolation::Smooth ? SmoothFactor(segment.t)
                                                                   : LinearFactor(segment.t);
  return Mathf::LerpAngle(a, b, t);
}

void CameraRailTiltList::AutoTilt(CameraRailTilt& key) {
  if (!path) {
    Debug::LogError("CameraRailTiltList.AutoTilt: the list has no rail", this);
    return;
  }
  const float q = key.GetPercentage();
  const Vector3 before = path->GetPathPosition(q - kAutoTiltSampleOffset);
  const Vector3 at = path->GetPathPosition(q);
  const Vector3 after = path->GetPathPosition(q + kAutoTiltSampleOffset);
  const Vector3 turn = ((after - at) - (at - before)).normalized();
  const Vector3 v = Quaternion::LookRotation(-path->GetPathDirection(q)) * turn;
  const float angle = Vector2::Angle(Vector2(0.0f, 1.0f), Vector2(v.x, v.y));
  // A turn with no depth component leans fully; a straight rail (no turn at all) not at all.
  const float depth = Mathf::Abs(v.z);
  const float lean = depth > 0.0f ? Mathf::Abs(v.y) / depth : (v.y != 0.0f ? Mathf::Infinity : 0.0f);
  const float factor = Mathf::Min(lean + Mathf::Abs(v.x), 1.0f);
  key.tilt = -angle * autoTiltStrength * factor;
}

void CameraRailTiltList::AutoTiltAll() {
  for (const Ref<CameraRailPoint>& point : points) {
    if (const Ref<CameraRailTilt> key = point.As<CameraRailTilt>()) AutoTilt(*key);
  }
}

}  // namespace vg
