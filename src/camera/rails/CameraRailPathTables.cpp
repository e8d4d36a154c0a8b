// CameraRailPath: the stored tables, their rebuild and the conversions that read them.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"

namespace vg {

int CameraRailPath::ReadableEntries(std::size_t arraySize) const {
  return Mathf::Clamp(m_storedValueCount, 0, static_cast<int>(arraySize));
}

float CameraRailPath::WrapParameter(float x) const {
  return m_loop ? Mathf::Fmod(x, 1.0f) : Mathf::Clamp01(x);
}

float CameraRailPath::PercentageToParameter(float p) const {
  if (p == 0.0f) return 0.0f;
  if (p == 1.0f) return 1.0f;
  const float r = WrapParameter(p);
  const int entries = ReadableEntries(storedParameters.size());
  // A rail never rebuilt has no table to read: the percentage stands for the parameter.
  if (!m_normalised || entries == 0) return r;
  const int m = entries - 1;
  const float s = 1.0f / static_cast<float>(m);
  const int i0 = Mathf::Clamp(Mathf::FloorToInt(static_cast<float>(m) * r), 0, m);
  const int i1 = Mathf::Clamp(i0 + 1, 0, m);
  const float e0 = storedParameters[static_cast<std::size_t>(i0)];
  const float e1 = storedParameters[static_cast<std::size_t>(i1)];
  if (e0 == e1) return e0;
  const float a = static_cast<float>(i0) * s;
  const float b = static_cast<float>(i1) * s;
  return Mathf::Lerp(e0, e1, (r - a) / (b - a));
}

float CameraRailPath::ParameterToPercentage(float u) const {
  const std::size_t n = storedParameters.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (!(u < storedParameters[k])) continue;
    if (k == 0) return 0.0f;
    // Over N, not N - 1, as the rails were tuned with.
    const float count = static_cast<float>(n);
    const float before = storedParameters[k - 1];
    return Mathf::Lerp(static_cast<float>(k - 1) / count, static_cast<float>(k) / count,
                       (u - before) / (storedParameters[k] - before));
  }
  return 1.0f;
}

float CameraRailPath::GetCurvePercentage(float f) const {
  if (ControlPointCount() < 2) return f;
  if (f <= 0.0f) return 0.0f;
  if (f >= 1.0f) return 1.0f;
  if (m_totalArcLength == 0.0f) return f;
  const float target = m_totalArcLength * f;
  const std::vector<float>& lengths = storedCumulativeLengths;
  const int hits = static_cast<int>(lengths.size());
  if (hits == 0 || m_storedValueCount < 2) return target / m_totalArcLength;
  const int count = m_storedValueCount;
  int lo = 0;
  int hi = Mathf::Min(count - 2, hits);
  int i = 0;
  while (lo < hi) {
    i = lo + (hi - lo) / 2;
    if (target > lengths[static_cast<std::size_t>(i)]) {
      lo = i + 1;
    } else {
      hi = i;
    }
  }
  i = Mathf::Clamp(i, 0, hits - 1);
  if (lengths[static_cast<std::size_t>(i)] > target && i > 0) --i;
  const float at = lengths[static_cast<std::size_t>(i)];
  const float lastFraction = static_cast<float>(i) / static_cast<float>(count - 1);
  if (at == target) return lastFraction;
  if (i + 1 >= hits) {
    // No entry after this one: go on from its fraction to 1 over the rest of the length (or from 0 to
    // it when the target lies before the only entry).
    if (target < at) return at > 0.0f ? lastFraction * (target / at) : 0.0f;
    const float rest = m_totalArcLength - at;
    return rest > 0.0f ? lastFraction + (1.0f - lastFraction) * ((target - at) / rest) : lastFraction;
  }
  const float next = lengths[static_cast<std::size_t>(i + 1)];
  return (static_cast<float>(i) + (target - at) / (next - at)) / static_cast<float>(count);
}

Vector3 CameraRailPath::GetPathDirection(float p) const {
  const int entries = ReadableEntries(storedDirections.size());
  if (entries == 0) return Vector3::forward();
  const int m = entries - 1;
  const int i0 = Mathf::Clamp(Mathf::FloorToInt(static_cast<float>(m) * p), 0, m);
  const int i1 = Mathf::Clamp(Mathf::CeilToInt(static_cast<float>(m) * p), 0, m);
  const Vector3 d0 = storedDirections[static_cast<std::size_t>(i0)];
  if (i0 == i1) return d0;
  const float a = static_cast<float>(i0) / static_cast<float>(m);
  const float b = static_cast<float>(i1) / static_cast<float>(m);
  return Vector3::Lerp(d0, storedDirections[static_cast<std::size_t>(i1)], (p - a) / (b - a));
}

