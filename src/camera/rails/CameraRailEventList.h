#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;

// The rail's keyed events. For now it answers the rail's queries with the values of a list without keys.
class CameraRailEventList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Event";

  static void Reflect(ClassBuilder<CameraRailEventList>& c);
  void Init(CameraRailPath& rail) override;

  // Acts on the keys crossed since the last check.
  void CheckEvents(float percentage);
};

}  // namespace vg
