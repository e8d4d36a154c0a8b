#include "levels/LevelDirector.h"

#include "platform/core/Core.h"

namespace vg {

void LevelDirector::Reflect(ClassBuilder<LevelDirector>& c) {
  c.Field("stage", &LevelDirector::stage);
  c.Field("controlEnabled", &LevelDirector::controlEnabled);
  RegisterInstance(c);
}

void LevelDirector::Awake() { BecomeInstance(); }

void LevelDirector::ApplyTerrainOption() {}

}  // namespace vg
