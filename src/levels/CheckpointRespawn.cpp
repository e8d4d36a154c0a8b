#include "levels/CheckpointRespawn.h"

#include "platform/core/Core.h"

namespace vg {

void CheckpointRespawn::Reflect(ClassBuilder<CheckpointRespawn>& c) {
  c.Field("encounterEnemy", &CheckpointRespawn::encounterEnemy);
  c.Field("guide", &CheckpointRespawn::guide);
  c.Field("soundObject", &CheckpointRespawn::soundObject);
  c.Method("Respawn", &CheckpointRespawn::Respawn);
  c.Method("RefreshProgressObjects", &CheckpointRespawn::RefreshProgressObjects);
  c.Coroutine(kRunEventRoutine, &CheckpointRespawn::RunEvent);
  RegisterInstance(c);
}

void CheckpointRespawn::Awake() { BecomeInstance(); }

void CheckpointRespawn::Respawn() {
  RunTrace::Note("story", "the encounter ends");
  if (encounterEnemy) encounterEnemy->gameObject().SetActive(false);
}

void CheckpointRespawn::RefreshProgressObjects() { RunTrace::Note("story", "progress objects refreshed"); }

Coroutine CheckpointRespawn::RunEvent(int kind) {
  RunTrace::Note("story", fmt::format("scripted event {}", kind));
  co_return;
}

}  // namespace vg
