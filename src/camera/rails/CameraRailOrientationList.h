#pragma once

#include <string_view>

#include "camera/rails/CameraRailPointList.h"
#include "platform/core/Quaternion.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailOrientation;

// How rotations blend between keys; the two squad members blend alike.
enum class CameraRailOrientationInterpolation { None = 0, Linear = 1, Smooth = 2, Squad = 3, Squad2 = 4 };

// The rail's keyed rotations. While bound it gives every control point added to the rail a key.
class CameraRailOrientationList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Orientation";

  static void Reflect(ClassBuilder<CameraRailOrientationList>& c);
  void Init(CameraRailPath& rail) override;
  void Deinit() override;
  // Look-at keys turn toward their targets' current positions here, and nowhere else.
  void RecalculatePoints() override;

  // A key on the point looking along its forward handle, or along the rail where the handle is zero.
  void AddOrientationAtControlPoint(CameraRailControlPoint& controlPoint);
  Ref<CameraRailOrientation> AddOrientationBetween(CameraRailControlPoint& from, CameraRailControlPoint& to,
                                                   float fraction, Quaternion rotation);
  Ref<CameraRailOrientation> GetOrientationPoint(int index) const;
  // Not a number reads as 0; never a rotation with a NaN in it.
  Quaternion GetOrientation(float percentage) const;

  CameraRailOrientationInterpolation orientationInterpolation = CameraRailOrientationInterpolation::Squad2;

 private:
  Quaternion Blend(float percentage) const;
};

}  // namespace vg
