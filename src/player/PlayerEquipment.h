#pragma once

#include "platform/core/Core.h"

namespace vg {

// The player's items and energy. For now the energy others read.
class PlayerEquipment : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerEquipment>& c);
  void Awake() override;

  static inline Ref<PlayerEquipment> instance;

  float energy = 100.0f;
};

}  // namespace vg
