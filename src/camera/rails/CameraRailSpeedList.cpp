#include "camera/rails/CameraRailSpeedList.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailSpeed.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailSpeedList::Reflect(ClassBuilder<CameraRailSpeedList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("interpolation", &CameraRailSpeedList::interpolation);
  c.Field("speedsEnabled", &CameraRailSpeedList::speedsEnabled);
}

Ref<CameraRailSpeed> CameraRailSpeedList::GetSpeedPoint(int index) const {
  return GetPointAs<CameraRailSpeed>(index);
}

void CameraRailSpeedList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

void CameraRailSpeedList::AddSpeedAtControlPoint(CameraRailControlPoint& controlPoint) {
  Ref<CameraRailSpeed> key = NewKey<CameraRailSpeed>();
  key->speed = 1.0f;
  AddPointAtControlPoint(*key, controlPoint);
  RecalculatePoints();
}

Ref<CameraRailSpeed> CameraRailSpeedList::AddSpeedBetween(CameraRailControlPoint& from, CameraRailControlPoint& to,
                                                          float fraction) {
  Ref<CameraRailSpeed> key = NewKey<CameraRailSpeed>();
  key->speed = 1.0f;
  AddPointBetween(*key, from, to, Mathf::Clamp01(fraction));
  RecalculatePoints();
  return key;
}

float CameraRailSpeedList::GetSpeed(float p) const {
  const int n = Count();
  if (n == 0) {
    Debug::Log("CameraRailSpeedList.GetSpeed: the rail has no speed keys; the speed is 0", this);
    return 0.0f;
  }
  if (n == 1) return GetSpeedPoint(0)->speed;
  if (p >= 1.0f) return GetSpeedPoint(n - 1)->speed;
  p = Mathf::Clamp(p, 0.0f, 0.999f);
  const Segment segment = GetSegment(p);
  const float a = segment.from.As<CameraRailSpeed>()->speed;
  const float b = segment.to.As<CameraRailSpeed>()->speed;
  // Outside the segment the nearer key holds; only the smooth blend reaches past its keys.
  if (segment.t < 0.0f) return a;
  if (segment.t > 1.0f) return b;
  switch (interpolation) {
    case CameraRailInterpolation::None:
      return GetPointAhead(p).As<CameraRailSpeed>()->speed;
    case CameraRailInterpolation::Smooth:
      return Mathf::Lerp(a, b, SmoothFactor(segment.t));
    case CameraRailInterpolation::Linear:
    default:
      return Mathf::Lerp(a, b, LinearFactor(segment.t));
  }
}

float CameraRailSpeedList::GetMinimumSpeed() const {
  float slowest = Mathf::Infinity;
  for (int i = 0; i < LoopedCount(); ++i) {
    if (const Ref<CameraRailSpeed> key = GetSpeedPoint(i)) slowest = Mathf::Min(slowest, key->speed);
  }
  return slowest;
}

}  // namespace vg
