#pragma once

#include "menus/StoreClient.h"
#include "platform/ui/UILabel.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "support/GameTest.h"
#include "support/services/HudRig.h"

namespace vg::test {

inline constexpr unsigned kTestApplicationId = 480;

// The title scene's start-up objects: the persistent object with the session and the store client,
// and the HUD with its two title labels.
inline void BuildTitleScene() {
  Ref<GameObject> persistent = GameObject::Create("Session");
  persistent->AddComponent<PersistentSession>();
  persistent->AddComponent<StoreClient>()->applicationId = kTestApplicationId;
  Ref<HudMenuManager> hud = HudRig::Build().hud;
  for (const char* name : {"StoreUserLabel", "VersionLabel"}) {
    Ref<GameObject> label = GameObject::Create(name);
    label->transform().SetParent(Ref<Transform>(&hud->transform()), false);
    hud->titleLabels.push_back(label->AddComponent<ui::UILabel>());
  }
}

inline const std::string& TitleLabel(int index) {
  return HudMenuManager::instance->titleLabels.at(static_cast<std::size_t>(index))->text();
}

}  // namespace vg::test
