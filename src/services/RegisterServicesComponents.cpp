#include "services/RegisterServicesComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistAcrossScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "services/SwitchRegistry.h"
#include "services/StaticRegistry.h"

namespace vg {

// Managers that others read while they wake run first.
void RegisterServicesComponents(Registry& registry) {
  registry.Register<PersistentSession>("PersistentSession", -100);
  registry.Register<SaveManager>("SaveManager", -90);
  registry.Register<InputBindingsManager>("InputBindingsManager", -80);
  registry.Register<AudioManager>("AudioManager", -70);
  registry.Register<HudMenuManager>("HudMenuManager", -60);
  registry.Register<GameFlowManager>("GameFlowManager", -50);
  registry.Register<ScreenFadeOverlay>("ScreenFadeOverlay");
  registry.Register<PersistAcrossScenes>("PersistAcrossScenes");
  registry.Register<StaticRegistry>("StaticRegistry");
  registry.Register<AchievementTracker>("AchievementTracker");
  registry.Register<SoundSet>("SoundSet");
  registry.Register<SwitchRegistry>("SwitchRegistry");
}

}  // namespace vg
