#include "services/AchievementTracker.h"

#include "platform/core/Core.h"

namespace vg {

void AchievementTracker::Reflect(ClassBuilder<AchievementTracker>& c) { RegisterInstance(c); }

void AchievementTracker::Awake() { BecomeInstance(); }

void AchievementTracker::Start() { ResendRecorded(); }

void AchievementTracker::Unlock(std::string_view) {}

void AchievementTracker::CheckStatistics(int) {}

void AchievementTracker::ResendRecorded() {}

}  // namespace vg
