#include "levels/hub/HubSaveFlags.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "services/SaveData.h"

namespace vg::HubSaveFlags {
namespace {

using Flag = bool SaveData::*;

constexpr std::array<Flag, kPickupFlags> kPickups = {
    &SaveData::hubStageItemFound1,  &SaveData::hubStageItemFound2,  &SaveData::hubStageItemFound3,
    &SaveData::hubStageItemFound4,  &SaveData::hubStageItemFound5,  &SaveData::hubStageItemFound6,
    &SaveData::hubStageItemFound7,  &SaveData::hubStageItemFound8,  &SaveData::hubStageItemFound9,
    &SaveData::hubStageItemFound10, &SaveData::hubStageItemFound11, &SaveData::hubStageItemFound12,
    &SaveData::hubStageItemFound13, &SaveData::hubStageItemFound14, &SaveData::hubStageItemFound15,
    &SaveData::hubStageItemFound16, &SaveData::hubStageItemFound17, &SaveData::hubStageItemFound18,
    &SaveData::hubStageItemFound19, &SaveData::hubStageItemFound20};
constexpr std::array<Flag, kBossStages> kBosses = {
    &SaveData::bossStageCleared1, &SaveData::bossStageCleared2, &SaveData::bossStageCleared3,
    &SaveData::bossStageCleared4, &SaveData::bossStageCleared5, &SaveData::bossStageCleared6};
constexpr std::array<Flag, kNpcs> kNpcFlags = {&SaveData::hubIntroFlag1, &SaveData::hubIntroFlag2,
                                               &SaveData::hubIntroFlag3, &SaveData::hubIntroFlag4,
                                               &SaveData::hubIntroFlag5, &SaveData::hubIntroFlag6};
constexpr std::array<Flag, kHubProgressFlags> kProgress = {
    &SaveData::stageCompleted3, &SaveData::stageCompleted4,  &SaveData::stageCompleted6,
    &SaveData::stageCompleted8, &SaveData::stageCompleted10, &SaveData::stageCompleted12};

template <std::size_t N>
bool& FlagAt(SaveData& save, const std::array<Flag, N>& flags, int index, const char* group) {
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    throw ScriptError(fmt::format("SaveData: no {} flag {}", group, index));
  return save.*flags[static_cast<std::size_t>(index)];
}

}  // namespace

bool& PickupTaken(SaveData& save, int index) { return FlagAt(save, kPickups, index, "hub pickup"); }
bool& BossStageCleared(SaveData& save, int index) { return FlagAt(save, kBosses, index, "boss stage"); }
bool& NpcDone(SaveData& save, int index) { return FlagAt(save, kNpcFlags, index, "hub character"); }
bool& HubProgress(SaveData& save, int index) { return FlagAt(save, kProgress, index, "hub progress"); }

}  // namespace vg::HubSaveFlags
