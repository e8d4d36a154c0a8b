#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The line between two ground surfaces: the player leaving it picks the footstep group of the side it
// went to. In the ice scene, group 4 is ordinary ground and group 2 ice.
class SurfaceBoundary : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SurfaceBoundary>& c);

  static constexpr int kNormalGroup = 4;
  static constexpr int kSlipperyGroup = 2;

  int leftGroup = 0;   // setting
  int rightGroup = 0;  // setting
};

}  // namespace vg
