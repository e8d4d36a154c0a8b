#include "levels/LevelDirector.h"

namespace vg {

void LevelDirector::Reflect(ClassBuilder<LevelDirector>& c) {
  c.Field("stage", &LevelDirector::stage);
  c.Field("controlEnabled", &LevelDirector::controlEnabled);
  c.StaticReset([] { instance = {}; });
}

void LevelDirector::Awake() { instance = Ref<LevelDirector>(this); }

void LevelDirector::ApplyTerrainOption() {}

}  // namespace vg
