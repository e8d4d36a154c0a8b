#include "player/PlayerEquipment.h"

namespace vg {

void PlayerEquipment::Reflect(ClassBuilder<PlayerEquipment>& c) {
  c.Field("currentItemType", &PlayerEquipment::currentItemType);
  c.Field("maxEnergy", &PlayerEquipment::maxEnergy);
  c.Field("energy", &PlayerEquipment::energy);
  c.StaticReset([] { instance = {}; });
}

void PlayerEquipment::Awake() { instance = Ref<PlayerEquipment>(this); }

}  // namespace vg
