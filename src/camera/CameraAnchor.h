#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Keeps its object facing the target, every frame, with the world up as the up hint.
class CameraAnchor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CameraAnchor>& c);
  void Update() override;

  Ref<Transform> target;  // setting
};

}  // namespace vg
