#include "player/RegisterPlayerComponents.h"

#include "platform/core/Registry.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"

namespace vg {

void RegisterPlayerComponents(Registry& registry) {
  registry.Register<PlayerController>("PlayerController");
  registry.Register<PlayerActionLogic>("PlayerActionLogic");
  registry.Register<PlayerAnimation>("PlayerAnimation");
}

}  // namespace vg
