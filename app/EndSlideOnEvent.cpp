#include "EndSlideOnEvent.h"

#include "PlayerAlive.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"

namespace vg::app {

void EndSlideOnEvent::Reflect(ClassBuilder<EndSlideOnEvent>& c) {
  c.Method("OnSceneEvent", &EndSlideOnEvent::OnSceneEvent);
}

void EndSlideOnEvent::OnSceneEvent(int event) {
  if (event != kInteractionEnd) return;
  if (!PlayerController::instance || !PlayerActionLogic::instance) {
    Debug::LogError("EndSlideOnEvent: this scene has no PlayerController or PlayerActionLogic", this);
    return;
  }
  // Only an interaction still running: a landing or a hit may have ended it already.
  if (!PlayerAlive() || !PlayerController::instance->isInteracting ||
      PlayerActionLogic::instance->ActionsEnabled()) {
    return;
  }
  PlayerController::instance->EndInteraction();
}

}  // namespace vg::app
