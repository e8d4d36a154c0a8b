#include "levels/LevelRoom.h"

#include "platform/core/Core.h"

namespace vg {

void LevelRoom::Reflect(ClassBuilder<LevelRoom>& c) {
  c.Field("contentRoot", &LevelRoom::contentRoot);
  c.Field("root", &LevelRoom::root);
  c.Field("extras", &LevelRoom::extras);
}

void LevelRoom::SetContentsActive(bool active) { (void)active; }

}  // namespace vg
