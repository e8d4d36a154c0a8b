#include "services/SaveData.h"

#include <array>
#include <utility>

#include "platform/core/Core.h"

#include <fmt/format.h>

#include "platform/core/Checked.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Registry.h"
#include "platform/saves/RecordCodec.h"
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
    case TypeKind::String: {
      // The older versions stored texts of any length; one over the save's bound would fail this
      // slot's import on every run, so it is cut there (never inside a character).
      std::string text = PlayerPrefs::GetString(key);
      if (text.size() > saves::RecordCodec::kLongestText) {
        std::size_t cut = saves::RecordCodec::kLongestText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        Debug::LogWarning(
            fmt::format("SaveData: the imported {} holds {} bytes; it is cut to {}", key, text.size(), cut));
        text.resize(cut);
      }
      *static_cast<std::string*>(value) = std::move(text);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void SaveData::Reflect(ClassBuilder<SaveData>& c) {
  // The save files and the import know each field by this text and its place: a member renamed keeps
  // its text, and a new field goes at the end.
  c.Field("currentItem", &SaveData::currentItem);
  c.Field("equipmentCount", &SaveData::equipmentCount);
  c.Field("ownsEquipment1", &SaveData::ownsEquipment1);
  c.Field("ownsEquipment2", &SaveData::ownsEquipment2);
  c.Field("ownsEquipment3", &SaveData::ownsEquipment3);
  c.Field("equipmentFlag5", &SaveData::equipmentFlag5);
  c.Field("ownsEquipment4", &SaveData::ownsEquipment4);
  c.Field("checkpointScene", &SaveData::checkpointScene);
  c.Field("checkpointRoom", &SaveData::checkpointRoom);
  c.Field("hubIntroState", &SaveData::hubIntroState);
  c.Field("openingDialogueDone", &SaveData::openingDialogueDone);
  c.Field("cutsceneValue", &SaveData::cutsceneValue);
  c.Field("cutsceneFlag1", &SaveData::cutsceneFlag1);
  c.Field("outfitIndex", &SaveData::outfitIndex);
  c.Field("eventFlag1", &SaveData::eventFlag1);
  c.Field("eventFlag2", &SaveData::eventFlag2);
  c.Field("stageClearCount", &SaveData::stageClearCount);
  c.Field("stageClearCountCopy", &SaveData::stageClearCountCopy);
  c.Field("hubStageCount1", &SaveData::hubStageCount1);
  c.Field("hubStageCount2", &SaveData::hubStageCount2);
  c.Field("hubStageCount3", &SaveData::hubStageCount3);
  c.Field("hubStageCount4", &SaveData::hubStageCount4);
  c.Field("hubStageCount5", &SaveData::hubStageCount5);
  c.Field("sideStageCount1", &SaveData::sideStageCount1);
  c.Field("sideStageCount2", &SaveData::sideStageCount2);
  c.Field("sideStageCount3", &SaveData::sideStageCount3);
  c.Field("sideStageCount4", &SaveData::sideStageCount4);
  c.Field("sideStageCount5", &SaveData::sideStageCount5);
  c.Field("sideStageCount6", &SaveData::sideStageCount6);
  c.Field("hubStageItemFound1", &SaveData::hubStageItemFound1);
  c.Field("hubStageItemFound2", &SaveData::hubStageItemFound2);
  c.Field("hubStageItemFound3", &SaveData::hubStageItemFound3);
  c.Field("hubStageItemFound4", &SaveData::hubStageItemFound4);
  c.Field("hubStageItemFound5", &SaveData::hubStageItemFound5);
  c.Field("hubStageItemFound6", &SaveData::hubStageItemFound6);
  c.Field("hubStageItemFound7", &SaveData::hubStageItemFound7);
  c.Field("hubStageItemFound8", &SaveData::hubStageItemFound8);
  c.Field("hubStageItemFound9", &SaveData::hubStageItemFound9);
  c.Field("hubStageItemFound10", &SaveData::hubStageItemFound10);
  c.Field("hubStageItemFound11", &SaveData::hubStageItemFound11);
  c.Field("hubStageItemFound12", &SaveData::hubStageItemFound12);
  c.Field("hubStageItemFound13", &SaveData::hubStageItemFound13);
  c.Field("hubStageItemFound14", &SaveData::hubStageItemFound14);
  c.Field("hubStageItemFound15", &SaveData::hubStageItemFound15);
  c.Field("hubStageItemFound16", &SaveData::hubStageItemFound16);
  c.Field("hubStageItemFound17", &SaveData::hubStageItemFound17);
  c.Field("hubStageItemFound18", &SaveData::hubStageItemFound18);
  c.Field("hubStageItemFound19", &SaveData::hubStageItemFound19);
  c.Field("hubStageItemFound20", &SaveData::hubStageItemFound20);
  c.Field("sideStageItemFound1", &SaveData::sideStageItemFound1);
  c.Field("sideStageItemFound2", &SaveData::sideStageItemFound2);
  c.Field("sideStageItemFound3", &SaveData::sideStageItemFound3);
  c.Field("sideStageItemFound4", &SaveData::sideStageItemFound4);
  c.Field("sideStageItemFound5", &SaveData::sideStageItemFound5);
  c.Field("sideStageItemFound6", &SaveData::sideStageItemFound6);
  c.Field("sideStageItemFound7", &SaveData::sideStageItemFound7);
  c.Field("sideStageItemFound8", &SaveData::sideStageItemFound8);
  c.Field("sideStageItemFound9", &SaveData::sideStageItemFound9);
  c.Field("sideStageItemFound10", &SaveData::sideStageItemFound10);
  c.Field("sideStageItemFound11", &SaveData::sideStageItemFound11);
  c.Field("sideStageItemFound12", &SaveData::sideStageItemFound12);
  c.Field("sideStageItemFound13", &SaveData::sideStageItemFound13);
  c.Field("sideStageItemFound14", &SaveData::sideStageItemFound14);
  c.Field("sideStageItemFound15", &SaveData::sideStageItemFound15);
  c.Field("sideStageItemFound16", &SaveData::sideStageItemFound16);
  c.Field("sideStageItemFound17", &SaveData::sideStageItemFound17);
  c.Field("sideStageItemFound18", &SaveData::sideStageItemFound18);
  c.Field("sideStageItemFound19", &SaveData::sideStageItemFound19);
  c.Field("sideStageItemFound20", &SaveData::sideStageItemFound20);
  c.Field("sideStageItemFound21", &SaveData::sideStageItemFound21);
  c.Field("sideStageItemFound22", &SaveData::sideStageItemFound22);
  c.Field("sideStageItemFound23", &SaveData::sideStageItemFound23);
  c.Field("sideStageItemFound24", &SaveData::sideStageItemFound24);
  c.Field("sideStageItemFound25", &SaveData::sideStageItemFound25);
  c.Field("sideStageItemFound26", &SaveData::sideStageItemFound26);
  c.Field("sideStageItemFound27", &SaveData::sideStageItemFound27);
  c.Field("sideStageItemFound28", &SaveData::sideStageItemFound28);
  c.Field("sideStageItemFound29", &SaveData::sideStageItemFound29);
  c.Field("sideStageItemFound30", &SaveData::sideStageItemFound30);
  c.Field("sideStageItemFound31", &SaveData::sideStageItemFound31);
  c.Field("sideStageItemFound32", &SaveData::sideStageItemFound32);
  c.Field("sideStageItemFound33", &SaveData::sideStageItemFound33);
  c.Field("sideStageItemFound34", &SaveData::sideStageItemFound34);
  c.Field("sideStageItemFound35", &SaveData::sideStageItemFound35);
  c.Field("sideStageItemFound36", &SaveData::sideStageItemFound36);
  c.Field("sideStageItemFound37", &SaveData::sideStageItemFound37);
  c.Field("sideStageItemFound38", &SaveData::sideStageItemFound38);
  c.Field("sideStageItemFound39", &SaveData::sideStageItemFound39);
  c.Field("sideStageItemFound40", &SaveData::sideStageItemFound40);
  c.Field("sideStageItemFound41", &SaveData::sideStageItemFound41);
  c.Field("sideStageItemFound42", &SaveData::sideStageItemFound42);
  c.Field("sideStageItemFound43", &SaveData::sideStageItemFound43);
  c.Field("sideStageItemFound44", &SaveData::sideStageItemFound44);
  c.Field("sideStageItemFound45", &SaveData::sideStageItemFound45);
  c.Field("sideStageItemFound46", &SaveData::sideStageItemFound46);
  c.Field("sideStageItemFound47", &SaveData::sideStageItemFound47);
  c.Field("sideStageItemFound48", &SaveData::sideStageItemFound48);
  c.Field("sideStageItemFound49", &SaveData::sideStageItemFound49);
  c.Field("sideStageItemFound50", &SaveData::sideStageItemFound50);
  c.Field("sideStageItemFound51", &SaveData::sideStageItemFound51);
  c.Field("sideStageItemFound52", &SaveData::sideStageItemFound52);
  c.Field("sideStageItemFound53", &SaveData::sideStageItemFound53);
  c.Field("sideStageItemFound54", &SaveData::sideStageItemFound54);
  c.Field("sideStageItemFound55", &SaveData::sideStageItemFound55);
  c.Field("sideStageItemFound56", &SaveData::sideStageItemFound56);
  c.Field("sideStageItemFound57", &SaveData::sideStageItemFound57);
  c.Field("sideStageItemFound58", &SaveData::sideStageItemFound58);
  c.Field("sideStageItemFound59", &SaveData::sideStageItemFound59);
  c.Field("sideStageItemFound60", &SaveData::sideStageItemFound60);
  c.Field("pickupCount", &SaveData::pickupCount);
  c.Field("liftPuzzleSolved", &SaveData::liftPuzzleSolved);
  c.Field("menuSaveMarker", &SaveData::menuSaveMarker);
  c.Field("eventFlag3", &SaveData::eventFlag3);
  c.Field("eventFlag4", &SaveData::eventFlag4);
  c.Field("eventFlag5", &SaveData::eventFlag5);
  c.Field("eventFlag6", &SaveData::eventFlag6);
  c.Field("dialogueFlag1", &SaveData::dialogueFlag1);
  c.Field("storyProgress", &SaveData::storyProgress);
  c.Field("respawnFlag", &SaveData::respawnFlag);
  c.Field("bossStageCleared1", &SaveData::bossStageCleared1);
  c.Field("bossStageCleared2", &SaveData::bossStageCleared2);
  c.Field("bossStageCleared3", &SaveData::bossStageCleared3);
  c.Field("bossStageCleared4", &SaveData::bossStageCleared4);
  c.Field("bossStageCleared5", &SaveData::bossStageCleared5);
  c.Field("bossStageCleared6", &SaveData::bossStageCleared6);
  c.Field("menuFlag", &SaveData::menuFlag);
  c.Field("companionStage", &SaveData::companionStage);
  c.Field("dialogueFlag2", &SaveData::dialogueFlag2);
  c.Field("hubIntroFlag1", &SaveData::hubIntroFlag1);
  c.Field("hubIntroFlag2", &SaveData::hubIntroFlag2);
  c.Field("hubIntroFlag3", &SaveData::hubIntroFlag3);
  c.Field("hubIntroFlag4", &SaveData::hubIntroFlag4);
  c.Field("hubIntroFlag5", &SaveData::hubIntroFlag5);
  c.Field("hubIntroFlag6", &SaveData::hubIntroFlag6);
  c.Field("dialogueFlag3", &SaveData::dialogueFlag3);
  c.Field("dialogueFlag4", &SaveData::dialogueFlag4);
  c.Field("dialogueFlag5", &SaveData::dialogueFlag5);
  c.Field("dialogueFlag6", &SaveData::dialogueFlag6);
  c.Field("dialogueFlag7", &SaveData::dialogueFlag7);
  c.Field("dialogueFlag8", &SaveData::dialogueFlag8);
  c.Field("eventFlag7", &SaveData::eventFlag7);
  c.Field("stageCompleted2", &SaveData::stageCompleted2);
  c.Field("stageCompleted3", &SaveData::stageCompleted3);
  c.Field("stageCompleted4", &SaveData::stageCompleted4);
  c.Field("stageCompleted6", &SaveData::stageCompleted6);
  c.Field("stageCompleted8", &SaveData::stageCompleted8);
  c.Field("stageCompleted10", &SaveData::stageCompleted10);
  c.Field("stageCompleted12", &SaveData::stageCompleted12);
  c.Field("stageCompleted14", &SaveData::stageCompleted14);
  c.Field("dialogueProgress", &SaveData::dialogueProgress);
  c.Field("killCount1", &SaveData::killCount1);
  c.Field("killCount2", &SaveData::killCount2);
  c.Field("killCount3", &SaveData::killCount3);
  c.Field("killCount4", &SaveData::killCount4);
  c.Field("killCount5", &SaveData::killCount5);
  c.Field("registryCounter", &SaveData::registryCounter);
  c.Field("worldVariantA", &SaveData::worldVariantA);
  c.Field("dialogueFlag9", &SaveData::dialogueFlag9);
  c.Field("eventFlag8", &SaveData::eventFlag8);
  c.Field("eventFlag9", &SaveData::eventFlag9);
  c.Field("eventFlag10", &SaveData::eventFlag10);
  c.Field("killCount6", &SaveData::killCount6);
  c.Field("killCount7", &SaveData::killCount7);
  c.Field("killCount8", &SaveData::killCount8);
  c.Field("killCount9", &SaveData::killCount9);
  c.Field("worldVariantB", &SaveData::worldVariantB);
  c.Field("dialogueFlag10", &SaveData::dialogueFlag10);
  c.Field("weatherTriggered", &SaveData::weatherTriggered);
  c.Field("killCount10", &SaveData::killCount10);
  c.Field("killCount11", &SaveData::killCount11);
  c.Field("killCount12", &SaveData::killCount12);
  c.Field("cutsceneFlag2", &SaveData::cutsceneFlag2);
  c.Field("hubStageState", &SaveData::hubStageState);
  c.Field("finaleReached", &SaveData::finaleReached);
  c.Field("switchLightFlag", &SaveData::switchLightFlag);
  c.Field("killCount13", &SaveData::killCount13);
  c.Field("killCount14", &SaveData::killCount14);
  c.Field("killCount15", &SaveData::killCount15);
  c.Field("parallaxChoice", &SaveData::parallaxChoice);
  c.Field("checkpointX", &SaveData::checkpointX);
  c.Field("checkpointY", &SaveData::checkpointY);
  c.Field("checkpointZ", &SaveData::checkpointZ);
  c.Field("health", &SaveData::health);
  c.Field("maxHealth", &SaveData::maxHealth);
  c.Field("energy", &SaveData::energy);
  c.Field("maxEnergy", &SaveData::maxEnergy);
  c.Field("slotLabel", &SaveData::slotLabel);
}

std::string SaveData::ImportKey(int number, int slot) {
  return fmt::format("{}_{}", FieldAt(number).name, slot);
}

bool SaveData::ImportSlot(int slot) {
  const std::string id = SaveManager::SlotId(slot);
  // The preferences only ever hold saves older than any file, so a file is never replaced.
  if (saves::SaveGame::Exists(id)) {
    Debug::LogWarning(fmt::format("SaveData.ImportSlot: slot {} already has a save file; it is kept", slot));
    return true;
  }
  // Fresh, so that a key this slot lacks does not take another slot's value.
  SaveData record;
  for (const auto& [first, last] : kImportOrder) {
    for (int number = first; number <= last; ++number) {
      ImportField(FieldAt(number), ImportKey(number, slot), record);
    }
  }
  if (!saves::SaveGame::Save(id, record)) {
    Debug::LogError(fmt::format("SaveData.ImportSlot: slot {} could not be written to {}", slot, id));
    return false;
  }
  SaveManager::ShowSaveIndicator();
  return true;
}

void SaveData::ImportAllSlotsOnce() {
  if (PlayerPrefs::HasKey(PreferenceKeys::kImportDone)) return;
  bool written = true;
  if (PlayerPrefs::HasKey(PreferenceKeys::kSaveSlots)) {
    // The count is read again each time round. A count past the menus' last slot is no count the
    // game stored; it stops there rather than at the count.
    for (int n = 0; n <= PlayerPrefs::GetInt(PreferenceKeys::kSaveSlots); ++n) {
      if (n > SaveManager::kMostSlots) {
        Debug::LogWarning(
            fmt::format("SaveData.ImportAllSlotsOnce: the stored slot count {} is past the last "
                        "slot {}; slots from {} on are not imported",
                        PlayerPrefs::GetInt(PreferenceKeys::kSaveSlots), SaveManager::kMostSlots, n));
        break;
      }
      written = ImportSlot(n) && written;
    }
  }
  // A slot that could not be written is tried again on the next run.
  if (written) PlayerPrefs::SetInt(PreferenceKeys::kImportDone, 1);
}

}  // namespace vg
