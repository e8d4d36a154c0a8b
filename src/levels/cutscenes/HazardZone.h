#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The kind of a hazard or death-zone trigger. Kind 3 is the deadly spikes; a death zone passes its kind
// to the player's death as the cause.
class HazardZone : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HazardZone>& c);

  static constexpr int kDeadlySpikes = 3;

  int kind = 0;  // setting
};

}  // namespace vg
