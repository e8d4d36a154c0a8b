#pragma once

#include "camera/rails/CameraRailPoint.h"

namespace vg {

template <class T>
class ClassBuilder;

// A tilt key: the camera's roll in degrees at the key.
class CameraRailTilt : public CameraRailPoint {
 public:
  // A key made by hand; the list's own add operations set 0 or a given tilt.
  static constexpr float kDefaultTilt = 60.0f;

  static void Reflect(ClassBuilder<CameraRailTilt>& c);

  float tilt = kDefaultTilt;
};

}  // namespace vg
