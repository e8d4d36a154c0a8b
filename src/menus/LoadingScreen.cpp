#include "menus/LoadingScreen.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "menus/GameLanguages.h"
#include "platform/core/Core.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

constexpr int kPlayerLayer = 8;

constexpr std::array<std::pair<std::string_view, int>, 11> kLanguageFonts{{
    {GameLanguages::langDefault, 0},
    {GameLanguages::langSpanish, 1},
    {GameLanguages::langPortuguese, 1},
    {GameLanguages::langGerman, 1},
    {GameLanguages::langRussian, 2},
    {GameLanguages::langHungarian, 3},
    {GameLanguages::langKorean, 4},
    {GameLanguages::langChinese, 5},
    {GameLanguages::langFrench, 6},
    {GameLanguages::langJapanese, 7},
    {GameLanguages::langItalian, 8},
}};

}  // namespace

void LoadingScreen::Reflect(ClassBuilder<LoadingScreen>& c) {
  c.Field("label", &LoadingScreen::label);
  c.Field("fonts", &LoadingScreen::fonts);
  c.Coroutine(kLoadingScreenRoutine, &LoadingScreen::LoadingScreenRoutine);
}

void LoadingScreen::Start() {
  Physics::IgnoreLayerCollision(kPlayerLayer, 15, false);
  PersistentSession* session = PersistentSession::instance.get();
  if (session != nullptr && session->targetScene == GameScenes::kHub) {
    Physics::IgnoreLayerCollision(kPlayerLayer, 16, true);
  }
  Resources::UnloadUnusedAssets();
  if (session == nullptr) {
    Debug::LogError("LoadingScreen: no PersistentSession says what to load; nothing loads", this);
  } else if (session->loadMode == PersistentSession::kLoadTarget) {
    StartCoroutine(kLoadingScreenRoutine);
  } else {
    SaveManager::LoadCheckpoint();
  }
  ApplyLanguageFont();
}

Coroutine LoadingScreen::LoadTargetScene() { return LoadingScreenRoutine(); }

Coroutine LoadingScreen::LoadingScreenRoutine() {
  const int target = PersistentSession::instance->targetScene;
  RunTrace::Note("loading", fmt::format("scene {}", target));
  co_await SceneManager::LoadSceneAsync(target);
}

void LoadingScreen::ApplyLanguageFont() {
  const std::optional<int> index = FontIndexOf(ui::Localization::language());
  if (!index) return;
  if (!InRange(fonts, *index)) {
    Debug::LogWarning(fmt::format("LoadingScreen: no font {} for {}; the label keeps its font", *index,
                                  ui::Localization::language()),
                      this);
    return;
  }
  label->SetBitmapFont(fonts[static_cast<std::size_t>(*index)]);
}

std::optional<int> LoadingScreen::FontIndexOf(std::string_view language) {
  for (const auto& [name, index] : kLanguageFonts) {
    if (name == language) return index;
  }
  return std::nullopt;
}

}  // namespace vg
