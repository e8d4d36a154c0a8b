#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;

// The rail's keyed field of view and orthographic size. For now it answers the rail's queries with the values
// of a list without keys.
class CameraRailFovList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Field of view";
  static constexpr float kDefaultFieldOfView = 60.0f;
  static constexpr float kDefaultOrthographicSize = 5.0f;

  static void Reflect(ClassBuilder<CameraRailFovList>& c);
  void Init(CameraRailPath& rail) override;

  // The orthographic size when asked, else the field of view; the camera defaults without keys.
  float GetValue(float percentage, bool orthographic) const;
};

}  // namespace vg
