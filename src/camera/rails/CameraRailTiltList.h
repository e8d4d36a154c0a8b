#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;

// The rail's keyed tilt. For now it answers the rail's queries with the values of a list without keys.
class CameraRailTiltList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Tilt";

  static void Reflect(ClassBuilder<CameraRailTiltList>& c);
  void Init(CameraRailPath& rail) override;

  // Degrees of roll; none without keys.
  float GetTilt(float percentage) const;
};

}  // namespace vg
