#pragma once

#include <utility>
#include <vector>

namespace vg {

// Tangents are slopes in value per unit of time. An infinite tangent holds the key's value (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A float curve over time, keys kept sorted by time. Between keys it is a cubic Hermite spline; before the
// first key it holds the first value and after the last the last value. An empty curve is 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

  const std::vector<Keyframe>& keys() const { return m_keys; }
  // Sorts by time (stable, so equal times keep their order).
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(m_keys.size()); }
  // Checked: throws std::out_of_range.
  const Keyframe& operator[](int index) const;

  // Returns the new key's index, or -1 (and changes nothing) when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces the key at index and re-sorts; returns its new index. When another key already sits at the
  // new time, the moved key keeps its old time. Checked index.
  int MoveKey(int index, const Keyframe& key);
  // Checked index.
  void RemoveKey(int index);

  float Evaluate(float time) const;

  // Straight line: both keys carry the slope as their tangents.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  int IndexAtTime(float time) const;
  int Insert(const Keyframe& key);
  void CheckIndex(int index) const;

  std::vector<Keyframe> m_keys;
};

}  // namespace vg
