// The HUD's set-up for the scene it belongs to: which panels show when the scene starts.

#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SplashScreen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Cursor.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "player/PlayerEquipment.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// The performance keeps the status panel hidden.
bool ShowsStatus(int scene) { return scene != GameScenes::kPerformance; }
constexpr int kTitleMenuPanels = 2;  // altPanels 0 and 1

// Shows only panels[shown] (none for -1).
void ShowOnly(std::vector<Ref<GameObject>>& panels, int shown) {
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(static_cast<int>(i) == shown);
}

void SetInterfaceInput(const Ref<ui::UICamera>& camera, bool on) {
  if (!camera) return;
  camera->SetUseController(on);
  camera->SetUseKeyboard(on);
  camera->SetUseMouse(on);
}

}  // namespace

void HudMenuManager::Start() {
  currentSubtitleKey.clear();
  ChooseLanguage();
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (scene == GameScenes::kTitle) {
    SetUpTitle();
  } else {
    SetUpGameplay(scene);
  }
  At(labels, kMessageLabel)->SetColor(Color::clear());
  At(labels, kSaveBannerLabel)->SetColor(Color::clear());
}

void HudMenuManager::SetUpTitle() {
  ShowOnly(panels, -1);
  menuState = kTitleMenuState;
  // Continuing needs a saved game.
  const bool saved = SaveManager::HasPref(PreferenceKeys::kSaveSlots);
  GameObject& entry = At(altPanels, 1)->transform().GetChild(0)->gameObject();
  entry.GetComponentInChildren<ui::UILabel>(true)->SetColor(saved ? Color::white() : Color::grey());
  entry.GetComponent<Collider>()->SetEnabled(saved);
  for (std::size_t i = 0; i < altPanels.size(); ++i) altPanels[i]->SetActive(i < kTitleMenuPanels);
  // Without a bindings manager no input came through a controller.
  const Ref<InputBindingsManager>& input = InputBindingsManager::instance;
  if (input && input->controllerMode == 1) Cursor::SetVisible(false);
  StartCoroutine(WaitForSplashRoutine());
}

Coroutine HudMenuManager::WaitForSplashRoutine() {
  // Kept as a reference that notices when the session is destroyed during the wait.
  const Ref<PersistentSession> session = PersistentSession::instance;
  if (session && session->splashDone) co_return;
  // A title without an event camera has no interface input to hold.
  SetInterfaceInput(eventCamera, false);
  while (!SplashScreen::isFinished()) co_await NextFrame{};
  if (session) session->splashDone = true;
  SetInterfaceInput(eventCamera, true);
}

void HudMenuManager::SetUpGameplay(int scene) {
  for (std::size_t i = 0; i < altPanels.size(); ++i) altPanels[i]->SetActive(false);
  menuState.clear();
  if (scene == GameScenes::kStoryReel) {
    ShowOnly(panels, kCutscenePanel);
  } else if (scene == GameScenes::kHub || scene == GameScenes::kOpening || scene == GameScenes::kLoading) {
    ShowOnly(panels, -1);
  } else {
    ShowOnly(panels, ShowsStatus(scene) ? kStatusPanel : -1);
    // A player without equipment sees neither the item icon nor the energy bar.
    const Ref<PlayerEquipment>& equipment = PlayerEquipment::instance;
    if (SaveManager::current.equipmentCount == 0 && equipment) {
      equipment->itemIcon->SetEnabled(false);
      equipment->energyBar->GetComponent<ui::UISprite>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
  }
  if (scene != GameScenes::kStoryReel && scene != GameScenes::kLoading) {
    // The prompt controllers show its label and icon when there is something to do.
    const Ref<GameObject> prompt = At(panels, kPromptPanel);
    prompt->SetActive(true);
    PromptLabel()->SetEnabled(false);
    PromptIcon()->SetEnabled(false);
  }
  Cursor::SetVisible(false);
}

}  // namespace vg
