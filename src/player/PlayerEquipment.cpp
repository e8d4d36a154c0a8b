#include "player/PlayerEquipment.h"

#include "platform/core/Core.h"
#include "services/HudMenuManager.h"

namespace vg {

void PlayerEquipment::Reflect(ClassBuilder<PlayerEquipment>& c) {
  c.Field("currentItemType", &PlayerEquipment::currentItemType);
  c.Field("maxEnergy", &PlayerEquipment::maxEnergy);
  c.Field("energy", &PlayerEquipment::energy);
  RegisterInstance(c);
}

void PlayerEquipment::Awake() {
  BecomeInstance();
  // The HUD may wake after the player, so it is found by its object's name rather than its instance.
  const Ref<HudMenuManager> hud =
      GameObject::Find(HudMenuManager::kObjectName)->GetComponent<HudMenuManager>();
  itemIcon = hud->ItemIcon();
  energyBar = hud->EnergyBar();
}

}  // namespace vg
