#include "services/SaveData.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/PlayerPrefs.h"
#include "platform/core/Registry.h"
#include "platform/saves/RecordCodec.h"
#include "platform/saves/SaveGame.h"
#include "services/HudMenuManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/services/HudRig.h"
#include "support/services/SaveRecords.h"

namespace vg::test {
namespace {

using saves::SaveGame;

const std::vector<FieldInfo>& Fields() { return Registry::ClassOf<SaveData>().fields; }

class SaveDataTest : public GameTest {
 protected:
  // A HUD whose timed-message panel shows the save indicator.
  Ref<GameObject> Hud() {
    const HudRig rig = HudRig::Build();
    rig.panels[HudMenuManager::kMessagePanel]->SetActive(false);
    return rig.panels[HudMenuManager::kMessagePanel];
  }

  static SaveData Slot(int slot) {
    std::optional<SaveData> record = SaveGame::Load<SaveData>(SaveManager::SlotId(slot));
    EXPECT_TRUE(record) << "slot " << slot << " has no file";
    return record.value_or(SaveData{});
  }
};

TEST_F(SaveDataTest, TheRecordHoldsItsFieldsInTheirNumberedOrderWithTheirDefaults) {
  ASSERT_EQ(Fields().size(), static_cast<std::size_t>(SaveData::kFieldCount));
  int ints = 0, floats = 0, flags = 0, texts = 0;
  for (const FieldInfo& field : Fields()) {
    const TypeKind kind = field.type->kind;
    ints += kind == TypeKind::Int;
    floats += kind == TypeKind::Float;
    flags += kind == TypeKind::Bool;
    texts += kind == TypeKind::String;
  }
  EXPECT_EQ(ints, 45);
  EXPECT_EQ(floats, 7);
  EXPECT_EQ(flags, 134);
  EXPECT_EQ(texts, 1);
  // Landmarks of the numbering, which the import and other subsystems go by.
  for (const auto& [number, name] : std::vector<std::pair<int, std::string>>{{1, "currentItem"},
                                                                             {8, "checkpointScene"},
                                                                             {9, "checkpointRoom"},
                                                                             {30, "hubStageItemFound1"},
                                                                             {49, "hubStageItemFound20"},
                                                                             {50, "sideStageItemFound1"},
                                                                             {109, "sideStageItemFound60"},
                                                                             {112, "menuSaveMarker"},
                                                                             {120, "bossStageCleared1"},
                                                                             {142, "stageCompleted2"},
                                                                             {149, "stageCompleted14"},
                                                                             {156, "registryCounter"},
                                                                             {162, "killCount6"},
                                                                             {166, "worldVariantB"},
                                                                             {176, "killCount13"},
                                                                             {179, "parallaxChoice"},
                                                                             {180, "checkpointX"},
                                                                             {187, "slotLabel"}}) {
    EXPECT_EQ(Fields()[static_cast<std::size_t>(number - 1)].name, name) << "field " << number;
  }

  const SaveData fresh;
  EXPECT_EQ(fresh.parallaxChoice, 1);
  EXPECT_EQ(fresh.health, 3.0f);
  EXPECT_EQ(fresh.maxHealth, 3.0f);
  EXPECT_EQ(fresh.energy, 100.0f);
  EXPECT_EQ(fresh.maxEnergy, 100.0f);
  EXPECT_EQ(fresh.slotLabel, "");
  SaveData zeroes = fresh;
  zeroes.parallaxChoice = 0;
  zeroes.health = zeroes.maxHealth = zeroes.energy = zeroes.maxEnergy = 0.0f;
  EXPECT_EQ(Differences(zeroes, SaveData{}), "parallaxChoice health maxHealth energy maxEnergy ");
}

TEST_F(SaveDataTest, ImportKeysNeverRunIntoEachOtherAcrossFieldsAndSlots) {
  // killCount1 of slot 11 and killCount11 of slot 1 must not share a key.
  std::set<std::string> keys;
  for (int slot = 0; slot <= 30; ++slot) {
    for (int number = 1; number <= SaveData::kFieldCount; ++number) {
      const std::string key = SaveData::ImportKey(number, slot);
      EXPECT_TRUE(keys.insert(key).second) << key;
      EXPECT_FALSE(SaveManager::IsAllowedKey(key)) << key;
    }
  }
  EXPECT_EQ(SaveData::ImportKey(8, 0), "checkpointScene_0");
}

TEST_F(SaveDataTest, AnImportedFlagIsSetByItsKeyAloneAndTheSlotFileIsWrittenFromAFreshRecord) {
  const Ref<GameObject> indicator = Hud();
  SaveManager::current.storyProgress = 12;
  PlayerPrefs::SetInt(SaveData::ImportKey(111, 2), 0);  // liftPuzzleSolved, stored as 0

  ASSERT_TRUE(SaveData::ImportSlot(2));

  SaveData expected;
  expected.liftPuzzleSolved = true;
  EXPECT_EQ(Differences(Slot(2), expected), "");
  EXPECT_EQ(SaveManager::current.storyProgress, 12) << "the live record is left alone";
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(0)));
  EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(SaveDataTest, EachSlotImportsItsOwnTypedValuesAndNothingOfTheSlotBefore) {
  Hud();
  PlayerPrefs::SetInt(SaveData::ImportKey(118, 0), 7);         // storyProgress
  PlayerPrefs::SetFloat(SaveData::ImportKey(183, 0), 2.5f);    // health
  PlayerPrefs::SetString(SaveData::ImportKey(187, 0), "old");  // slotLabel
  PlayerPrefs::SetInt(SaveData::ImportKey(179, 1), 0);         // parallaxChoice
  PlayerPrefs::SetInt(SaveData::ImportKey(8, 1), 4);           // checkpointScene

  ASSERT_TRUE(SaveData::ImportSlot(0));
  ASSERT_TRUE(SaveData::ImportSlot(1));

  SaveData first;
  first.storyProgress = 7;
  first.health = 2.5f;
  first.slotLabel = "old";
  EXPECT_EQ(Differences(Slot(0), first), "");
  SaveData second;
  second.parallaxChoice = 0;
  second.checkpointScene = 4;
  EXPECT_EQ(Differences(Slot(1), second), "");
}

// An older version's label may be longer than a save holds: it is cut at the bound, never inside a
// character, so the import goes through instead of failing on every run.
TEST_F(SaveDataTest, AnOverlongImportedLabelIsCutToTheSaveBoundAtACharacter) {
  Hud();
  constexpr std::size_t kBound = saves::RecordCodec::kLongestText;
  // `as` letters, then `rest`.
  const auto text = [](std::size_t as, std::string_view rest) {
    std::string out(as, 'a');
    out.append(rest);
    return out;
  };
  struct Case {
    std::size_t as;
    const char* rest;
    std::size_t keptAs;
    const char* keptRest;
  };
  const Case cases[] = {
      {kBound, "", kBound, ""},
      {kBound + 1, "", kBound, ""},
      // A three-byte character across the bound goes whole.
      {kBound - 1, "\u6771tail", kBound - 1, ""},
      {kBound - 3, "\u6771tail", kBound - 3, "\u6771"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.as);
    PlayerPrefs::SetString(SaveData::ImportKey(187, 0), text(c.as, c.rest));  // slotLabel
    ASSERT_TRUE(SaveGame::Delete(SaveManager::SlotId(0)));
    ASSERT_TRUE(SaveData::ImportSlot(0)) << Errors();
    EXPECT_EQ(Slot(0).slotLabel, text(c.keptAs, c.keptRest));
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(SaveDataTest, AllSlotsUpToTheStoredCountAreImportedOncePerInstallation) {
  Hud();
  PlayerPrefs::SetInt(PreferenceKeys::kSaveSlots, 2);
  for (int slot = 0; slot <= 3; ++slot) PlayerPrefs::SetInt(SaveData::ImportKey(118, slot), slot + 1);

  SaveData::ImportAllSlotsOnce();
  for (int slot = 0; slot <= 2; ++slot) EXPECT_EQ(Slot(slot).storyProgress, slot + 1);
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(3)));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kImportDone), 1);

  // Saves made since are never overwritten by a second import.
  ASSERT_TRUE(SaveGame::Delete(SaveManager::SlotId(1)));
  SaveData::ImportAllSlotsOnce();
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(1)));
}

