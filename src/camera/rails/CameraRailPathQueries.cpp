// CameraRailPath: counts, control-point access and sampling positions along the rail.
#include <algorithm>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/PathMath.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

constexpr int kRefineSamples = 12;

}  // namespace

int CameraRailPath::CurveCount() const {
  const int n = ControlPointCount();
  if (n < 2) return 0;
  return (m_loop ? n : n - 1) + (IsChained() ? 1 : 0);
}

int CameraRailPath::RealPointCount() const {
  const int n = ControlPointCount();
  if (n == 0) return 0;
  return n + (m_loop ? 1 : 0) + (IsChained() ? 1 : 0);
}

bool CameraRailPath::IsChained() const { return m_nextPath && m_continueIntoNextPath; }

Ref<CameraRailControlPoint> CameraRailPath::GetControlPoint(int index) const {
  const int n = ControlPointCount();
  const bool chained = IsChained();
  if (n > 0 && index >= 0) {
    if (index < n) return controlPoints[static_cast<std::size_t>(index)];
    if (m_loop && (!chained || index == n)) return controlPoints[static_cast<std::size_t>(index % n)];
    if (chained) return m_nextPath->GetControlPoint(index % n);
  }
  // An empty rail has no point to give, whatever the index (no remainder by a zero count).
  if (index < 0 && !m_loop) {
    Debug::LogError("CameraRailPath.GetControlPoint: a negative index has no control point", this);
  } else {
    Debug::LogError("CameraRailPath.GetControlPoint: the index is outside the rail's control points", this);
  }
  return {};
}

Ref<CameraRailControlPoint> CameraRailPath::GetControlPointWrapped(int index) const {
  return GetControlPoint(WrapPointIndex(index));
}

int CameraRailPath::WrapPointIndex(int index) const {
  const int curves = CurveCount();
  if (ControlPointCount() == 0) return -1;
  if (!m_loop) return Mathf::Clamp(index, 0, curves);
  if (index >= curves) index -= curves;
  if (index < 0) index += curves;
  return index;
}

int CameraRailPath::WrapCurveIndex(int index) const {
  const int curves = CurveCount();
  if (ControlPointCount() == 0 || curves == 0) return -1;
  if (!m_loop) return Mathf::Clamp(index, 0, curves - 1);
  // Looped: the index taken round the curves, always inside 0..CurveCount-1.
  const int r = index % curves;
  return r < 0 ? r + curves : r;
}

int CameraRailPath::IndexOf(const CameraRailControlPoint* point) const {
  for (std::size_t i = 0; i < controlPoints.size(); ++i) {
    if (point != nullptr && controlPoints[i].get() == point) return static_cast<int>(i);
  }
  return -1;
}

float CameraRailPath::GetPercentageOfPoint(const CameraRailControlPoint* point) const {
  return static_cast<float>(IndexOf(point)) / static_cast<float>(CurveCount());
}

float CameraRailPath::GetPercentageOfIndex(int index) const {
  return static_cast<float>(index) / static_cast<float>(CurveCount());
}

Vector3 CameraRailPath::GetPathPosition(float value, bool isParameter) const {
  if (ControlPointCount() < 2) {
    Debug::LogError("CameraRailPath.GetPathPosition: a rail needs at least two control points", this);
    return ControlPointCount() == 1 && controlPoints[0] ? controlPoints[0]->worldPosition() : Vector3::zero();
  }
  const float u = isParameter ? value : PercentageToParameter(value);
  const int curves = CurveCount();
  const float share = 1.0f / static_cast<float>(curves);
  const int i = Mathf::FloorToInt(u / share);
  const float t = Mathf::Clamp01((u - static_cast<float>(i) * share) * static_cast<float>(curves));
  const Ref<CameraRailControlPoint> a = GetControlPointWrapped(i);
  // A parameter that is not a number gives INT_MIN: neighbours wrap instead of overflowing.
  const Ref<CameraRailControlPoint> b = GetControlPointWrapped(Mathf::AddWrap(i, 1));
  if (!a || !b) return Vector3::zero();
  switch (m_interpolation) {
    case CameraRailInterpolation::Linear:
      return Vector3::Lerp(a->worldPosition(), b->worldPosition(), t);
    case CameraRailInterpolation::SmoothStep:
      return Vector3::Lerp(a->worldPosition(), b->worldPosition(), PathMath::SmoothStep(t));
    case CameraRailInterpolation::CatmullRom:
    case CameraRailInterpolation::Hermite: {
      const Ref<CameraRailControlPoint> before = GetControlPointWrapped(Mathf::SubWrap(i, 1));
      const Ref<CameraRailControlPoint> after = GetControlPointWrapped(Mathf::AddWrap(i, 2));
      if (!before || !after) return Vector3::zero();
      if (m_interpolation == CameraRailInterpolation::CatmullRom) {
        return PathMath::CatmullRom(before->worldPosition(), a->worldPosition(), b->worldPosition(),
                                    after->worldPosition(), t);
      }
      return PathMath::Hermite(before->worldPosition(), a->worldPosition(), b->worldPosition(),
                               after->worldPosition(), t, hermiteTension, hermiteBias);
    }
    case CameraRailInterpolation::Bezier:
      return PathMath::CubicBezier(t, a->worldPosition(), a->forwardControlPointWorld(),
                                   b->backwardControlPointWorld(), b->worldPosition());
  }
  return Vector3::zero();
}

float CameraRailPath::GetNearestPercentage(Vector3 position, bool isParameter, int passes) const {
  float best = 0.0f;
  float bestDistance = Mathf::Infinity;
  // Ten samples, the step summed in single precision as the search always did.
  for (float x = 0.0f; x < 1.0f; x += 0.1f) {
    const float d = (position - GetPathPosition(x, isParameter)).sqrMagnitude();
    if (d < bestDistance) {
      best = x;
      bestDistance = d;
    }
  }
  return GetNearestPercentage(best, position, isParameter, passes);
}

float CameraRailPath::GetNearestPercentage(float start, Vector3 position, bool isParameter,
                                           int passes) const {
  float best = start;
  float bestDistance = (position - GetPathPosition(start, isParameter)).sqrMagnitude();
  float second = best;
  float secondDistance = bestDistance;
  float step = 0.1f;
  for (int pass = 0; pass < passes; ++pass) {
    const float half = step / 1.8f;
    step = step / 10.0f;
    const float centre = best;
    // The span holds 2/1.8 of the old step, 11.1 new ones: twelve samples. Counting them ends the scan
    // once the step is too small to move x any more.
    int samples = 0;
    for (float x = centre - half; x < centre + half && samples < kRefineSamples; x += step, ++samples) {
      float sample = Mathf::Fmod(x, 1.0f);
      if (sample < 0.0f) sample += 1.0f;
      const float d = (position - GetPathPosition(sample, isParameter)).sqrMagnitude();
      if (d < bestDistance) {
        second = best;
        secondDistance = bestDistance;
        best = sample;
        bestDistance = d;
      } else if (d < secondDistance) {
        second = sample;
        secondDistance = d;
      }
    }
  }
  if (bestDistance == 0.0f && secondDistance == 0.0f) return best;
  return Mathf::Clamp01(Mathf::Lerp(best, second, bestDistance / (bestDistance + secondDistance)));
}

}  // namespace vg
