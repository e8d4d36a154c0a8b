#pragma once

#include "camera/rails/CameraRailPoint.h"

namespace vg {

template <class T>
class ClassBuilder;

// A speed key: the rail animator's speed factor at the key.
class CameraRailSpeed : public CameraRailPoint {
 public:
  // A speed of 0 would stop the animator for good.
  static constexpr float kMinimumSpeed = 0.0000001f;

  static void Reflect(ClassBuilder<CameraRailSpeed>& c);

  void SetSpeed(float value) { speed = value > kMinimumSpeed ? value : kMinimumSpeed; }

  float speed = 1.0f;
};

}  // namespace vg
