#include "bosses/RegisterBossesComponents.h"

#include "bosses/ArenaGateSet.h"
#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "bosses/BossAttackVolume.h"
#include "bosses/BossHazardMarker.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterBossesComponents(Registry& registry) {
  registry.Register<Boss>("Boss");
  registry.Register<ArenaObjectSetup>("ArenaObjectSetup");
  registry.Register<ArenaGateSet>("ArenaGateSet");
  registry.Register<BossAttackVolume>("BossAttackVolume");
  registry.Register<BossHazardMarker>("BossHazardMarker");
}

}  // namespace vg
