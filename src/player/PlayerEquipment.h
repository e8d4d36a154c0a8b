#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg::ui {
class UIProgressBar;
class UISprite;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;

// The player's items and energy. For now the energy, its bar and the item icon on the HUD, and the
// selected item others read.
class PlayerEquipment : public MonoBehaviour, public Singleton<PlayerEquipment> {
 public:
  static void Reflect(ClassBuilder<PlayerEquipment>& c);
  void Awake() override;

  int currentItemType = 0;  // the selected item 0 to 4; 5 = none
  float maxEnergy = 100.0f;
  float energy = 100.0f;
  Ref<ui::UIProgressBar> energyBar;  // the HUD's
  Ref<ui::UISprite> itemIcon;        // the HUD's
};

}  // namespace vg