void CameraRailPath::RecalculateStoredValues() {
  if (!m_normalised) {
    m_totalArcLength = 0.0f;
    storedArcLengths.clear();
    storedCumulativeLengths.clear();
    storedParameters.clear();
    m_storedPoints.clear();
    storedDirections.clear();
    return;
  }
  if (autoResolution && m_totalArcLength > 0.0f) m_storedPointResolution = m_totalArcLength / 1000.0f;

  const int n = ControlPointCount();
  const float curves = static_cast<float>(CurveCount());
  for (int i = 0; i < n; ++i) {
    CameraRailControlPoint* point = controlPoints[static_cast<std::size_t>(i)].get();
    if (point == nullptr) continue;
    point->percentage = static_cast<float>(i) / curves;
    point->curvePercentage = GetCurvePercentage(point->percentage);
    point->pointName = fmt::format("{}{}", CameraRailControlPoint::kPointNamePrefix, i);
    point->fullName = fmt::format("{}{}{}", gameObject().name(), CameraRailControlPoint::kFullNameInfix, i);
    point->index = i;
    point->SetHideFlags(HideFlags::HideInInspector);
  }
  if (n < 2) return;

  float length = 0.0f;
  for (int c = 0; c < CurveCount(); ++c) {
    const Ref<CameraRailControlPoint> a = GetControlPointWrapped(c);
    const Ref<CameraRailControlPoint> b = GetControlPointWrapped(c + 1);
    if (!a || !b) continue;
    length += Vector3::Distance(a->worldPosition(), a->forwardControlPointWorld()) +
              Vector3::Distance(a->forwardControlPointWorld(), b->backwardControlPointWorld()) +
              Vector3::Distance(b->backwardControlPointWorld(), b->worldPosition());
  }
  m_totalArcLength = length;

  // A resolution that is not a positive number would plan no table or an endless one.
  const float resolution = std::isfinite(m_storedPointResolution) && m_storedPointResolution > 0.0f
                               ? m_storedPointResolution
                               : kDefaultResolution;
  const float wanted = length / resolution;
  const int planned = wanted >= static_cast<float>(kMaximumTableEntries)
                          ? kMaximumTableEntries
                          : Mathf::Max(Mathf::RoundToInt(wanted), 1);
  m_storedValueCount = planned;
  const float step = 1.0f / static_cast<float>(planned * 10);
  const float spacing = length / static_cast<float>(planned - 1);

  std::vector<Vector3> positions;
  std::vector<Vector3> directions;
  std::vector<float> parameters;
  std::vector<float> counters;
  std::vector<float> lengths;
  const float o = m_directionSampleOffset;

  Vector3 prev = SampleWorld(0.0f);
  positions.push_back(prev);
  if (m_loop) {
    directions.push_back(
        Vector3::Normalize(SampleWorld(Mathf::Fmod(o, 1.0f)) - SampleWorld(Mathf::Fmod(1.0f - o, 1.0f))));
  } else {
    directions.push_back(Vector3::Normalize(SampleWorld(Mathf::Clamp01(o)) - SampleWorld(0.0f)));
  }
  parameters.push_back(0.0f);

  float f = 0.0f;
  float g = 0.0f;
  float s = 0.0f;
  float target = spacing;
  while (f < 1.0f) {
    const Vector3 cur = SampleWorld(f);
    const float d = Vector3::Distance(cur, prev);
    if (g + d >= target) {
      const float w = Mathf::Clamp01((target - g) / d);
      parameters.push_back(Mathf::Lerp(f, f + step, w));
      positions.push_back(cur);
      directions.push_back(Vector3::Normalize((prev - SampleWorld(WrapParameter(f - o))) +
                                              (SampleWorld(WrapParameter(f + o)) - prev)));
      counters.push_back(g);
      lengths.push_back(s);
      // The counter restarts at the target and the step's distance is added again below: entries come
      // a little closer than planned, and the rails were tuned that way.
      g = target;
      target += spacing;
    }
    f += step;
    g += d;
    s += d;
    prev = cur;
  }
  parameters.push_back(1.0f);
  positions.push_back(SampleWorld(1.0f));
  const float ahead = m_loop ? Mathf::Fmod(f + o, 1.0f) : 1.0f;
  directions.push_back(Vector3::Normalize(SampleWorld(ahead) - SampleWorld(WrapParameter(f - o))));

  m_storedValueCount = static_cast<int>(parameters.size());
  storedParameters = std::move(parameters);
  m_totalArcLength = s;
  m_storedPoints = std::move(positions);
  storedDirections = std::move(directions);
  storedArcLengths = std::move(counters);
  storedCumulativeLengths = std::move(lengths);
  Recalculated.Raise();
}

void CameraRailPath::SetStoredPointResolution(float value) {
  m_storedPointResolution = Mathf::Clamp(value, m_totalArcLength / 10000.0f, 10.0f);
}

}  // namespace vg
