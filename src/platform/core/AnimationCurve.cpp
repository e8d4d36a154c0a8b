#include "platform/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vg {

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  m_keys = std::move(keys);
}

void AnimationCurve::CheckIndex(int index) const {
  if (index < 0 || index >= length()) {
    throw std::out_of_range("Keyframe index " + std::to_string(index) + " is out of range of " +
                            std::to_string(length()) + " keys");
  }
}

const Keyframe& AnimationCurve::operator[](int index) const {
  CheckIndex(index);
  return m_keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::IndexAtTime(float time) const {
  for (int i = 0; i < length(); ++i) {
    if (m_keys[static_cast<std::size_t>(i)].time == time) return i;
  }
  return -1;
}

int AnimationCurve::Insert(const Keyframe& key) {
  const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  // Insert first: it may reallocate, so the index is taken from the returned iterator afterwards.
  const auto inserted = m_keys.insert(at, key);
  return static_cast<int>(inserted - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

int AnimationCurve::AddKey(const Keyframe& key) {
  if (IndexAtTime(key.time) >= 0) return -1;
  return Insert(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  CheckIndex(index);
  Keyframe moved = key;
  const int clash = IndexAtTime(key.time);
  if (clash >= 0 && clash != index) moved.time = m_keys[static_cast<std::size_t>(index)].time;
  m_keys.erase(m_keys.begin() + index);
  return Insert(moved);
}

void AnimationCurve::RemoveKey(int index) {
  CheckIndex(index);
  m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  if (time <= m_keys.front().time || m_keys.size() == 1) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  // NaN fails both tests above; hold the first value rather than search with it.
  if (std::isnan(time)) return m_keys.front().value;
  // The first key after `time`; its predecessor starts the segment, so the segment's length is positive.
  const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const double dt = static_cast<double>(k1.time) - k0.time;
  const double s = (static_cast<double>(time) - k0.time) / dt;
  const double s2 = s * s, s3 = s2 * s;
  const double m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
  // h00 * p0 + h01 * p1 written as p0 + h01 * (p1 - p0), so a flat segment stays exactly flat.
  const double h01 = -2.0 * s3 + 3.0 * s2;
  const double h10 = s3 - 2.0 * s2 + s;
  const double h11 = s3 - s2;
  const double p0 = k0.value, p1 = k1.value;
  return static_cast<float>(p0 + h01 * (p1 - p0) + h10 * m0 + h11 * m1);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, value}});
  return AnimationCurve({Keyframe{timeStart, value}, Keyframe{timeEnd, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

}  // namespace vg
