#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class Transform;

// The blocking target of the switch stage: the switch registry's light change lowers it out of the way.
// It has a collider of its own besides the listed ones.
class SwitchTarget : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SwitchTarget>& c);

  std::vector<Ref<Transform>> movers;  // the first one is lowered
  std::vector<Ref<Collider>> colliders;
  Vector3 basePosition;  // a local position: where the first mover stands while it blocks
};

}  // namespace vg
