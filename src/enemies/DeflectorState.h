#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;

// On each deflector of the deflector puzzle: which of its three positions it stands in, and the
// direction a bouncing object leaves it in for each.
class DeflectorState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<DeflectorState>& c);

  int state = 0;                    // 0, 1 or 2
  std::vector<Vector3> directions;  // setting: one launch direction per state
};

}  // namespace vg
