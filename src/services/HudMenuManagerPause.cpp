// The HUD's pause: the per-frame pause and progress-menu toggles, pausing and resuming. A pause is no
// engine pause: the time scale drops to kPausedTimeScale and the music, ambience and loops fall silent
// (one-shots play out); resuming restores the volumes the preferences hold, not those before the pause.

#include <algorithm>

#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/hub/LevelDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/MenuStates.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {

namespace {

// The scene-dependent pause button's caption: back to the title from the hub, back to the hub elsewhere.
constexpr std::string_view kHubPauseCaptionKey = "Pause.QuitToTitle";
constexpr std::string_view kStagePauseCaptionKey = "Pause.ReturnToHub";
constexpr int kLiveButton = 0;
constexpr int kCaptionButton = 1;

// The story reel, the loading scene, the performance and the scenes past it have no pause.
bool Pauses(int scene) {
  return (scene >= GameScenes::kHub && scene <= GameScenes::kLastBossArena) ||
         (scene >= GameScenes::kFirstEnding && scene <= GameScenes::kLastEnding);
}

// Only while the player has control and the level is not ending; in the hub while its character has it.
bool ControlAllowsPause(int scene) {
  if (scene == GameScenes::kHub) return LevelDirector::instance && LevelDirector::instance->controlEnabled;
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  return flow && flow->controlEnabled && !flow->levelEnding;
}

bool InDialogue() { return DialogueSequencer::instance && DialogueSequencer::instance->dialogueOpen; }

// The side stages keep the pause button that needs a stage to return from.
bool HasLivePauseButton(int scene) {
  return std::ranges::find(GameScenes::kSideStages, scene) != std::end(GameScenes::kSideStages);
}

void ClearLookFlags() {
  if (const Ref<FollowCamera>& camera = FollowCamera::instance) {
    camera->lookUp = false;
    camera->lookDown = false;
  }
}

bool Present(const auto& list, int index) {
  return InRange(list, index) && list[static_cast<std::size_t>(index)];
}

}  // namespace

void HudMenuManager::Update() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  // A scene without the bindings manager has no actions to read.
  if (const Ref<InputBindingsManager>& input = InputBindingsManager::instance) {
    if (input->actions.pause.WasPressed() && Pauses(scene)) TogglePause(scene);
    if (input->actions.progressMenu.WasPressed() && scene == GameScenes::kHub) ToggleProgressMenu();
  }
  // Real seconds, so that the menus' wait also runs out while the game is paused. Not clamped at 0.
  if (menuCooldown > 0.0f) menuCooldown -= Time::unscaledDeltaTime();
}

// Opens over the playing game only (never over the pause or during a stage exit) and closes only itself.
void HudMenuManager::ToggleProgressMenu() {
  if (menuState.empty()) {
    const Ref<LevelDirector>& director = LevelDirector::instance;
    if (!director) {
      Debug::LogError("HudMenuManager: the hub has no LevelDirector; the progress menu does not open", this);
    } else if (director->controlEnabled) {
      ShowProgressMenu(true);
    }
  } else if (menuState == kProgressMenuState) {
    ShowProgressMenu(false);
  }
}

void HudMenuManager::TogglePause(int scene) {
  if (menuState.empty()) {
    if (ControlAllowsPause(scene) && !InDialogue()) SetPaused(true);
  } else if (menuState == kPauseState) {
    SetPaused(false);
  }
  // Any other state belongs to the menus.
}

void HudMenuManager::SetPaused(bool pause) {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  // Checked first, so that a scene without them is neither half paused nor half resumed.
  const bool pauses = pause && Camera::main();
  if (!HasPauseMenu(pauses)) {
    if (!pauseMenuMissingLogged) {
      pauseMenuMissingLogged = true;
      Debug::LogError(
          fmt::format("HudMenuManager: scene {} has no pause menu (menu panels {} and {}, two pause "
                      "buttons); the game is not {}",
                      scene, kPauseMenuPanel, kPauseButtonsPanel, pauses ? "paused" : "resumed"),
          this);
    }
    return;
  }
  if (pauses) {
    Pause(scene);
  } else {
    Resume(scene);
  }
}

