#pragma once

#include "camera/rails/CameraRailPoint.h"
#include "platform/core/AnimationCurve.h"

namespace vg {

template <class T>
class ClassBuilder;

// A delay key: a pause raised when the rail crosses it, and the speed factor over fractions of the
// segments before and after it. The straight default curves leave the speed as it is.
class CameraRailDelay : public CameraRailPoint {
 public:
  static void Reflect(ClassBuilder<CameraRailDelay>& c);

  float delayTime = 0.0f;
  float easeInRange = 0.1f;
  AnimationCurve easeInCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  float easeOutRange = 0.1f;
  AnimationCurve easeOutCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace vg
