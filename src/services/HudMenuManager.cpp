#include "services/HudMenuManager.h"

#include "dialogue/DialogueSequencer.h"
#include "menus/MenuButtonHandler.h"
#include "platform/core/Core.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIKeyNavigation.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPopupList.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// Hiding the subtitle closes the dialogue this many seconds later.
constexpr float kDialogueCloseDelay = 0.1f;

}  // namespace

void HudMenuManager::Reflect(ClassBuilder<HudMenuManager>& c) {
  c.Field("panels", &HudMenuManager::panels);
  c.Field("altPanels", &HudMenuManager::altPanels);
  c.Field("selectorWidgets", &HudMenuManager::selectorWidgets);
  c.Field("optionPages", &HudMenuManager::optionPages);
  c.Field("labels", &HudMenuManager::labels);
  c.Field("statLabels", &HudMenuManager::statLabels);
  c.Field("currentSubtitleKey", &HudMenuManager::currentSubtitleKey);
  c.Field("sectionMarkers", &HudMenuManager::sectionMarkers);
  c.Field("menuSection", &HudMenuManager::menuSection);
  c.Field("menuState", &HudMenuManager::menuState);
  c.Field("menuSubState", &HudMenuManager::menuSubState);
  c.Field("itemSlotIcons", &HudMenuManager::itemSlotIcons);
  c.Field("itemSlotParts", &HudMenuManager::itemSlotParts);
  c.Field("menuHighlight", &HudMenuManager::menuHighlight);
  c.Field("optionCaptions", &HudMenuManager::optionCaptions);
  c.Field("loadRows", &HudMenuManager::loadRows);
  c.Field("saveSlotRows", &HudMenuManager::saveSlotRows);
  c.Field("loadRowExtras", &HudMenuManager::loadRowExtras);
  c.Field("saveSlotExtras", &HudMenuManager::saveSlotExtras);
  c.Field("slotsFullObjects", &HudMenuManager::slotsFullObjects);
  c.Field("eventCamera", &HudMenuManager::eventCamera);
  c.Field("rebindRow", &HudMenuManager::rebindRow);
  c.Field("menuMode", &HudMenuManager::menuMode);
  c.Field("stageButtons", &HudMenuManager::stageButtons);
  c.Field("languagePopup", &HudMenuManager::languagePopup);
  c.Field("riddleLabels", &HudMenuManager::riddleLabels);
  c.Field("menuPages", &HudMenuManager::menuPages);
  c.Field("menuCooldown", &HudMenuManager::menuCooldown);
  c.Field("pauseButtons", &HudMenuManager::pauseButtons);
  c.Field("languageFonts", &HudMenuManager::languageFonts);
  c.Field("localizedLabels", &HudMenuManager::localizedLabels);
  c.Field("titleLabels", &HudMenuManager::titleLabels);
  c.Field("isPaused", &HudMenuManager::isPaused);
  c.Field("promptLabelWasEnabled", &HudMenuManager::promptLabelWasEnabled);
  c.Field("promptIconWasEnabled", &HudMenuManager::promptIconWasEnabled);
  c.Field("languageCaption", &HudMenuManager::languageCaption);
  c.Field("bindingsNavigation", &HudMenuManager::bindingsNavigation);
  c.Field("inventoryNavigation", &HudMenuManager::inventoryNavigation);
  c.Field("clickEffectPrefab", &HudMenuManager::clickEffectPrefab);
  c.Method(kCloseDialogue, &HudMenuManager::CloseDialogue);
  c.Coroutine(kUpgradeBarRoutine, &HudMenuManager::UpgradeBarRoutine);
  c.Coroutine("UnlockButtonsRoutine", &HudMenuManager::UnlockButtonsRoutine);
  c.Method("SetPaused", &HudMenuManager::SetPaused);
  c.Method("ShowProgressMenu", &HudMenuManager::ShowProgressMenu);
  c.Method(kOnLanguageSelected, &HudMenuManager::OnLanguageSelected);
  c.Coroutine(kWaitForSplashRoutine, &HudMenuManager::WaitForSplashRoutine);
  c.Coroutine(kRestartFromCheckpointRoutine, &HudMenuManager::RestartFromCheckpointRoutine);
  RegisterInstance(c, [] { missingLanguageNoted = false; });
}