void HudMenuManager::Pause(int scene) {
  isPaused = true;
  menuState = kPauseState;
  if (const Ref<PlayerController>& player = PlayerController::instance; player && player->IsCrouched())
    player->StandUp();
  HidePrompt();
  // The screen clears at once; a fade under way keeps its target, so an unpaused fade toward black
  // would go on from clear. A camera without the overlay has no fade to clear.
  if (const Ref<ScreenFadeOverlay> overlay = Camera::main()->GetComponent<ScreenFadeOverlay>())
    overlay->FadeTo(Color::clear(), 0.0f);
  AudioManager& audio = *AudioManager::instance;
  audio.musicSource->SetVolume(0.0f);
  audio.ambienceSource->SetVolume(0.0f);
  audio.SetLoopVolumes(0.0f);
  At(altPanels, kPauseMenuPanel)->SetActive(true);
  At(altPanels, kPauseButtonsPanel)->SetActive(true);
  SelectButtonsUnder(altPanels[kPauseButtonsPanel]);
  if (scene != GameScenes::kHub) At(panels, kStatusPanel)->SetActive(false);
  Time::SetTimeScale(kPausedTimeScale);
  RunTrace::Note("pause", fmt::format("time scale {:g}; music, ambience and loops silent", kPausedTimeScale));
  const Ref<ui::UILabel> caption = At(pauseButtons, kCaptionButton).As<ui::UILabel>();
  caption->SetText(
      ui::Localization::Get(scene == GameScenes::kHub ? kHubPauseCaptionKey : kStagePauseCaptionKey));
  RefreshPauseButtons();
  if (scene == GameScenes::kLastBossArena) {
    for (const Ref<Transform>& node :
         altPanels[kPauseButtonsPanel]->GetComponentsInChildren<Transform>(true)) {
      if (node->gameObject().name() != kArenaLockedButton) continue;
      node->GetComponent<Collider>()->SetEnabled(false);
      node->GetComponentInChildren<ui::UILabel>(true)->SetColor(Color::grey());
      break;
    }
  }
  const Ref<GameObject> hint = At(panels, kHintPanel);
  if (hint->activeInHierarchy()) hint->SetActive(false);
  ClearLookFlags();
}

void HudMenuManager::HidePrompt() {
  const Ref<ui::UILabel> label = PromptLabel();
  if (label->enabled()) {
    promptLabelWasEnabled = true;
    label->SetEnabled(false);
  }
  const Ref<ui::UISprite> icon = PromptIcon();
  if (icon->enabled()) {
    promptIconWasEnabled = true;
    icon->SetEnabled(false);
  }
}

void HudMenuManager::Resume(int scene) {
  isPaused = false;
  menuState.clear();
  if (promptLabelWasEnabled) {
    promptLabelWasEnabled = false;
    PromptLabel()->SetEnabled(true);
  }
  if (promptIconWasEnabled) {
    promptIconWasEnabled = false;
    PromptIcon()->SetEnabled(true);
  }
  if (scene != GameScenes::kHub && scene != GameScenes::kOpening) At(panels, kStatusPanel)->SetActive(true);
  At(altPanels, kPauseMenuPanel)->SetActive(false);
  At(altPanels, kPauseButtonsPanel)->SetActive(false);
  AudioManager& audio = *AudioManager::instance;
  audio.musicSource->SetVolume(SaveManager::GetPrefFloat(PreferenceKeys::kMusicVolume));
  audio.ambienceSource->SetVolume(SaveManager::GetPrefFloat(PreferenceKeys::kAmbienceVolume));
  audio.SetLoopVolumes(SaveManager::GetPrefFloat(PreferenceKeys::kEffectsVolume));
  Time::SetTimeScale(1.0f);
  RunTrace::Note("resume", "time scale 1; volumes as the preferences hold them");
  ClearLookFlags();
}

// Resuming switches the panels only; pausing also captions and colours the buttons.
bool HudMenuManager::HasPauseMenu(bool pausing) const {
  const bool panels = Present(altPanels, kPauseMenuPanel) && Present(altPanels, kPauseButtonsPanel);
  return panels &&
         (!pausing || (Present(pauseButtons, kLiveButton) && Present(pauseButtons, kCaptionButton)));
}

void HudMenuManager::RefreshPauseButtons() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  const bool live = HasLivePauseButton(scene);
  const Ref<ui::UIWidget>& button = At(pauseButtons, kLiveButton);
  button->GetComponent<Collider>()->SetEnabled(live);
  button->SetColor(live ? Color::white() : Color::grey());
}

Ref<ui::UILabel> HudMenuManager::PromptLabel() const {
  return At(panels, kPromptPanel)->GetComponentInChildren<ui::UILabel>(true);
}

Ref<ui::UISprite> HudMenuManager::PromptIcon() const {
  return At(panels, kPromptPanel)->GetComponentInChildren<ui::UISprite>(true);
}

}  // namespace vg
