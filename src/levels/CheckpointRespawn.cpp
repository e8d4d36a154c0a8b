#include "levels/CheckpointRespawn.h"

#include "platform/core/Core.h"

namespace vg {

void CheckpointRespawn::Reflect(ClassBuilder<CheckpointRespawn>& c) {
  c.Field("encounterEnemy", &CheckpointRespawn::encounterEnemy);
  c.Method("Respawn", &CheckpointRespawn::Respawn);
  RegisterInstance(c);
}

void CheckpointRespawn::Awake() { BecomeInstance(); }

void CheckpointRespawn::Respawn() {
  RunTrace::Note("story", "the encounter ends");
  if (encounterEnemy) encounterEnemy->gameObject().SetActive(false);
}

}  // namespace vg
