#include "dialogue/CompanionFollower.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "services/SaveManager.h"

namespace vg {

void CompanionFollower::Reflect(ClassBuilder<CompanionFollower>& c) {
  c.Method("RefreshFromSave", &CompanionFollower::RefreshFromSave);
  RegisterInstance(c);
}

void CompanionFollower::Awake() { BecomeInstance(); }

void CompanionFollower::RefreshFromSave() {
  RunTrace::Note("companion", fmt::format("stage {}", SaveManager::current.companionStage));
}

}  // namespace vg
