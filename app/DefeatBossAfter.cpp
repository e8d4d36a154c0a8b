#include "DefeatBossAfter.h"

#include "platform/core/Core.h"
#include "services/GameFlowManager.h"

namespace vg::app {

void DefeatBossAfter::Reflect(ClassBuilder<DefeatBossAfter>& c) {
  c.Field("seconds", &DefeatBossAfter::seconds);
  c.Method(kDefeat, &DefeatBossAfter::Defeat);
}

void DefeatBossAfter::Start() { Invoke(kDefeat, seconds); }

void DefeatBossAfter::Defeat() {
  if (!GameFlowManager::instance) {
    Debug::LogError("DefeatBossAfter: this scene has no GameFlowManager", this);
    return;
  }
  GameFlowManager::instance->levelCompleted = true;
  GameFlowManager::instance->bossDefeated = true;
  RunTrace::Note("boss", "defeated (stand-in)");
}

}  // namespace vg::app
