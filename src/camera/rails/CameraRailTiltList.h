#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailTilt;

// The rail's keyed roll in degrees, blended the short way round. Every control point added to the rail
// gets a key; on a chained rail the last segment blends into the next rail's first key.
class CameraRailTiltList : public CameraRailPointList {
 public:
  enum class CameraRailInterpolation { None = 0, Linear = 1, Smooth = 2 };

  static constexpr std::string_view kKindName = "Tilt";
  // How far before and after a key the automatic tilt samples the rail.
  static constexpr float kAutoTiltSampleOffset = 0.1f;

  static void Reflect(ClassBuilder<CameraRailTiltList>& c);
  void Init(CameraRailPath& rail) override;
  void Deinit() override;

  Ref<CameraRailTilt> GetTiltPoint(int index) const;
  void AddTiltAtControlPoint(CameraRailControlPoint& controlPoint);
  Ref<CameraRailTilt> AddTiltBetween(CameraRailControlPoint& from, CameraRailControlPoint& to, float fraction,
                                     float tilt);

  // None without keys; with no blend, the key ahead's tilt.
  float GetTilt(float percentage) const;
  // Banks the key into the rail's turn there: 0 where the rail runs straight.
  void AutoTilt(CameraRailTilt& key);
  void AutoTiltAll();

  CameraRailInterpolation interpolation = CameraRailInterpolation::Smooth;
  bool autoTiltEnabled = true;
  float autoTiltStrength = 1.0f;
};

}  // namespace vg
