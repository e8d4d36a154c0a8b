#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The terrain's grass renderer. For now its detail switch, which follows the options menu's detail
// preference on the hub terrain.
class GpuGrassManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<GpuGrassManager>& c);

  bool detailEnabled = true;
};

}  // namespace vg
