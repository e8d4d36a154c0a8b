// The save manager's slot files: the menus' operations and the completion score.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/saves/SaveGame.h"
#include "services/SaveDataRanges.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

using saves::SaveGame;

bool ValidSlot(int slot, std::string_view operation) {
  if (slot >= 0) return true;
  Debug::LogError(fmt::format("SaveManager.{}: {} is not a save slot", operation, slot));
  return false;
}

}  // namespace

std::optional<SaveData> SaveManager::ReadSlot(int slot, bool* damaged) {
  const std::string id = SlotId(slot);
  if (slot < 0) return std::nullopt;
  // Anything at the file's place (a folder too) is read, so that what is wrong with it is said.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(SaveGame::FileOf(id), ec)))
    return std::nullopt;
  std::string why;
  bool unfit = false;
  std::optional<SaveData> record = SaveGame::Load<SaveData>(id, &why, &unfit);
  if (!record) {
    if (slot == 0) recordAheadOfFile = true;
    if (damaged != nullptr) *damaged = true;
    // A read that failed (an I/O error, no file handle left) says nothing against the file: it stays
    // where it is, for the next try, instead of being taken for damaged and saved over.
    const auto entry = std::filesystem::symlink_status(SaveGame::FileOf(id), ec).type();
    if (!unfit && entry == std::filesystem::file_type::regular) {
      Debug::LogWarning(fmt::format(
          "SaveManager: the save {} cannot be read just now; it counts as missing and is left in place ({})",
          id, why));
      return std::nullopt;
    }
    // Kept for the player, out of the way of the next save; the slot reads as empty from now on.
    std::filesystem::path aside;
    if (SaveGame::SetAside(id, &aside)) {
      Debug::LogWarning(
          fmt::format("SaveManager: the save {} cannot be read; it counts as missing and is kept as {} ({})",
                      id, aside.string(), why));
    } else {
      Debug::LogError(
          fmt::format("SaveManager: the save {} cannot be read, nor be moved out of the way; it counts "
                      "as missing ({})",
                      id, why));
    }
    return std::nullopt;
  }
  SaveDataRanges::Enforce(*record, id);
  return record;
}

bool SaveManager::WriteSlot(int slot, const SaveData& record, std::string_view operation) {
  const std::string id = SlotId(slot);
  const bool written = SaveGame::Save(id, record);
  if (slot == 0) recordAheadOfFile = !written;
  if (!written)
    Debug::LogError(fmt::format("SaveManager.{}: the progress could not be written to {}", operation, id));
  return written;
}

SaveData SaveManager::LoadSlot(int slot) {
  if (std::optional<SaveData> record = ReadSlot(slot)) return std::move(*record);
  Debug::Log(fmt::format("SaveManager.LoadSlot: slot {} holds no save; it gives a fresh record", slot));
  return SaveData{};
}

std::string SaveManager::GetSlotLabel(int slot) {
  const std::optional<SaveData> record = ReadSlot(slot);
  return record ? record->slotLabel : std::string();
}

int SaveManager::GetSlotMarker(int slot) {
  const std::optional<SaveData> record = ReadSlot(slot);
  return record ? record->menuSaveMarker : 0;
}

int SaveManager::GetSlotCompletion(int slot) {
  const std::optional<SaveData> record = ReadSlot(slot);
  return record ? Completion(*record) : 0;
}

int SaveManager::Completion(const SaveData& r) {
  int score = 0;
  const auto add = [&score](bool counts, int points) { score += counts ? points : 0; };
  add(r.stageCompleted2, 1);
  add(r.stageCompleted3, 3);
  for (bool done :
       {r.stageCompleted4, r.stageCompleted6, r.stageCompleted8, r.stageCompleted10, r.stageCompleted12}) {
    add(done, 6);
  }
  add(r.storyProgress > 0, 2);
  add(r.dialogueProgress > 0, 1);
  add(r.respawnFlag, 1);
  for (bool done : {r.dialogueFlag3, r.dialogueFlag4, r.dialogueFlag5, r.dialogueFlag6, r.dialogueFlag7,
                    r.dialogueFlag8}) {
    add(done, 2);
  }
  for (bool cleared : {r.bossStageCleared1, r.bossStageCleared2, r.bossStageCleared3, r.bossStageCleared4,
                       r.bossStageCleared5}) {
    add(cleared, 3);
  }
  add(r.bossStageCleared6, 4);
  add(r.eventFlag1, 1);
  add(r.eventFlag2, 1);
  for (int count :
       {r.hubStageCount1, r.hubStageCount2, r.hubStageCount3, r.hubStageCount4, r.hubStageCount5}) {
    add(count == 4, 1);
  }
  for (int count : {r.sideStageCount1, r.sideStageCount2, r.sideStageCount3, r.sideStageCount4,
                    r.sideStageCount5, r.sideStageCount6}) {
    add(count == 10, 3);
  }
  // The pickups count as they stand; a count no game reaches cannot take the sum past the int range.
  const int64_t total = int64_t{score} + r.pickupCount;
  return static_cast<int>(
      std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SaveManager::DeleteSlot(int slot) {
  return ValidSlot(slot, "DeleteSlot") && SaveGame::Delete(SlotId(slot));
}

bool SaveManager::SaveToSlot(int slot) {
  if (!ValidSlot(slot, "SaveToSlot") || !WriteSlot(slot, current, "SaveToSlot")) return false;
  ShowSaveIndicator();
  return true;
}

}  // namespace vg
