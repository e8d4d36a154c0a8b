#include "RegisterGame.h"

#include "bosses/RegisterBossesComponents.h"
#include "camera/RegisterCameraComponents.h"
#include "dialogue/RegisterDialogueComponents.h"
#include "enemies/RegisterEnemiesComponents.h"
#include "levels/RegisterLevelsComponents.h"
#include "menus/RegisterMenusComponents.h"
#include "platform/core/Registry.h"
#include "player/RegisterPlayerComponents.h"
#include "services/RegisterServicesComponents.h"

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
}

}  // namespace vg
