#include "EndLevelAfter.h"

#include "PlayerAlive.h"
#include "platform/core/Core.h"

#include "services/GameFlowManager.h"

namespace vg::app {

void EndLevelAfter::Reflect(ClassBuilder<EndLevelAfter>& c) {
  c.Field("seconds", &EndLevelAfter::seconds);
  c.Field("targetScene", &EndLevelAfter::targetScene);
  c.Field("entryType", &EndLevelAfter::entryType);
  c.Field("hubEntryRoom", &EndLevelAfter::hubEntryRoom);
  c.Method(kEnd, &EndLevelAfter::End);
}

void EndLevelAfter::Start() { Invoke(kEnd, seconds); }

void EndLevelAfter::End() {
  if (!GameFlowManager::instance) {
    Debug::LogError("EndLevelAfter: this scene has no GameFlowManager; the level does not end", this);
    return;
  }
  // A dead player's level restarts instead.
  if (!PlayerAlive()) return;
  GameFlowManager::instance->EndLevel(targetScene, entryType, hubEntryRoom);
}

}  // namespace vg::app
