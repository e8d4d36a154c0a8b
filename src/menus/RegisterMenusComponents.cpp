#include "menus/RegisterMenusComponents.h"

#include "menus/HierarchyTextBinder.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuButtonHandler.h"
#include "menus/OptionsMenu.h"
#include "menus/StoreClient.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterMenusComponents(Registry& registry) {
  registry.Register<StoreClient>("StoreClient");
  registry.Register<LoadingScreen>("LoadingScreen");
  registry.Register<OptionsMenu>("OptionsMenu");
  registry.Register<HierarchyTextBinder>("HierarchyTextBinder");
  registry.Register<MenuButtonHandler>("MenuButtonHandler");
}

}  // namespace vg
