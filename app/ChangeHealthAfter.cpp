#include "ChangeHealthAfter.h"

#include <fmt/format.h>

#include "PlayerAlive.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerController.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/PersistentSession.h"

namespace vg::app {

void ChangeHealthAfter::Reflect(ClassBuilder<ChangeHealthAfter>& c) {
  c.Field("seconds", &ChangeHealthAfter::seconds);
  c.Field("kind", &ChangeHealthAfter::kind);
  c.Field("amount", &ChangeHealthAfter::amount);
  c.Field("reactionState", &ChangeHealthAfter::reactionState);
  c.Field("cause", &ChangeHealthAfter::cause);
  c.Method(kChange, &ChangeHealthAfter::Change);
}

void ChangeHealthAfter::Start() {
  if (kind != "hurt" && kind != "hit" && kind != "heal" && kind != "kill") {
    Debug::LogError(fmt::format("ChangeHealthAfter: unknown kind {} (hurt, hit, heal or kill)", Quoted(kind)),
                    this);
    return;
  }
  Invoke(kChange, seconds);
}

bool ChangeHealthAfter::EnteredAtCheckpoint() {
  const PersistentSession* session = PersistentSession::instance.get();
  const GameFlowManager* flow = GameFlowManager::instance.get();
  return session != nullptr && flow != nullptr &&
         flow->EntryType(*session, SceneManager::GetActiveScene().buildIndex) ==
             PersistentSession::kEntryAtCheckpoint;
}

void ChangeHealthAfter::Change() {
  if (!PlayerStatus::instance) {
    Debug::LogError("ChangeHealthAfter: this scene has no PlayerStatus to change", this);
    return;
  }
  if (!PlayerAlive()) return;
  PlayerStatus& status = *PlayerStatus::instance;
  if (kind == "kill") {
    if (!EnteredAtCheckpoint()) status.Die(cause, 0);
  } else if (kind == "heal") {
    status.Heal();
  } else if (kind == "hit") {
    // As an enemy's contact: the hit, then the strong knock-back.
    if (status.canTakeDamage && PlayerController::instance) {
      PlayerController::instance->ApplyHit(amount, reactionState);
      PlayerController::instance->StartCoroutine(PlayerController::kKnockBackRoutine, Value(1));
    }
  } else if (status.canTakeDamage) {
    // A hit reaches the health as the controller's hit would pass it on.
    status.TakeDamage(amount, reactionState);
  }
}

}  // namespace vg::app
