#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;
// On the game flow's object: how the scene places its movable object, and that object. In mode 1 a
// detach zone puts it on the carrier that enters.
class PlacementState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlacementState>& c);

  int mode = 0;
  Ref<Transform> placedObject;
};

}  // namespace vg
