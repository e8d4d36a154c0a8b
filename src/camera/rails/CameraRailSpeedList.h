#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;

// The rail's keyed speed. For now it answers the rail's queries with the values of a list without keys.
class CameraRailSpeedList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Speed";

  static void Reflect(ClassBuilder<CameraRailSpeedList>& c);
  void Init(CameraRailPath& rail) override;

  // A list without keys gives 0.
  float GetSpeed(float percentage) const;
};

}  // namespace vg
