#include "camera/rails/CameraRailDelayList.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelay.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailDelayList::Reflect(ClassBuilder<CameraRailDelayList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("minimumSpeedFactor", &CameraRailDelayList::minimumSpeedFactor);
  c.Field("lastPercentage", &CameraRailDelayList::lastPercentage);
  c.Field("startDelay", &CameraRailDelayList::startDelay);
  c.Field("endDelay", &CameraRailDelayList::endDelay);
  c.Field("endpointsCreated", &CameraRailDelayList::endpointsCreated);
}

Ref<CameraRailDelay> CameraRailDelayList::GetDelayPoint(int index) const {
  return GetPointAs<CameraRailDelay>(index);
}

void CameraRailDelayList::Init(CameraRailPath& rail) {
  InitAs(kKindName, rail);
  if (endpointsCreated) return;
  startDelay = NewKey<CameraRailDelay>();
  startDelay->customName = kStartKeyName;
  AddPointAtPercentage(*startDelay, 0.0f);
  endDelay = NewKey<CameraRailDelay>();
  endDelay->customName = kEndKeyName;
  AddPointAtPercentage(*endDelay, 1.0f);
  RecalculatePoints();
  endpointsCreated = true;
}

void CameraRailDelayList::AddDelayAtControlPoint(CameraRailControlPoint& controlPoint) {
  AddPointAtControlPoint(*NewKey<CameraRailDelay>(), controlPoint);
  RecalculatePoints();
}

Ref<CameraRailDelay> CameraRailDelayList::AddDelayBetween(CameraRailControlPoint& from,
                                                          CameraRailControlPoint& to, float fraction) {
  Ref<CameraRailDelay> key = NewKey<CameraRailDelay>();
  AddPointBetween(*key, from, to, fraction);
  RecalculatePoints();
  return key;
}

bool CameraRailDelayList::CheckDelays(float p) {
  if (Mathf::Abs(p - lastPercentage) > kJumpDistance) {
    lastPercentage = p;
    return false;
  }
  if (p == lastPercentage) return false;
  bool reached = false;
  // By index, so that a handler that edits the list cannot take the walk past its end.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Ref<CameraRailDelay> key = points[i].As<CameraRailDelay>();
    if (!key || key == endDelay || !Crossed(lastPercentage, p, key->GetPercentage())) continue;
    if (key == startDelay && !(key->delayTime > 0.0f)) continue;
    reached = true;
    RaiseDelay(*key);
  }
  lastPercentage = p;
  return reached;
}

void CameraRailDelayList::RaiseDelay(const CameraRailDelay& key) {
  if (!DelayReached.empty()) DelayReached.Raise(key.delayTime);
}

float CameraRailDelayList::GetSpeedFactor(float p) const {
  float factor = 1.0f;
  for (int i = 0; i < Count(); ++i) {
    const Ref<CameraRailDelay> key = GetDelayPoint(i);
    if (!key) continue;
    const float at = key->GetPercentage();
    if (key != startDelay) {
      if (const Ref<CameraRailPoint> previous = GetPointWrapped(i - 1)) {
        const float start = Mathf::Lerp(previous->GetPercentage(), at, 1.0f - key->easeInRange);
        if (start < p && p < at) factor = key->easeInCurve.Evaluate((p - start) / (at - start));
      }
    }
    if (key != endDelay) {
      if (const Ref<CameraRailPoint> next = GetPointWrapped(i + 1)) {
        const float end = Mathf::Lerp(at, next->GetPercentage(), key->easeOutRange);
        if (at < p && p < end) factor = key->easeOutCurve.Evaluate((p - at) / (end - at));
      }
    }
  }
  return Mathf::Max(factor, minimumSpeedFactor);
}

}  // namespace vg
