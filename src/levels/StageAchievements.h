#pragma once

#include <optional>
#include <string_view>

#include "levels/StageSaveFlags.h"
#include "services/AchievementIds.h"

// The stage clears' achievements. The game's achievement identifiers are numbered (kAchievementIds),
// so a clear's achievement is looked up by its side stage or hub stage rather than spelt from a prefix
// and that number.
namespace vg::StageAchievements {

// Achievements 45 to 50: the tenth clear of side scene 3, 4, 6, 8, 10 or 12.
inline constexpr int kFirstSideStage = 45;
// Achievements 20 to 24: the fourth clear of hub stage 0 to 4, the hub prefix "ACH_2" and the stage's
// digit. (60 to 66 are the pickups' achievements: their prefix "ACH_6" and the number of pickups.)
inline constexpr int kFirstHubStage = 20;

// None for a scene that is no side stage.
inline std::optional<std::string_view> SideStage(int buildIndex) {
  const std::optional<int> j = StageSaveFlags::SideStageIndex(buildIndex);
  if (!j) return std::nullopt;
  return kAchievementIds[static_cast<std::size_t>(kFirstSideStage - 1 + *j)];
}

// None for a stage outside 0 to 4.
inline std::optional<std::string_view> HubStage(int stage) {
  if (stage < 0 || stage >= StageSaveFlags::kHubStages) return std::nullopt;
  return kAchievementIds[static_cast<std::size_t>(kFirstHubStage - 1 + stage)];
}

}  // namespace vg::StageAchievements
