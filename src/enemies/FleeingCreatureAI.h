#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A creature that wanders and flees inside its zone. For now the release from its parent that the hub
// asks for before the creature shows itself.
class FleeingCreatureAI : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FleeingCreatureAI>& c);

  // Takes the creature's transform out of its parent, keeping its world pose.
  void Detach();
};

}  // namespace vg
