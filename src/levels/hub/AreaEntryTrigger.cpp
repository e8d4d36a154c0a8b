#include "levels/hub/AreaEntryTrigger.h"

#include <fmt/format.h>

#include "levels/hub/LevelDirector.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"

namespace vg {

void AreaEntryTrigger::Reflect(ClassBuilder<AreaEntryTrigger>& c) {
  c.Field("targetScene", &AreaEntryTrigger::targetScene);
  c.Field("entryRoom", &AreaEntryTrigger::entryRoom);
  c.Field("entryType", &AreaEntryTrigger::entryType);
  c.Field("hintKey", &AreaEntryTrigger::hintKey);
}

bool AreaEntryTrigger::Counts(const Collider& other) {
  return other.gameObject().CompareTag(kPlayerTag) && LevelDirector::instance->controlEnabled;
}

void AreaEntryTrigger::OnTriggerEnter(Collider& other) {
  if (!Counts(other)) return;
  RunTrace::Note("hub", fmt::format("exit to scene {} offered", targetScene));
  HudMenuManager::instance->ShowHint(hintKey);
  LevelDirector::instance->exitTarget = targetScene;
  if (PersistentSession* session = PersistentSession::instance.get()) {
    session->entryRoom = entryRoom;
    session->entryType = entryType;
  }
}

void AreaEntryTrigger::OnTriggerExit(Collider& other) {
  if (!Counts(other)) return;
  LevelDirector::instance->exitTarget = 0;
  HudMenuManager::instance->ShowPanel(HudMenuManager::kHintPanel, false, 1);
}

}  // namespace vg
