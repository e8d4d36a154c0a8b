#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Marks a pushable object whose rigidbody the player's contacts never freeze or free.
class PushableNoFreeze : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PushableNoFreeze>& c);
};

}  // namespace vg
