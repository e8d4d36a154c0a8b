#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Orbits a target while the right mouse button is held; W and S change the distance.
class FreeFlyCamera : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FreeFlyCamera>& c);
  void Start() override;
  void Update() override;

  // One turn added or taken below -360 and above 360, then the clamp.
  static float WrapAndClamp(float angle, float min, float max);

  Ref<Transform> orbitTarget;
  float orbitDistance = 0.0f;  // 30 at start; the wanted distance after each placement
  float orbitYawFactor = 250.0f;
  float orbitPitchFactor = 120.0f;
  float orbitPitchMin = -20.0f;
  float orbitPitchMax = 80.0f;
  float orbitYaw = 0.0f;
  float orbitPitch = 0.0f;
  float wantedDistance = 10.0f;
};

}  // namespace vg
