#include "player/RegisterPlayerComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"

namespace vg {

void RegisterPlayerComponents(Registry& registry) {
  registry.Register<PlayerController>("PlayerController");
  registry.Register<PlayerActionLogic>("PlayerActionLogic");
  registry.Register<PlayerAnimation>("PlayerAnimation");
  registry.Register<PlayerStatus>("PlayerStatus");
  registry.Register<PlayerEquipment>("PlayerEquipment");
  registry.Register<PlayerOutfit>("PlayerOutfit");
  registry.Register<PlayerCharacterRig>("PlayerCharacterRig");
  registry.Register<PlayerSoundSet>("PlayerSoundSet");
}

}  // namespace vg
