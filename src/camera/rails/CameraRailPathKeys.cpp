// CameraRailPath: values of the keyed lists, and index and fraction helpers over percentages.
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

float FractionBetween(float pa, float pb, float p) {
  const float lo = Mathf::Min(pa, pb);
  const float hi = Mathf::Max(pa, pb);
  return Mathf::Clamp01((p - lo) / (hi - lo));
}

}  // namespace

Quaternion CameraRailPath::GetPathOrientation(float value, bool isParameter) const {
  return m_orientationList->GetOrientation(isParameter ? value : PercentageToParameter(value));
}

float CameraRailPath::GetPathFov(float p) const {
  return m_fovList->GetValue(PercentageToParameter(p), false);
}

float CameraRailPath::GetPathOrthographicSize(float p) const {
  return m_fovList->GetValue(PercentageToParameter(p), true);
}

float CameraRailPath::GetPathTilt(float p) const { return m_tiltList->GetTilt(PercentageToParameter(p)); }

float CameraRailPath::GetPathSpeed(float p) const {
  const float u = PercentageToParameter(p);
  return m_speedList->GetSpeed(u) * m_delayList->GetSpeedFactor(u);
}

float CameraRailPath::GetPathEase(float p) const {
  return m_delayList->GetSpeedFactor(PercentageToParameter(p));
}

bool CameraRailPath::CheckEvents(float p) {
  const float u = PercentageToParameter(p);
  m_eventList->CheckEvents(u);
  return m_delayList->CheckDelays(u);
}

int CameraRailPath::GetControlPointIndex(float p) const {
  return Mathf::RoundToInt(static_cast<float>(CurveCount()) * PercentageToParameter(p));
}

int CameraRailPath::GetPointIndexBefore(float p, bool map) const {
  return Mathf::FloorToInt(static_cast<float>(CurveCount()) * (map ? PercentageToParameter(p) : p));
}

int CameraRailPath::GetPointIndexAfter(float p, bool map) const {
  return Mathf::CeilToInt(static_cast<float>(CurveCount()) * (map ? PercentageToParameter(p) : p));
}

int CameraRailPath::GetPointIndexAt(float p) const {
  const float share = 1.0f / static_cast<float>(CurveCount());
  return Mathf::Clamp(Mathf::FloorToInt(PercentageToParameter(p) / share), 0, ControlPointCount() - 1);
}

int CameraRailPath::GetStoredIndex(float p) const {
  const int n = m_storedValueCount;
  return Mathf::Clamp(Mathf::FloorToInt(static_cast<float>(n) * PercentageToParameter(p)), 0, n - 1);
}

int CameraRailPath::GetNearestStoredIndex(float p) const {
  const int n = m_storedValueCount;
  return Mathf::Clamp(Mathf::RoundToInt(static_cast<float>(n - 1) * p), 0, n - 1);
}

float CameraRailPath::GetStoredArcLength(int index) const {
  if (storedArcLengths.empty()) return 0.0f;
  const int curves = CurveCount();
  if (m_loop) {
    // The remainder by CurveCount - 1, as the rails always took it; nothing to take it by below 2 curves.
    index = curves - 1 > 0 ? index % (curves - 1) : 0;
  } else {
    index = Mathf::Clamp(index, 0, curves - 1);
  }
  index = Mathf::Clamp(index, 0, static_cast<int>(storedArcLengths.size()) - 1);
  return storedArcLengths[static_cast<std::size_t>(index)];
}

float CameraRailPath::GetCurveFraction(const CameraRailControlPoint* a, const CameraRailControlPoint* b,
                                       float p) const {
  const float pa = GetPercentageOfPoint(a);
  const float pb = GetPercentageOfPoint(b);
  if (pa == pb) return pa;
  return FractionBetween(pa, pb, p);
}

float CameraRailPath::GetKeyFraction(const CameraRailPoint& a, const CameraRailPoint& b, float p) const {
  return FractionBetween(a.GetPercentage(), b.GetPercentage(), p);
}

float CameraRailPath::UpdatePointFraction(CameraRailPoint& key) const {
  key.fraction = FractionBetween(GetPercentageOfPoint(key.fromControlPoint.get()),
                                 GetPercentageOfPoint(key.toControlPoint.get()), key.GetPercentage());
  return key.fraction;
}

float CameraRailPath::GetPercentageBetween(const CameraRailControlPoint* a, const CameraRailControlPoint* b,
                                           float t) const {
  return Mathf::Lerp(GetPercentageOfPoint(a), GetPercentageOfPoint(b), t);
}

float CameraRailPath::LerpPercentage(float a, float b, float t) const { return Mathf::Lerp(a, b, t); }

float CameraRailPath::GetEaseInStart(const CameraRailDelay& key) const {
  const Ref<CameraRailPoint> previous = m_delayList->GetPointWrapped(Mathf::SubWrap(key.index, 1));
  return Mathf::Lerp(previous->GetPercentage(), key.GetPercentage(), 1.0f - key.easeInRange);
}

float CameraRailPath::GetEaseOutEnd(const CameraRailDelay& key) const {
  const Ref<CameraRailPoint> next = m_delayList->GetPointWrapped(Mathf::AddWrap(key.index, 1));
  const float a = key.GetPercentage();
  const float b = next->GetPercentage();
  return Mathf::Lerp(Mathf::Min(a, b), Mathf::Max(a, b), key.easeOutRange);
}

}  // namespace vg
