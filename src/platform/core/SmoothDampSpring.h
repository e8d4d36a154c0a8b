#pragma once

#include "platform/core/Mathf.h"

namespace vg::detail {

// The critically damped spring behind Vector2 and Vector3 SmoothDamp.
template <class V>
V SmoothDampSpring(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V originalTarget = target;
  const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  // Never overshoot; arriving stops the spring (a zero velocity, not 0/0 when the frame time is 0).
  if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = V::zero();
  }
  return output;
}

}  // namespace vg::detail
