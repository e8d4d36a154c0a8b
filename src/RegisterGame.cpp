#include "RegisterGame.h"

#include "bosses/RegisterBossesComponents.h"
#include "camera/RegisterCameraComponents.h"
#include "dialogue/RegisterDialogueComponents.h"
#include "enemies/RegisterEnemiesComponents.h"
#include "levels/RegisterLevelsComponents.h"
#include "menus/RegisterMenusComponents.h"
#include "platform/core/Registry.h"
#include "player/RegisterPlayerComponents.h"
#include "rendering/RegisterRenderingComponents.h"
#include "services/RegisterServicesComponents.h"
#include "world/RegisterWorldComponents.h"

namespace vg {

void RegisterGame(Registry& registry) {
  RegisterServicesComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterCameraComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterEnemiesComponents(registry);
  RegisterBossesComponents(registry);
  RegisterDialogueComponents(registry);
  RegisterMenusComponents(registry);
  RegisterWorldComponents(registry);
  RegisterRenderingComponents(registry);
}

}  // namespace vg
