#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// On a pushable object: while hold is set, the player touching its side leaves it kinematic.
class PushableHold : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PushableHold>& c);

  bool hold = false;  // setting
};

}  // namespace vg
