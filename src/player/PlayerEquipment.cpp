#include "player/PlayerEquipment.h"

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
  const Ref<GameObject> hud = GameObject::Find(HudMenuManager::kObjectName);
  Transform& status =
      At(hud->GetComponent<HudMenuManager>()->panels, HudMenuManager::kStatusPanel)->transform();
  itemIcon = status.GetChild(2)->GetComponent<ui::UISprite>();
  energyBar = status.GetChild(1)->GetComponent<ui::UIProgressBar>();
}

}  // namespace vg
