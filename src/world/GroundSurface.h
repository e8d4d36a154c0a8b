#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The footstep and landing clip group (0 to 6 of the AudioManager) for sounds on this ground.
class GroundSurface : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<GroundSurface>& c);

  int clipGroup = 0;
};

}  // namespace vg
