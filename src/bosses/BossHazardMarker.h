#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Marks a hazard that does not hurt the player by collision while a boss exists.
class BossHazardMarker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<BossHazardMarker>& c);
};

}  // namespace vg
