#include "CameraCueAfter.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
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
  if (!panTo.empty()) {
    if (const Ref<GameObject> destination = GameObject::Find(panTo)) {
      camera->StartCoroutine(FollowCamera::kPanToRoutine, Ref<Object>(&destination->transform()));
    } else {
      Debug::LogError(fmt::format("CameraCueAfter: no object named {} to pan to", Quoted(panTo)), this);
    }
  }
  if (switchOn) camera->SetEnabled(true);
}

}  // namespace vg::app
