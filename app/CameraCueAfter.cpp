#include "CameraCueAfter.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "services/GameFlowManager.h"

namespace vg::app {

void CameraCueAfter::Reflect(ClassBuilder<CameraCueAfter>& c) {
  c.Field("seconds", &CameraCueAfter::seconds);
  c.Field("room", &CameraCueAfter::room);
  c.Field("distance", &CameraCueAfter::distance);
  c.Field("baseOffset", &CameraCueAfter::baseOffset);
  c.Field("panTo", &CameraCueAfter::panTo);
  c.Field("switchOn", &CameraCueAfter::switchOn);
  c.Method(kCue, &CameraCueAfter::Cue);
}

void CameraCueAfter::Start() { Invoke(kCue, seconds); }

// Once the encounter is over the story controller hides its enemy, and the reveal this cue stands in
// for no longer comes.
bool CameraCueAfter::HiddenEncounterEnemy() const {
  const Ref<CheckpointRespawn>& story = CheckpointRespawn::instance;
  if (!story || !story->encounterEnemy) return false;
  const GameObject& enemy = story->encounterEnemy->gameObject();
  return enemy.name() == panTo && !enemy.activeInHierarchy();
}

void CameraCueAfter::Cue() {
  if (room >= 0 && GameFlowManager::instance) {
    GameFlowManager::instance->currentRoom = room;
    GameFlowManager::instance->SetRoomActive(room, true);
  }
  const Ref<FollowCamera>& camera = FollowCamera::instance;
  if (!camera) {
    Debug::LogError("CameraCueAfter: this scene has no FollowCamera to steer", this);
    return;
  }
  // The transition first: it stops the camera's routines, a pan set up before it would survive anyway.
  if (distance > 0.0f) camera->StartTransition(distance, baseOffset);
  if (!panTo.empty() && !HiddenEncounterEnemy()) {
    if (const Ref<GameObject> destination = GameObject::Find(panTo)) {
      camera->StartCoroutine(FollowCamera::kPanToRoutine, Ref<Object>(&destination->transform()));
    } else {
      Debug::LogError(fmt::format("CameraCueAfter: no object named {} to pan to", Quoted(panTo)), this);
    }
  }
  if (switchOn) camera->SetEnabled(true);
}

}  // namespace vg::app
