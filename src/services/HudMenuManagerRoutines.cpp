// The HUD's routines that other components start by name: a status bar growing after an upgrade, and
// the save list's back buttons unlocked again.

#include "menus/MenuButtonHandler.h"
#include "platform/core/Core.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kSaveListPanel = 7;
constexpr float kUnlockDelay = 0.5f;
// An upgrade widens both widgets of a bar by this much over this many seconds of game time.
constexpr int kUpgradeWidth = 50;
constexpr float kUpgradeSeconds = 3.0f;
constexpr float kEnergyUpgrade = 50.0f;
constexpr float kHealthUpgrade = 1.0f;

// The whole part of the blend, as the widgets take whole widths.
int WidthBetween(int from, int to, float k) {
  return static_cast<int>(Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), k));
}

}  // namespace

Coroutine HudMenuManager::UpgradeBarRoutine(int which) {
  const bool energy = which != 0;
  const Ref<ui::UIProgressBar> bar =
      energy ? PlayerEquipment::instance->energyBar : PlayerStatus::instance->healthBar;
  const Ref<ui::UISprite> outer = bar->GetComponent<ui::UISprite>();
  const Ref<ui::UISprite> inner = bar->transform().GetChild(0)->GetComponent<ui::UISprite>();
  const float from = energy ? PlayerEquipment::instance->energy / PlayerEquipment::instance->maxEnergy
                            : PlayerStatus::instance->health / PlayerStatus::instance->maxHealth;
  const int outerFrom = outer->width(), innerFrom = inner->width();
  const int outerTo = outerFrom + kUpgradeWidth, innerTo = innerFrom + kUpgradeWidth;
  for (float t = 0.0f; t < kUpgradeSeconds; t += Time::deltaTime()) {
    const float k = t / kUpgradeSeconds;
    outer->SetWidth(WidthBetween(outerFrom, outerTo, k));
    inner->SetWidth(WidthBetween(innerFrom, innerTo, k));
    bar->SetValue(Mathf::Lerp(from, 1.0f, k));
    co_await NextFrame{};
  }
  outer->SetWidth(outerTo);
  inner->SetWidth(innerTo);
  // The new maximum comes full; the bar shows it full rather than a last step short of it.
  bar->SetValue(1.0f);
  SaveData& record = SaveManager::current;
  if (energy) {
    PlayerEquipment& equipment = *PlayerEquipment::instance;
    record.maxEnergy = equipment.maxEnergy + kEnergyUpgrade;
    equipment.maxEnergy = equipment.energy = record.maxEnergy;
  } else {
    PlayerStatus& status = *PlayerStatus::instance;
    record.maxHealth = record.health = status.maxHealth + kHealthUpgrade;
    status.maxHealth = status.health = record.maxHealth;
    status.ShowHealth("maximum raised");
  }
}

Coroutine HudMenuManager::UnlockButtonsRoutine() {
  // Half a second of real time at the time scale it starts with.
  co_await WaitForSeconds{Time::timeScale() * kUnlockDelay};
  // The menus lock these while the slots-full message shows; hidden ones too, so none stays locked.
  for (const Ref<Transform>& node : At(altPanels, kSaveListPanel)->GetComponentsInChildren<Transform>(true)) {
    if (node->gameObject().name() != MenuButtonHandler::kBackButtonName) continue;
    if (const Ref<ui::UIButton> button = node->GetComponent<ui::UIButton>()) button->SetEnabled(true);
    if (const Ref<MenuButtonHandler> handler = node->GetComponent<MenuButtonHandler>())
      handler->SetEnabled(true);
  }
}

}  // namespace vg
