#pragma once

#include <optional>

namespace vg {

struct SaveData;

// The side stages' groups of the progress record by index, and the clear counters of the hub and the
// side stages. The record keeps them as numbered fields under other names:
//   stagePickupTaken[0-59]  sideStageItemFound1-60   hubStageClears[0-4]   hubStageCount1-5
//   sideStageClears[0-5]    sideStageCount1-6
// An index outside a group is a ScriptError.
namespace StageSaveFlags {

inline constexpr int kPickupsPerSideStage = 10;
inline constexpr int kSideStages = 6;
inline constexpr int kHubStages = 5;
inline constexpr int kSidePickupFlags = kSideStages * kPickupsPerSideStage;

// The side stage (0 to 5) of a build index among GameScenes::kSideStages; none for any other scene.
std::optional<int> SideStageIndex(int buildIndex);

// Pickup n (1 to 10) of side stage j is index 10j + n - 1.
bool& StagePickupTaken(SaveData& save, int index);
int& HubStageClears(SaveData& save, int stage);
int& SideStageClears(SaveData& save, int sideStage);

}  // namespace StageSaveFlags
}  // namespace vg