TEST_F(SaveDataTest, AnImportNeverReplacesASaveFileAndStopsAtTheLastSlotTheMenusNumber) {
  Hud();
  SaveData newer;
  newer.storyProgress = 20;
  ASSERT_TRUE(SaveGame::Save(SaveManager::SlotId(0), newer));
  PlayerPrefs::SetInt(SaveData::ImportKey(118, 0), 3);
  PlayerPrefs::SetInt(PreferenceKeys::kSaveSlots, std::numeric_limits<int>::max());

  SaveData::ImportAllSlotsOnce();
  EXPECT_EQ(Slot(0).storyProgress, 20);
  EXPECT_EQ(log().Count(LogLevel::Warning, "slot 0 already has a save file; it is kept"), 1);
  EXPECT_TRUE(SaveGame::Exists(SaveManager::SlotId(SaveManager::kMostSlots)));
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(SaveManager::kMostSlots + 1)));
  EXPECT_EQ(log().Count(LogLevel::Warning, "slots from 21 on are not imported"), 1);
}

TEST_F(SaveDataTest, WithoutAStoredSlotCountTheImportOnlyRecordsThatItRan) {
  PlayerPrefs::SetInt(SaveData::ImportKey(118, 0), 3);
  SaveData::ImportAllSlotsOnce();
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(0)));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kImportDone), 1);
}

TEST_F(SaveDataTest, AnImportWhoseFileCannotBeWrittenSaysSoShowsNoIndicatorAndRunsAgain) {
  const Ref<GameObject> indicator = Hud();
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveData::ImportSlot(1));
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_EQ(log().Count(LogLevel::Error, "slot 1 could not be written"), 1);

  PlayerPrefs::SetInt(PreferenceKeys::kSaveSlots, 1);
  PlayerPrefs::SetInt(SaveData::ImportKey(118, 1), 8);
  SaveGame::FailNextWrite();  // slot 0
  SaveData::ImportAllSlotsOnce();
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::kImportDone));
  SaveData::ImportAllSlotsOnce();
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kImportDone), 1);
  EXPECT_TRUE(SaveGame::Exists(SaveManager::SlotId(0)));
  EXPECT_EQ(Slot(1).storyProgress, 8);
}

}  // namespace
}  // namespace vg::test
