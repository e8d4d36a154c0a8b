#include "services/SaveData.h"

namespace vg {

void SaveData::Reflect(ClassBuilder<SaveData>& c) {
  c.Field("checkpointScene", &SaveData::checkpointScene);
  c.Field("checkpointRoom", &SaveData::checkpointRoom);
  c.Field("bossStageCleared1", &SaveData::bossStageCleared1);
  c.Field("bossStageCleared2", &SaveData::bossStageCleared2);
  c.Field("bossStageCleared3", &SaveData::bossStageCleared3);
  c.Field("bossStageCleared4", &SaveData::bossStageCleared4);
  c.Field("bossStageCleared5", &SaveData::bossStageCleared5);
  c.Field("bossStageCleared6", &SaveData::bossStageCleared6);
  c.Field("registryCounter", &SaveData::registryCounter);
  c.Field("checkpointX", &SaveData::checkpointX);
  c.Field("checkpointY", &SaveData::checkpointY);
  c.Field("checkpointZ", &SaveData::checkpointZ);
  c.Field("health", &SaveData::health);
  c.Field("energy", &SaveData::energy);
}

}  // namespace vg
