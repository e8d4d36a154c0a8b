#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class ReflectionProbe;
class Transform;

// Keeps the reflection probe on its object at the main camera's mirror image below the ground plane
// (y = 0) and captures it again every frame, so reflections on the ground match the view. Without a probe
// or a main camera at start it warns once and does nothing.
class ReflectionProbeFollower : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ReflectionProbeFollower>& c);
  void Start() override;
  void Update() override;

  Ref<ReflectionProbe> probe;      // the probe on the same object, taken at start
  Ref<Transform> viewTransform;    // the main camera's, taken at start

 private:
  bool m_warnedMissing = false;
};

}  // namespace vg
