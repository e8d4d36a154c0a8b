#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// On ground objects: the sound manager's clip group for steps and landings on this surface.
class GroundSurface : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<GroundSurface>& c);

  int clipGroup = 0;  // 0 to 6
};

}  // namespace vg
