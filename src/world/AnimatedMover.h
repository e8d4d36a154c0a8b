#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;

// Moves its object steadily while it is enabled; cutscenes set the direction and speed and switch it
// on and off.
class AnimatedMover : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AnimatedMover>& c);
  void Update() override;

  Vector3 direction;   // in the object's own space
  float speed = 1.0f;  // units a second along direction
};

}  // namespace vg
