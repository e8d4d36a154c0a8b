#include "RegisterPlayerComponents.h"

#include "LoadSceneAfter.h"
#include "LogOnStart.h"
#include "platform/core/Registry.h"

namespace vg::player {

void RegisterPlayerComponents(Registry& registry) {
  registry.Register<LogOnStart>("LogOnStart");
  registry.Register<LoadSceneAfter>("LoadSceneAfter");
}

}  // namespace vg::player
