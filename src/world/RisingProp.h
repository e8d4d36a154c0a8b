#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// One half of a lift that rises in the room the player is in. For now what the levers ask of it: the
// two flags that let it start, with the player's action (armed) or by itself (triggered); the lift's
// movement comes with the world's objects.
class RisingProp : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RisingProp>& c);

  bool armed = false;
  bool triggered = false;
};

}  // namespace vg
