#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menus/MenuButtonHandler.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "services/HudMenuManager.h"

namespace vg::test {

// A HUD laid out as the scenes lay theirs out: ten panels and ten menu panels with the children the HUD
// looks for, its labels, the status bars and the item-slot widgets. Build it inside a scene builder, so
// that its scene set-up runs on the first frame.
struct HudRig {
  static constexpr int kPanelCount = 10;
  static constexpr int kLabelCount = 10;

  Ref<HudMenuManager> hud;
  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<GameObject>> altPanels;
  std::vector<Ref<ui::UILabel>> labels;
  Ref<ui::UISprite> messageIcon;  // panels[1], child 1
  Ref<ui::UIProgressBar> healthBar;
  Ref<ui::UIProgressBar> energyBar;
  Ref<ui::UISprite> itemIcon;
  Ref<ui::UILabel> promptLabel;
  Ref<ui::UISprite> promptIcon;
  Ref<GameObject> continueEntry;  // altPanels[1], child 0
  Ref<BoxCollider> continueCollider;
  Ref<ui::UILabel> continueLabel;

  static HudRig Build() {
    HudRig rig;
    Ref<GameObject> object = GameObject::Create("Hud");
    rig.hud = object->AddComponent<HudMenuManager>();
    for (int i = 0; i < kPanelCount; ++i) {
      rig.panels.push_back(Child(object, "Panel " + std::to_string(i)));
      rig.altPanels.push_back(Child(object, "Menu " + std::to_string(i)));
    }
    for (int i = 0; i < kLabelCount; ++i) {
      // The subtitle, message and hint texts sit on their panels, the save banner on the message panel.
      const int panel = i == HudMenuManager::kSaveBannerLabel ? HudMenuManager::kMessagePanel
                                                              : (i <= HudMenuManager::kHintLabel ? i : -1);
      const Ref<GameObject> parent = panel >= 0 ? rig.panels[static_cast<std::size_t>(panel)] : object;
      rig.labels.push_back(Child(parent, "Label " + std::to_string(i))->AddComponent<ui::UILabel>());
    }
    // The message label is the panel's first child, so its icon is the second.
    rig.messageIcon = Child(rig.panels[HudMenuManager::kMessagePanel], "Icon")->AddComponent<ui::UISprite>();
    rig.labels[HudMenuManager::kSaveBannerLabel]->transform().SetSiblingIndex(2);

    const Ref<GameObject>& status = rig.panels[HudMenuManager::kStatusPanel];
    rig.healthBar = Bar(status, "HealthBar");
    rig.energyBar = Bar(status, "EnergyBar");
    rig.itemIcon = Child(status, "ItemIcon")->AddComponent<ui::UISprite>();

    const Ref<GameObject>& prompt = rig.panels[HudMenuManager::kPromptPanel];
    rig.promptLabel = Child(prompt, "Key")->AddComponent<ui::UILabel>();
    rig.promptIcon = Child(prompt, "Button")->AddComponent<ui::UISprite>();

    Child(rig.panels[HudMenuManager::kTwoWayHintPanel], "First");
    Child(rig.panels[HudMenuManager::kTwoWayHintPanel], "Second");

    rig.continueEntry = Child(rig.altPanels[1], "Continue");
    rig.continueCollider = rig.continueEntry->AddComponent<BoxCollider>();
    rig.continueLabel = Child(rig.continueEntry, "Text")->AddComponent<ui::UILabel>();

    HudMenuManager& hud = *rig.hud;
    hud.panels = rig.panels;
    hud.altPanels = rig.altPanels;
    hud.labels = rig.labels;
    for (int i = 0; i < HudMenuManager::kItemSlots; ++i) {
      hud.itemSlotIcons.push_back(Child(object, "Slot " + std::to_string(i))->AddComponent<ui::UISprite>());
    }
    for (int i = 0; i <= HudMenuManager::kNoItemPart; ++i) {
      hud.itemSlotParts.push_back(Child(object, "Part " + std::to_string(i))->AddComponent<ui::UISprite>());
    }
    return rig;
  }

  // A status bar's width and its fill's.
  static std::pair<int, int> Widths(const Ref<ui::UIProgressBar>& bar) {
    return {bar->GetComponent<ui::UISprite>()->width(), Fill(bar)->width()};
  }
  static void SetWidths(const Ref<ui::UIProgressBar>& bar, int width, int fill) {
    bar->GetComponent<ui::UISprite>()->SetWidth(width);
    Fill(bar)->SetWidth(fill);
  }
  static Ref<ui::UISprite> Fill(const Ref<ui::UIProgressBar>& bar) {
    return bar->transform().GetChild(0)->GetComponent<ui::UISprite>();
  }

  static Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> child = GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
  }

 private:
  // A progress bar with its own sprite and its fill sprite as first child, as the status bars are.
  static Ref<ui::UIProgressBar> Bar(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> object = Child(parent, name);
    object->AddComponent<ui::UISprite>()->SetWidth(150);
    Child(object, "Fill")->AddComponent<ui::UISprite>()->SetWidth(112);
    return object->AddComponent<ui::UIProgressBar>();
  }
};

}  // namespace vg::test
