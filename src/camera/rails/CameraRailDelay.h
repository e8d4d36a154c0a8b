#pragma once

#include "camera/rails/CameraRailPoint.h"

namespace vg {

template <class T>
class ClassBuilder;

// A delay key: the rail eases into and out of it over fractions of its neighbouring segments.
class CameraRailDelay : public CameraRailPoint {
 public:
  static void Reflect(ClassBuilder<CameraRailDelay>& c);

  float easeInRange = 0.1f;
  float easeOutRange = 0.1f;
};

}  // namespace vg
