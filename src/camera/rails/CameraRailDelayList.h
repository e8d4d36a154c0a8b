#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"

namespace vg {

template <class T>
class ClassBuilder;

// The rail's keyed delays and their easing. For now it answers the rail's queries with the values of a list
// without keys.
class CameraRailDelayList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Delay";

  static void Reflect(ClassBuilder<CameraRailDelayList>& c);
  void Init(CameraRailPath& rail) override;

  // The easing factor at a curve parameter; full speed without keys.
  float GetSpeedFactor(float percentage) const;
  // Raises the delays crossed since the last check; true when one was reached.
  bool CheckDelays(float percentage);
};

}  // namespace vg
