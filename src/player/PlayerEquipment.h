#pragma once

#include "platform/core/Core.h"

namespace vg {

// The player's items and energy. For now the energy and the selected item others read.
class PlayerEquipment : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerEquipment>& c);
  void Awake() override;

  static inline Ref<PlayerEquipment> instance;

  float energy = 100.0f;
  int currentItemType = 0;  // the selected item 0 to 4; 5 = none
};

}  // namespace vg
