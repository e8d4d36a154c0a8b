#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Marks ice: in the ice scenes, landing on it makes the side-view player's movement slippery.
class IceGround : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<IceGround>& c);
};

}  // namespace vg
