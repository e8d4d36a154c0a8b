#include "levels/StageSaveFlags.h"

#include <array>
#include <iterator>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "services/GameScenes.h"
#include "services/SaveData.h"

namespace vg::StageSaveFlags {
namespace {

using Flag = bool SaveData::*;
using Counter = int SaveData::*;

constexpr std::array<Flag, kSidePickupFlags> kPickups = {
    &SaveData::sideStageItemFound1,  &SaveData::sideStageItemFound2,  &SaveData::sideStageItemFound3,
    &SaveData::sideStageItemFound4,  &SaveData::sideStageItemFound5,  &SaveData::sideStageItemFound6,
    &SaveData::sideStageItemFound7,  &SaveData::sideStageItemFound8,  &SaveData::sideStageItemFound9,
    &SaveData::sideStageItemFound10, &SaveData::sideStageItemFound11, &SaveData::sideStageItemFound12,
    &SaveData::sideStageItemFound13, &SaveData::sideStageItemFound14, &SaveData::sideStageItemFound15,
    &SaveData::sideStageItemFound16, &SaveData::sideStageItemFound17, &SaveData::sideStageItemFound18,
    &SaveData::sideStageItemFound19, &SaveData::sideStageItemFound20, &SaveData::sideStageItemFound21,
    &SaveData::sideStageItemFound22, &SaveData::sideStageItemFound23, &SaveData::sideStageItemFound24,
    &SaveData::sideStageItemFound25, &SaveData::sideStageItemFound26, &SaveData::sideStageItemFound27,
    &SaveData::sideStageItemFound28, &SaveData::sideStageItemFound29, &SaveData::sideStageItemFound30,
    &SaveData::sideStageItemFound31, &SaveData::sideStageItemFound32, &SaveData::sideStageItemFound33,
    &SaveData::sideStageItemFound34, &SaveData::sideStageItemFound35, &SaveData::sideStageItemFound36,
    &SaveData::sideStageItemFound37, &SaveData::sideStageItemFound38, &SaveData::sideStageItemFound39,
    &SaveData::sideStageItemFound40, &SaveData::sideStageItemFound41, &SaveData::sideStageItemFound42,
    &SaveData::sideStageItemFound43, &SaveData::sideStageItemFound44, &SaveData::sideStageItemFound45,
    &SaveData::sideStageItemFound46, &SaveData::sideStageItemFound47, &SaveData::sideStageItemFound48,
    &SaveData::sideStageItemFound49, &SaveData::sideStageItemFound50, &SaveData::sideStageItemFound51,
    &SaveData::sideStageItemFound52, &SaveData::sideStageItemFound53, &SaveData::sideStageItemFound54,
    &SaveData::sideStageItemFound55, &SaveData::sideStageItemFound56, &SaveData::sideStageItemFound57,
    &SaveData::sideStageItemFound58, &SaveData::sideStageItemFound59, &SaveData::sideStageItemFound60};
constexpr std::array<Counter, kHubStages> kHubClears = {&SaveData::hubStageCount1, &SaveData::hubStageCount2,
                                                        &SaveData::hubStageCount3, &SaveData::hubStageCount4,
                                                        &SaveData::hubStageCount5};
constexpr std::array<Counter, kSideStages> kSideClears = {
    &SaveData::sideStageCount1, &SaveData::sideStageCount2, &SaveData::sideStageCount3,
    &SaveData::sideStageCount4, &SaveData::sideStageCount5, &SaveData::sideStageCount6};
static_assert(std::size(GameScenes::kSideStages) == kSideStages);

template <class T, std::size_t N>
T& FieldAt(SaveData& save, const std::array<T SaveData::*, N>& fields, int index, const char* group) {
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    throw ScriptError(fmt::format("SaveData: no {} {}", group, index));
  return save.*fields[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<int> SideStageIndex(int buildIndex) {
  for (int j = 0; j < kSideStages; ++j) {
    if (GameScenes::kSideStages[j] == buildIndex) return j;
  }
  return std::nullopt;
}

bool& StagePickupTaken(SaveData& save, int index) {
  return FieldAt(save, kPickups, index, "side pickup flag");
}
int& HubStageClears(SaveData& save, int stage) {
  return FieldAt(save, kHubClears, stage, "hub stage counter");
}
int& SideStageClears(SaveData& save, int sideStage) {
  return FieldAt(save, kSideClears, sideStage, "side stage counter");
}

}  // namespace vg::StageSaveFlags
