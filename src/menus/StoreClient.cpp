#include "menus/StoreClient.h"

#include <string>

#include "platform/core/Core.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Achievement.h"
#include "platform/store/SteamClient.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"

namespace vg {

void StoreClient::Reflect(ClassBuilder<StoreClient>& c) {
  c.Field("applicationId", &StoreClient::applicationId);
  RegisterInstance(c);
}

void StoreClient::Awake() {
  // The copy that a return to the title brings is destroyed with its object; it must neither take
  // the live client's place nor start the client again.
  if (instance && instance.get() != this) return;
  BecomeInstance();
  StartClient();
}

void StoreClient::Start() {
  SceneManager::sceneLoaded().Add(this, &StoreClient::OnSceneLoaded);
  UpdateTitleLabels();
}

void StoreClient::OnDestroy() { SceneManager::sceneLoaded().Remove(this, &StoreClient::OnSceneLoaded); }

void StoreClient::OnApplicationQuit() {
  if (store::SteamClient::IsValid()) store::SteamClient::Shutdown();
}

void StoreClient::StartClient() const {
  store::SteamClient::Init(applicationId);
  if (!store::SteamClient::IsValid()) Debug::Log(kNotStartedLine, this);
}

void StoreClient::OnSceneLoaded(const Scene& scene) {
  if (scene.buildIndex == GameScenes::kTitle) UpdateTitleLabels();
}

void StoreClient::UpdateTitleLabels() {
  if (SceneManager::GetActiveScene().buildIndex != GameScenes::kTitle || !HudMenuManager::instance) return;
  std::vector<Ref<ui::UILabel>>& labels = HudMenuManager::instance->titleLabels;
  std::string userLine(kNeutralText);
  if (store::SteamClient::IsValid()) {
    userLine = ui::Localization::Get(kUserCaptionKey);
    userLine += kSeparator;
    userLine += store::SteamClient::Name();
  }
  std::string versionLine = ui::Localization::Get(kVersionCaptionKey);
  versionLine += kSeparator;
  versionLine += Application::version();
  const Ref<ui::UILabel>& userLabel = At(labels, 0);
  const Ref<ui::UILabel>& versionLabel = At(labels, 1);
  // Called again for the same texts (the store's own call and the language's), it notes nothing new.
  const bool changed = userLabel->text() != userLine || versionLabel->text() != versionLine;
  userLabel->SetText(userLine);
  versionLabel->SetText(versionLine);
  if (changed)
    RunTrace::Note("title", userLine.empty() ? versionLine : fmt::format("{} | {}", userLine, versionLine));
}

void StoreClient::UnlockAchievement(const std::string& id) {
  if (store::SteamClient::IsValid()) store::Achievement(id).Trigger(true);
}

}  // namespace vg
