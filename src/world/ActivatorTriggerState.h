#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The state of the object list activator's trigger: armed while it still waits for the player. The
// player's scene-8 reward disarms it and switches the trigger's object off.
class ActivatorTriggerState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ActivatorTriggerState>& c);

  bool armed = false;
};

}  // namespace vg
