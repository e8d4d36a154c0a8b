#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Hazard flags on the game flow's object. For now whether the player is inside a lethal fog.
class HazardState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HazardState>& c);

  bool inLethalFog = false;  // set while a lethal fog's grace time runs
};

}  // namespace vg
