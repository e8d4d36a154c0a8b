#include "services/SaveData.h"

#include <array>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Checked.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Registry.h"
#include "platform/saves/SaveGame.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

// The order the older versions' preference keys are read in, as runs of field numbers.
constexpr std::array<std::pair<int, int>, 8> kImportOrder{
    {{1, 155}, {162, 165}, {169, 171}, {176, 179}, {156, 161}, {166, 168}, {172, 175}, {180, 187}}};

const FieldInfo& FieldAt(int number) { return At(Registry::ClassOf<SaveData>().fields, number - 1); }

// Copies the stored value of one field's key into the record; a missing key leaves the field.
void ImportField(const FieldInfo& field, const std::string& key, SaveData& record) {
  if (!PlayerPrefs::HasKey(key)) return;
  void* value = field.address(&record);
  switch (field.type->kind) {
    case TypeKind::Int:
      *static_cast<int*>(value) = PlayerPrefs::GetInt(key);
      break;
    case TypeKind::Float:
      *static_cast<float*>(value) = PlayerPrefs::GetFloat(key);
      break;
    // The older versions stored a flag only once it was set.
    case TypeKind::Bool:
      *static_cast<bool*>(value) = true;
      break;
    case TypeKind::String:
      *static_cast<std::string*>(value) = PlayerPrefs::GetString(key);
      break;
    default:
      break;
  }
}

}  // namespace

