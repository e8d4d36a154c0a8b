// The hub's progress menu: the stage the hub is in marked among the stage buttons, and how often each
// hub stage and its side stages were cleared.

#include <array>

#include "levels/hub/LevelDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/ui/UIButtonColor.h"
#include "platform/ui/UIKeyNavigation.h"
#include "platform/ui/UILabel.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr Color kMarkedColor{1.0f, 0.5137255f, 0.0f, 1.0f};
constexpr int kStageCount = 5;

// A counter label: its object's name, the sum of clears it shows and what follows the number.
struct StageCounter {
  std::string_view name;
  int (*clears)(const SaveData&);
  std::string_view suffix;
};

// A hub stage and its side stage clear four and ten times at most; the second hub stage has two.
constexpr std::string_view kOneSideSuffix = " / 14";
constexpr std::string_view kTwoSidesSuffix = " / 24";
constexpr std::array<StageCounter, kStageCount> kStageCounters{{
    {"Stage1Clears", [](const SaveData& r) { return r.hubStageCount1 + r.sideStageCount1; }, kOneSideSuffix},
    {"Stage2Clears",
     [](const SaveData& r) { return r.hubStageCount2 + r.sideStageCount3 + r.sideStageCount2; },
     kTwoSidesSuffix},
    {"Stage3Clears", [](const SaveData& r) { return r.hubStageCount3 + r.sideStageCount4; }, kOneSideSuffix},
    {"Stage4Clears", [](const SaveData& r) { return r.hubStageCount4 + r.sideStageCount5; }, kOneSideSuffix},
    {"Stage5Clears", [](const SaveData& r) { return r.hubStageCount5 + r.sideStageCount6; }, kOneSideSuffix},
}};

void MarkStageButton(GameObject& button) {
  button.GetComponent<ui::UIKeyNavigation>()->SetStartsSelected(true);
  button.GetComponent<ui::UIButtonColor>()->SetDefaultColor(kMarkedColor);
  button.transform().GetChild(0)->GetComponent<ui::UILabel>()->SetColor(kMarkedColor);
}

}  // namespace

void HudMenuManager::ShowProgressMenu(bool open) {
  LevelDirector& director = *LevelDirector::instance;
  if (!open) {
    menuState.clear();
    At(panels, kProgressMenuPanel)->SetActive(false);
    director.controlEnabled = true;
    AudioManager::instance->musicSource->SetVolume(SaveManager::GetPrefFloat(PreferenceKeys::kMusicVolume));
    Time::SetTimeScale(1.0f);
    return;
  }
  Time::SetTimeScale(kPausedTimeScale);
  menuState = kProgressMenuState;
  // A shorter list than five leaves the missing stages unmarked rather than the menu half open.
  for (int stage = 1; stage <= kStageCount && InRange(stageButtons, stage - 1); ++stage) {
    GameObject& button = *stageButtons[static_cast<std::size_t>(stage - 1)];
    if (button.name() != fmt::format("{}{}", kStageButtonPrefix, stage) || director.stage != stage - 1)
      continue;
    MarkStageButton(button);
    break;
  }
  At(panels, kProgressMenuPanel)->SetActive(true);
  director.controlEnabled = false;
  FillProgressCounters();
}

void HudMenuManager::FillProgressCounters() {
  const SaveData& record = SaveManager::current;
  for (const Ref<ui::UILabel>& label :
       panels[kProgressMenuPanel]->GetComponentsInChildren<ui::UILabel>(true)) {
    for (const StageCounter& counter : kStageCounters) {
      if (label->gameObject().name() != counter.name) continue;
      label->SetText(fmt::format("{}{}", counter.clears(record), counter.suffix));
    }
  }
}

}  // namespace vg