void HudMenuManager::Awake() { BecomeInstance(); }

void HudMenuManager::ShowPanel(int index, bool active, int list) {
  if (list == 1) {
    At(panels, index)->SetActive(active);
    if (index != kSubtitlePanel) return;
    if (active) {
      DialogueSequencer::instance->dialogueOpen = true;
    } else {
      Invoke(kCloseDialogue, kDialogueCloseDelay);
    }
  } else if (list == 0) {
    At(altPanels, index)->SetActive(active);
  }
}

void HudMenuManager::CloseDialogue() {
  // A subtitle shown since the panel was hidden keeps the dialogue open.
  if (At(panels, kSubtitlePanel)->activeSelf()) return;
  DialogueSequencer::instance->dialogueOpen = false;
}

void HudMenuManager::ShowSubtitle(std::string_view key) {
  At(panels, kSubtitlePanel)->SetActive(true);
  DialogueSequencer::instance->dialogueOpen = true;
  const std::string text = ui::Localization::Get(key);
  At(labels, kSubtitleLabel)->SetText(text);
  currentSubtitleKey = key;
  RunTrace::Note("subtitle", text);
}

void HudMenuManager::ShowHint(std::string_view key) {
  At(panels, kHintPanel)->SetActive(true);
  const std::string text = ui::Localization::Get(key);
  At(labels, kHintLabel)->SetText(text);
  RunTrace::Note("hint", text);
}

void HudMenuManager::RefreshItemSlots() {
  At(itemSlotParts, kNoItemPart)->SetEnabled(true);
  const SaveData& record = SaveManager::current;
  const int owned = (record.equipmentCount > 0 ? 1 : 0) + (record.ownsEquipment1 ? 1 : 0) +
                    (record.ownsEquipment2 ? 1 : 0) + (record.ownsEquipment3 ? 1 : 0) +
                    (record.ownsEquipment4 ? 1 : 0);
  for (int slot = 0; slot < kItemSlots; ++slot) {
    const bool shown = slot < owned;
    At(itemSlotIcons, slot)->SetEnabled(shown);
    At(itemSlotParts, slot)->SetEnabled(shown);
    At(itemSlotParts, slot + kItemSlots)->SetEnabled(shown);
    if (shown) itemSlotParts[kNoItemPart]->SetEnabled(false);
  }
}

void HudMenuManager::SetPanel9ChildActive(bool active, bool firstChild) {
  const Ref<GameObject> panel = At(panels, kTwoWayHintPanel);
  panel->transform().GetChild(0)->gameObject().SetActive(firstChild);
  panel->transform().GetChild(1)->gameObject().SetActive(!firstChild);
  panel->SetActive(active);
}

void HudMenuManager::SelectButtonsUnder(const Ref<GameObject>& root) {
  for (const Ref<ui::UIKeyNavigation>& navigation : root->GetComponentsInChildren<ui::UIKeyNavigation>()) {
    if (navigation->startsSelected()) navigation->GetComponent<MenuButtonHandler>()->SelectButton(true);
  }
}

Ref<ui::UIProgressBar> HudMenuManager::HealthBar() const {
  return StatusChild(0)->GetComponent<ui::UIProgressBar>();
}

Ref<ui::UIProgressBar> HudMenuManager::EnergyBar() const {
  return StatusChild(1)->GetComponent<ui::UIProgressBar>();
}

Ref<ui::UISprite> HudMenuManager::ItemIcon() const { return StatusChild(2)->GetComponent<ui::UISprite>(); }

Ref<Transform> HudMenuManager::StatusChild(int index) const {
  return At(panels, kStatusPanel)->transform().GetChild(index);
}

}  // namespace vg
