#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// A pivot that follows a target and turns by left-button drag, or slowly by itself; the main camera is
// its child at an eased distance (right-button drag and the wheel zoom).
class OrbitMouseCamera : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<OrbitMouseCamera>& c);
  void Start() override;
  void Update() override;

  Ref<Transform> pivotTarget;
  bool allowMouse = true;
  float autoRotateSpeed = 0.05f;  // degrees per frame, not per second
  Ref<Transform> orbitCamera;     // the main camera, taken at start
  float wantedYaw = 0.0f;
  float wantedPitch = 0.0f;
  float currentYaw = 0.0f;
  float currentPitch = 0.0f;  // not limited
  float wantedZoom = 0.0f;    // a wheel value of 1 or more takes it to 0 or below
};

}  // namespace vg
