#include "EndWalkInAfter.h"

#include "PlayerAlive.h"
#include "camera/FollowCamera.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"

namespace vg::app {

void EndWalkInAfter::Reflect(ClassBuilder<EndWalkInAfter>& c) {
  c.Field("seconds", &EndWalkInAfter::seconds);
  c.Method(kEnd, &EndWalkInAfter::End);
}

void EndWalkInAfter::Start() { Invoke(kEnd, seconds); }

void EndWalkInAfter::End() {
  if (!PlayerActionLogic::instance) {
    Debug::LogError("EndWalkInAfter: this scene has no PlayerActionLogic", this);
    return;
  }
  if (!PlayerAlive()) return;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.walkIn = false;
  actions.SetActionsEnabled(true);
  if (FollowCamera::instance) FollowCamera::instance->SetEnabled(true);
}

}  // namespace vg::app