void SaveData::Reflect(ClassBuilder<SaveData>& c) {
  // The save files name each field by its member's name.
#define F(name) c.Field(#name, &SaveData::name);
  F(currentItem)
  F(equipmentCount) F(ownsEquipment1) F(ownsEquipment2) F(ownsEquipment3) F(equipmentFlag5) F(
      ownsEquipment4) F(checkpointScene) F(checkpointRoom) F(hubIntroState) F(openingDialogueDone)
      F(cutsceneValue) F(cutsceneFlag1) F(outfitIndex) F(eventFlag1) F(eventFlag2) F(stageClearCount) F(
          stageClearCountCopy) F(hubStageCount1) F(hubStageCount2) F(hubStageCount3) F(hubStageCount4)
          F(hubStageCount5) F(sideStageCount1) F(sideStageCount2) F(sideStageCount3) F(sideStageCount4) F(
              sideStageCount5) F(sideStageCount6) F(hubStageItemFound1) F(hubStageItemFound2)
              F(hubStageItemFound3) F(hubStageItemFound4) F(hubStageItemFound5) F(hubStageItemFound6) F(
                  hubStageItemFound7) F(hubStageItemFound8) F(hubStageItemFound9) F(hubStageItemFound10)
                  F(hubStageItemFound11) F(hubStageItemFound12) F(hubStageItemFound13) F(
                      hubStageItemFound14) F(hubStageItemFound15) F(hubStageItemFound16)
                      F(hubStageItemFound17) F(hubStageItemFound18) F(hubStageItemFound19) F(
                          hubStageItemFound20) F(sideStageItemFound1)
                          F(sideStageItemFound2) F(sideStageItemFound3) F(sideStageItemFound4) F(sideStageItemFound5) F(sideStageItemFound6) F(sideStageItemFound7) F(sideStageItemFound8) F(sideStageItemFound9) F(sideStageItemFound10) F(sideStageItemFound11) F(sideStageItemFound12) F(sideStageItemFound13) F(sideStageItemFound14) F(sideStageItemFound15) F(sideStageItemFound16) F(sideStageItemFound17) F(sideStageItemFound18) F(sideStageItemFound19) F(sideStageItemFound20) F(sideStageItemFound21) F(sideStageItemFound22) F(sideStageItemFound23) F(sideStageItemFound24) F(sideStageItemFound25) F(sideStageItemFound26) F(sideStageItemFound27) F(sideStageItemFound28) F(sideStageItemFound29) F(sideStageItemFound30) F(sideStageItemFound31) F(sideStageItemFound32) F(sideStageItemFound33) F(sideStageItemFound34) F(sideStageItemFound35) F(sideStageItemFound36) F(sideStageItemFound37) F(sideStageItemFound38) F(sideStageItemFound39) F(sideStageItemFound40) F(sideStageItemFound41) F(sideStageItemFound42) F(sideStageItemFound43) F(sideStageItemFound44) F(sideStageItemFound45) F(sideStageItemFound46) F(
                              sideStageItemFound47) F(sideStageItemFound48)
                              F(
                                  sideStageItemFound49) F(sideStageItemFound50)
                                  F(
                                      sideStageItemFound51) F(sideStageItemFound52)
                                      F(
                                          sideStageItemFound53) F(sideStageItemFound54)
                                          F(
                                              sideStageItemFound55) F(sideStageItemFound56)
                                              F(
                                                  sideStageItemFound57) F(sideStageItemFound58)
                                                  F(
                                                      sideStageItemFound59) F(sideStageItemFound60)
                                                      F(pickupCount) F(liftPuzzleSolved) F(menuSaveMarker) F(eventFlag3) F(eventFlag4) F(eventFlag5) F(
                                                          eventFlag6) F(dialogueFlag1) F(storyProgress) F(respawnFlag)
                                                          F(bossStageCleared1) F(bossStageCleared2) F(bossStageCleared3) F(bossStageCleared4) F(
                                                              bossStageCleared5) F(bossStageCleared6) F(menuFlag) F(companionStage)
                                                              F(dialogueFlag2) F(hubIntroFlag1) F(hubIntroFlag2) F(
                                                                  hubIntroFlag3) F(hubIntroFlag4) F(hubIntroFlag5) F(hubIntroFlag6) F(dialogueFlag3)
                                                                  F(dialogueFlag4) F(dialogueFlag5) F(dialogueFlag6) F(
                                                                      dialogueFlag7) F(dialogueFlag8) F(eventFlag7) F(stageCompleted2)
                                                                      F(stageCompleted3) F(stageCompleted4) F(stageCompleted6) F(
                                                                          stageCompleted8) F(stageCompleted10) F(stageCompleted12) F(stageCompleted14) F(dialogueProgress)
                                                                          F(killCount1) F(
                                                                              killCount2) F(killCount3) F(killCount4)
                                                                              F(killCount5) F(registryCounter) F(
                                                                                  worldVariantA) F(dialogueFlag9) F(eventFlag8)
                                                                                  F(eventFlag9) F(eventFlag10) F(
                                                                                      killCount6) F(killCount7) F(killCount8)
                                                                                      F(killCount9) F(worldVariantB) F(
                                                                                          dialogueFlag10) F(weatherTriggered)
                                                                                          F(killCount10) F(killCount11) F(
                                                                                              killCount12) F(cutsceneFlag2)
                                                                                              F(hubStageState) F(
                                                                                                  finaleReached) F(switchLightFlag)
                                                                                                  F(killCount13) F(killCount14) F(
                                                                                                      killCount15) F(parallaxChoice)
                                                                                                      F(checkpointX) F(
                                                                                                          checkpointY) F(checkpointZ)
                                                                                                          F(health) F(
                                                                                                              maxHealth)
                                                                                                              F(energy) F(
                                                                                                                  maxEnergy)
                                                                                                                  F(slotLabel)
#undef F
}

std::string SaveData::ImportKey(int number, int slot) {
  return fmt::format("{}_{}", FieldAt(number).name, slot);
}

bool SaveData::ImportSlot(int slot) {
  SaveData record;
  for (const auto& [first, last] : kImportOrder) {
    for (int number = first; number <= last; ++number) {
      ImportField(FieldAt(number), ImportKey(number, slot), record);
    }
  }
  const std::string id = SaveManager::SlotId(slot);
  if (!saves::SaveGame::Save(id, record)) {
    Debug::LogError(fmt::format("SaveData.ImportSlot: slot {} could not be written to {}", slot, id));
    return false;
  }
  SaveManager::ShowSaveIndicator();
  return true;
}

void SaveData::ImportAllSlotsOnce() {
  if (PlayerPrefs::HasKey(PreferenceKeys::kImportDone)) return;
  if (PlayerPrefs::HasKey(PreferenceKeys::kSaveSlots)) {
    // The count is read again each time round; 64 bits so that the largest count cannot overflow.
    for (int64_t n = 0; n < int64_t{PlayerPrefs::GetInt(PreferenceKeys::kSaveSlots)} + 1; ++n) {
      ImportSlot(static_cast<int>(n));
    }
  }
  PlayerPrefs::SetInt(PreferenceKeys::kImportDone, 1);
}

}  // namespace vg
