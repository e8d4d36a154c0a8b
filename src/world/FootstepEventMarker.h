#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Marks the side-view player's object whose model's footstep events sound: the ground's clip group is
// heard at each step.
class FootstepEventMarker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FootstepEventMarker>& c);
};

}  // namespace vg
