#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"
#include "platform/core/Quaternion.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;

// The rail's keyed rotations along the rail. For now it answers the rail's queries with the values of a list
// without keys.
class CameraRailOrientationList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Orientation";

  static void Reflect(ClassBuilder<CameraRailOrientationList>& c);
  void Init(CameraRailPath& rail) override;

  // The rotation at a curve parameter; the identity until keys are blended.
  Quaternion GetOrientation(float percentage) const;
  // A key on the control point; nothing is added until the orientation keys exist.
  void AddOrientationAtControlPoint(CameraRailControlPoint& controlPoint);
};

}  // namespace vg
