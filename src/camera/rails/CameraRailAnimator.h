#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Moves an object along the rail on its own object. For now only what the rail itself uses: a rail
// that continues into this one clears playOnStart, so only the first rail of a chain starts by itself.
class CameraRailAnimator : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CameraRailAnimator>& c);

  bool playOnStart = true;
};

}  // namespace vg
