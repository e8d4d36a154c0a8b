#pragma once

#include "camera/rails/CameraRailPoint.h"

namespace vg {

template <class T>
class ClassBuilder;

// A field-of-view key: a perspective field of view and an orthographic size; the camera takes the one
// that matches its projection.
class CameraRailFov : public CameraRailPoint {
 public:
  static void Reflect(ClassBuilder<CameraRailFov>& c);

  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
};

}  // namespace vg
