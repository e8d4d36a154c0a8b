#include "levels/LevelDirector.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "player/PlayerCharacterRig.h"
#include "services/PersistentSession.h"

namespace vg {

void LevelDirector::Reflect(ClassBuilder<LevelDirector>& c) {
  c.Field("stageSpawnPoints0", &LevelDirector::stageSpawnPoints0);
  c.Field("stageSpawnPoints1", &LevelDirector::stageSpawnPoints1);
  c.Field("stageSpawnPoints2", &LevelDirector::stageSpawnPoints2);
  c.Field("stageSpawnPoints3", &LevelDirector::stageSpawnPoints3);
  c.Field("stageSpawnPoints4", &LevelDirector::stageSpawnPoints4);
  c.Field("stage", &LevelDirector::stage);
  c.Field("controlEnabled", &LevelDirector::controlEnabled);
  c.Field("eventPointA", &LevelDirector::eventPointA);
  c.Field("eventPointB", &LevelDirector::eventPointB);
  c.Method("ApplyStage", &LevelDirector::ApplyStage);
  RegisterInstance(c);
}

void LevelDirector::Awake() {
  BecomeInstance();
  if (PersistentSession::instance) stage = PersistentSession::instance->hubEntryRoom;
}

void LevelDirector::Start() {
  if (PlayerCharacterRig* rig = PlayerCharacterRig::instance.get()) {
    rig->SetEnabled(true);
    rig->SetPose();
  }
  ApplyStage();
}

const std::vector<Vector3>& LevelDirector::StageSpawnPoints(int stageNumber) const {
  switch (stageNumber) {
    case 0:
      return stageSpawnPoints0;
    case 1:
      return stageSpawnPoints1;
    case 2:
      return stageSpawnPoints2;
    case 3:
      return stageSpawnPoints3;
    case 4:
      return stageSpawnPoints4;
    default:
      throw ScriptError(fmt::format("LevelDirector: no hub stage {}", stageNumber));
  }
}

void LevelDirector::ApplyStage() { RunTrace::Note("hub", fmt::format("stage {} set up", stage)); }

void LevelDirector::ApplyTerrainOption() {}

}  // namespace vg
