#include "levels/RegisterLevelsComponents.h"

#include "levels/LevelDirector.h"
#include "levels/LevelRoom.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterLevelsComponents(Registry& registry) {
  registry.Register<LevelRoom>("LevelRoom");
  registry.Register<LevelDirector>("LevelDirector");
}

}  // namespace vg
