#include "menus/RegisterMenusComponents.h"

#include "menus/StoreClient.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterMenusComponents(Registry& registry) { registry.Register<StoreClient>("StoreClient"); }

}  // namespace vg
