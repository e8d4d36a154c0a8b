#include "player/PlayerCarryOver.h"

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "services/GameFlowManager.h"
#include "services/PersistentSession.h"

namespace vg {

bool PlayerCarryOver::FromRecord() {
  if (Boss::instance) return false;
  if (!GameFlowManager::instance || GameFlowManager::instance->currentRoom <= 0) return false;
  return PersistentSession::instance && !PersistentSession::instance->checkpointLoad;
}

}  // namespace vg
