#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailFov;

// The rail's keyed field of view and orthographic size. Every control point added to the rail gets a
// key; on a chained rail the last segment blends into the next rail's first key.
class CameraRailFovList : public CameraRailPointList {
 public:
  enum class CameraRailInterpolation { None = 0, Linear = 1, Smooth = 2 };
  // Which of the two values a key drives; kept with the scene, nothing here reads it.
  enum class CameraRailFovTarget { FieldOfView = 0, OrthographicSize = 1, Both = 2 };

  static constexpr std::string_view kKindName = "Field of view";
  static constexpr float kDefaultFieldOfView = 60.0f;
  static constexpr float kDefaultOrthographicSize = 5.0f;

  static void Reflect(ClassBuilder<CameraRailFovList>& c);
  void Init(CameraRailPath& rail) override;
  void Deinit() override;

  Ref<CameraRailFov> GetFovPoint(int index) const;
  // The camera's current values.
  void AddFovAtControlPoint(CameraRailControlPoint& controlPoint);
  Ref<CameraRailFov> AddFovBetween(CameraRailControlPoint& from, CameraRailControlPoint& to, float fraction,
                                   float fieldOfView, float orthographicSize);

  // The orthographic size when asked, else the field of view; the camera's without keys. No stepped mode:
  // none blends as linear does.
  float GetValue(float percentage, bool orthographic) const;
  // The current camera's, else the first camera's, else 60 and 5.
  float GetDefaultFieldOfView() const;
  float GetDefaultOrthographicSize() const;

  CameraRailInterpolation interpolation = CameraRailInterpolation::Smooth;
  bool fovEnabled = false;
};

}  // namespace vg
