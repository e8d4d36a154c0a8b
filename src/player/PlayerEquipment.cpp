#include "player/PlayerEquipment.h"

namespace vg {

void PlayerEquipment::Reflect(ClassBuilder<PlayerEquipment>& c) {
  c.Field("energy", &PlayerEquipment::energy);
  c.Field("currentItemType", &PlayerEquipment::currentItemType);
  c.StaticReset([] { instance = {}; });
}

void PlayerEquipment::Awake() { instance = Ref<PlayerEquipment>(this); }

}  // namespace vg
