#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailSpeed;

// The rail's keyed speed. Never chained into a next rail: its last key holds to the end.
class CameraRailSpeedList : public CameraRailPointList {
 public:
  enum class CameraRailInterpolation { None = 0, Linear = 1, Smooth = 2 };

  static constexpr std::string_view kKindName = "Speed";

  static void Reflect(ClassBuilder<CameraRailSpeedList>& c);
  void Init(CameraRailPath& rail) override;

  Ref<CameraRailSpeed> GetSpeedPoint(int index) const;
  void AddSpeedAtControlPoint(CameraRailControlPoint& controlPoint);
  // The fraction is clamped to 0..1.
  Ref<CameraRailSpeed> AddSpeedBetween(CameraRailControlPoint& from, CameraRailControlPoint& to, float fraction);

  bool IsActive() const { return speedsEnabled && Count() > 0; }
  void SetSpeedsEnabled(bool enabled) { speedsEnabled = enabled; }
  // Without keys 0, with a log line; before the first key's percentage its speed, past the segment's end
  // the next key's.
  float GetSpeed(float percentage) const;
  // The slowest key, the first counted twice on a looped rail; +inf without keys.
  float GetMinimumSpeed() const;

  CameraRailInterpolation interpolation = CameraRailInterpolation::Smooth;
  bool speedsEnabled = true;
};

}  // namespace vg
