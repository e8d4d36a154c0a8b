#include "RegisterGame.h"

#include "menus/RegisterMenusComponents.h"
#include "platform/core/Registry.h"
#include "services/RegisterServicesComponents.h"

namespace vg {

void RegisterGame(Registry& registry) {
  RegisterServicesComponents(registry);
  RegisterMenusComponents(registry);
}

}  // namespace vg
