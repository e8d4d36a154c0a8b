#pragma once

namespace vg {

struct SaveData;

// The hub's flag groups of the progress record by index. The record keeps them as numbered fields under
// other names:
//   hubPickupTaken[0-19]   hubStageItemFound1-20     npcDone[0-5]      hubIntroFlag1-6
//   bossStageCleared[0-5]  bossStageCleared1-6       hubProgress[0-5]  stageCompleted3, 4, 6, 8, 10, 12
// and single fields:
//   hubIntroSeen hubIntroState   growProgress dialogueProgress   stage3EventDone dialogueFlag10
//   textKeyNumber hubStageState  hubEventFlag eventFlag2
// An index outside a group is a ScriptError.
namespace HubSaveFlags {

inline constexpr int kPickupFlags = 20;
inline constexpr int kBossStages = 6;
inline constexpr int kNpcs = 6;
inline constexpr int kHubProgressFlags = 6;

bool& PickupTaken(SaveData& save, int index);
bool& BossStageCleared(SaveData& save, int index);
bool& NpcDone(SaveData& save, int index);
// Set when the exit of side scene 3, 4, 6, 8, 10 or 12 (index 0 to 5) has been reached.
bool& HubProgress(SaveData& save, int index);

}  // namespace HubSaveFlags
}  // namespace vg
