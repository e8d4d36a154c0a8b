#include "services/SaveManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "levels/hub/LevelDirector.h"
#include "platform/core/DateTime.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/TextFile.h"
#include "platform/input/KeyCode.h"
#include "platform/saves/SaveGame.h"
#include "platform/ui/Localization.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PreferenceKeys.h"
#include "support/GameTest.h"
#include "support/player/PlayerRig.h"
#include "support/services/HudRig.h"
#include "support/services/SaveRecords.h"

namespace vg::test {
namespace {

using input::KeyCode;
using saves::SaveGame;

constexpr int kStage = 3;

class SaveManagerTest : public GameTest {
 protected:
  // Loads a scene with build index `scene`: its HUD (panel 1 shows the save indicator), its save
  // manager when `withManager`, and what `extra` adds; then runs its first frame.
  void Scene(int scene, const std::function<void()>& extra = {}, bool withManager = true) {
    LoadScene(scene, [this, extra, withManager] {
      indicator = HudRig::Build().panels[HudMenuManager::kMessagePanel];
      if (extra) extra();
      if (withManager) Spawn<SaveManager>("Saves");
    });
    Frame();
  }

  static std::optional<SaveData> File(int slot) {
    return SaveGame::Load<SaveData>(SaveManager::SlotId(slot));
  }

  void WriteBytes(int slot, const std::string& bytes) const {
    std::ofstream(SaveGame::Directory() / (SaveManager::SlotId(slot) + ".save"), std::ios::binary) << bytes;
  }

  Ref<GameObject> indicator;
};

TEST_F(SaveManagerTest, ACheckpointTakesThePlayersStateAndGoesIntoTheProgressFileOnly) {
  DateTime::SetFixedNow(DateTime{2026, 12, 26, 14, 5, 9});
  Scene(kStage, [] {
    GameObject::Create("GameFlow")->AddComponent<GameFlowManager>();
    // On the ground, so that the save is allowed as such and not as one early in the stage.
    PlayerRig::Build({.hud = false}).controller->surfaceContact = true;
  });
  // What the player has come to by the checkpoint.
  PlayerStatus::instance->health = 2.0f;
  PlayerEquipment::instance->energy = 40.0f;
  PlayerEquipment::instance->currentItemType = 2;
  SaveManager::current.menuSaveMarker = 1;

  ASSERT_TRUE(SaveManager::CanSave(true, true));
  EXPECT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(4, 5, 6), kStage, 2, true, true));

  const std::optional<SaveData> saved = File(0);
  ASSERT_TRUE(saved);
  SaveData expected;
  expected.checkpointScene = kStage;
  expected.checkpointRoom = 2;
  expected.checkpointX = 4.0f;
  expected.checkpointY = 5.0f;
  expected.checkpointZ = 6.0f;
  expected.health = 2.0f;
  expected.energy = 40.0f;
  expected.currentItem = 2;
  expected.slotLabel = "2026-12-26 14:05";
  EXPECT_EQ(Differences(*saved, expected), "");
  EXPECT_EQ(Differences(SaveManager::current, expected), "");
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(1)));
  EXPECT_TRUE(indicator->activeSelf());

  // Without a selected item the one kept before stays.
  PlayerEquipment::instance->currentItemType = 5;
  EXPECT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), kStage, 0, true, true));
  EXPECT_EQ(File(0)->currentItem, 2);
}

TEST_F(SaveManagerTest, ASaveFromTheMenusIntoASlotWritesItAndTheProgressAndMarksTheSlot) {
  DateTime::SetFixedNow(DateTime{2027, 1, 2, 9, 30, 0});
  Scene(kStage);
  EXPECT_TRUE(SaveManager::SaveCheckpoint(3, Vector3(1, 0, 0), 4, 1, false, false));
  for (int slot : {0, 3}) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(File(slot));
    EXPECT_EQ(File(slot)->checkpointScene, 4);
    EXPECT_EQ(SaveManager::GetSlotMarker(slot), 1);
    EXPECT_EQ(SaveManager::GetSlotLabel(slot), "2027-01-02 09:30");
  }
  // A checkpoint the game saves itself clears the mark.
  EXPECT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), 4, 1, true, false));
  EXPECT_EQ(SaveManager::GetSlotMarker(0), 0);
  EXPECT_EQ(SaveManager::GetSlotMarker(3), 1);
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheSaveBeforeLoadableAndShowsNoIndicator) {
  Scene(kStage);
  ASSERT_TRUE(SaveManager::SaveCheckpoint(2, Vector3(), 3, 0, true, false));
  indicator->SetActive(false);

  SaveGame::FailNextWrite();  // the slot's file
  EXPECT_FALSE(SaveManager::SaveCheckpoint(2, Vector3(), 6, 0, true, false));
  EXPECT_EQ(log().Count(LogLevel::Error, "could not be written to progress2"), 1);
  EXPECT_EQ(File(2)->checkpointScene, 3);
  EXPECT_EQ(File(0)->checkpointScene, 6) << "the progress file is still written";
  EXPECT_FALSE(indicator->activeSelf());

  SaveGame::FailNextWrite();  // the progress file
  EXPECT_FALSE(SaveManager::SaveCheckpoint(0, Vector3(), 8, 0, true, false));
  EXPECT_EQ(log().Count(LogLevel::Error, "could not be written to progress0"), 1);
  EXPECT_EQ(File(0)->checkpointScene, 6);
  EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SaveManagerTest, TheSaveIndicatorShowsInEverySceneButTheEndingAndTheOpeningBeforeItsDialogue) {
  struct Case {
    int scene;
    bool openingDone;
    bool shown;
  };
  for (const Case& c : {Case{16, true, false}, Case{2, false, false}, Case{2, true, true},
                        Case{kStage, false, true}, Case{GameScenes::kTitle, false, true}}) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    Scene(c.scene);
    SaveManager::current.openingDialogueDone = c.openingDone;
    EXPECT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), c.scene, 0, true, false));
    EXPECT_EQ(indicator->activeSelf(), c.shown);
  }
}

TEST_F(SaveManagerTest, ANewGameStartsAFreshRecordSavedAtTheStartOfTheFirstStage) {
  Scene(GameScenes::kTitle);
  SaveManager::current.storyProgress = 9;
  SaveManager::current.health = 1.0f;
  SaveManager::StartNewGame();
  const std::optional<SaveData> saved = File(0);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->checkpointScene, 2);
  EXPECT_EQ(saved->checkpointRoom, 0);
  EXPECT_EQ(Vector3(saved->checkpointX, saved->checkpointY, saved->checkpointZ), Vector3());
  EXPECT_EQ(saved->health, 3.0f);
  EXPECT_EQ(saved->energy, 100.0f);
  EXPECT_EQ(saved->menuSaveMarker, 0);
  EXPECT_EQ(saved->storyProgress, 0);
  EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(SaveManagerTest, ARecordRoundTripsThroughASlotAndTheProgressFileIntoTheNextScene) {
  // The HUD picks its language as each scene starts.
  ui::Localization::LoadCsv("KEY,English\n", "test");
  Scene(kStage);
  const SaveData filled = FilledRecord();
  SaveManager::current = filled;
  ASSERT_TRUE(SaveManager::SaveToSlot(3));
  EXPECT_EQ(Differences(SaveManager::LoadSlot(3), filled), "");
  EXPECT_EQ(SaveManager::GetSlotLabel(3), filled.slotLabel);
  EXPECT_EQ(SaveManager::GetSlotMarker(3), 1);

  ASSERT_TRUE(SaveManager::SaveToSlot(0));
  SaveManager::current = SaveData{};
  Scene(4);  // a gameplay scene's save manager reads the progress on creation
  EXPECT_EQ(Differences(SaveManager::current, filled), "");
  EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(SaveManagerTest, TheCompletionScoreAddsUpToAHundredForAFinishedGame) {
  SaveData r;
  EXPECT_EQ(SaveManager::Completion(r), 0);
  r.stageCompleted2 = r.stageCompleted3 = r.stageCompleted4 = r.stageCompleted6 = r.stageCompleted8 = true;
  r.stageCompleted10 = r.stageCompleted12 = r.stageCompleted14 = true;
  r.storyProgress = 27;
  r.dialogueProgress = 1;
  r.respawnFlag = true;
  r.dialogueFlag3 = r.dialogueFlag4 = r.dialogueFlag5 = r.dialogueFlag6 = r.dialogueFlag7 = r.dialogueFlag8 =
      true;
  r.bossStageCleared1 = r.bossStageCleared2 = r.bossStageCleared3 = true;
  r.bossStageCleared4 = r.bossStageCleared5 = r.bossStageCleared6 = true;
  r.eventFlag1 = r.eventFlag2 = true;
  r.hubStageCount1 = r.hubStageCount2 = r.hubStageCount3 = r.hubStageCount4 = r.hubStageCount5 = 4;
  r.sideStageCount1 = r.sideStageCount2 = r.sideStageCount3 = 10;
  r.sideStageCount4 = r.sideStageCount5 = r.sideStageCount6 = 10;
  EXPECT_EQ(SaveManager::Completion(r), 94);
  r.pickupCount = 6;
  EXPECT_EQ(SaveManager::Completion(r), 100);
  // Counts below their stage's total score nothing.
  r.hubStageCount1 = 3;
  r.sideStageCount6 = 9;
  EXPECT_EQ(SaveManager::Completion(r), 96);
  // A pickup count no game reaches stops at the largest score.
  SaveData edited = r;
  edited.pickupCount = std::numeric_limits<int>::max();
  EXPECT_EQ(SaveManager::Completion(edited), std::numeric_limits<int>::max());

  Scene(kStage);
  SaveManager::current = r;
  ASSERT_TRUE(SaveManager::SaveToSlot(2));
  EXPECT_EQ(SaveManager::GetSlotCompletion(2), 96);
}

TEST_F(SaveManagerTest, AFolderWhereASlotFileShouldBeIsSaidAndMovedOutOfTheWay) {
  Scene(kStage);
  const std::filesystem::path file = SaveGame::FileOf(SaveManager::SlotId(3));
  std::filesystem::create_directories(file / "inside");
  EXPECT_EQ(SaveManager::GetSlotLabel(3), "");
  EXPECT_EQ(log().Count(LogLevel::Warning, "is a folder, not a file"), 1) << Errors();
  EXPECT_EQ(log().Count(LogLevel::Info, "holds no save"), 0);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged/inside")) << "kept for the player";
  SaveManager::current = FilledRecord();
  EXPECT_TRUE(SaveManager::SaveToSlot(3)) << Errors();
  EXPECT_NE(SaveManager::GetSlotLabel(3), "");
}

TEST_F(SaveManagerTest, AMissingOrDamagedSlotReadsAsEmptyAndLoadsAsAFreshRecord) {
  Scene(kStage);
  SaveManager::current = FilledRecord();
  ASSERT_TRUE(SaveManager::SaveToSlot(2));
  WriteBytes(2, "VGSAVE 1 9999 00000000 SaveData\n{\"storyProgress\":");  // cut short
  WriteBytes(4, "not a save at all");
  for (int slot : {1, 2, 4, -1}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(SaveManager::GetSlotLabel(slot), "");
    EXPECT_EQ(SaveManager::GetSlotMarker(slot), 0);
    EXPECT_EQ(SaveManager::GetSlotCompletion(slot), 0);
    // What the menus do with a loaded slot: the live record becomes it, and is never left empty.
    SaveManager::current = SaveManager::LoadSlot(slot);
    EXPECT_EQ(Differences(SaveManager::current, SaveData{}), "");
  }
  EXPECT_EQ(log().Count(LogLevel::Info, "holds no save; it gives a fresh record"), 4);
  // A damaged file is said once and kept aside, out of the way of the next save into its slot.
  EXPECT_EQ(log().Count(LogLevel::Warning, "cannot be read; it counts as missing"), 2);
  for (int slot : {2, 4}) {
    EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(slot)));
    EXPECT_TRUE(
        std::filesystem::exists(SaveGame::Directory() / (SaveManager::SlotId(slot) + ".save.damaged")));
  }
}

// A read that fails on a sound file (here: no file handle left) says nothing against the save: it stays
// in place and reads again once the trouble is over. An oversized file is the file's own fault.
TEST_F(SaveManagerTest, AFailedReadLeavesASoundSaveInPlaceAndAnOversizedOneIsSetAside) {
  Scene(kStage);
  SaveManager::current = FilledRecord();
  ASSERT_TRUE(SaveManager::SaveToSlot(2));
  const std::string label = SaveManager::GetSlotLabel(2);
  ASSERT_NE(label, "");

  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = before;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const std::string whileShort = SaveManager::GetSlotLabel(2);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_EQ(whileShort, "");
  EXPECT_EQ(
      log().Count(LogLevel::Warning, "cannot be read just now; it counts as missing and is left in place"), 1)
      << Errors();
  EXPECT_FALSE(std::filesystem::exists(SaveGame::Directory() / (SaveManager::SlotId(2) + ".save.damaged")));
  EXPECT_EQ(SaveManager::GetSlotLabel(2), label);

  const std::filesystem::path file = SaveGame::FileOf(SaveManager::SlotId(4));
  std::ofstream(file, std::ios::binary).put('x');
  std::filesystem::resize_file(file, FileLimits::kSaveFile + 1);
  EXPECT_EQ(SaveManager::GetSlotLabel(4), "");
  EXPECT_EQ(log().Count(LogLevel::Warning, "larger than"), 1) << Errors();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(SaveManagerTest, ValuesNoSaveHoldsTakeTheirDefaultsWhenTheFileIsRead) {
  struct Case {
    const char* field;
    std::function<void(SaveData&)> damage;
  };
  const std::vector<Case> cases{
      {"checkpointScene", [](SaveData& r) { r.checkpointScene = 99; }},
      {"checkpointScene", [](SaveData& r) { r.checkpointScene = GameScenes::kLoading; }},
      {"checkpointRoom", [](SaveData& r) { r.checkpointRoom = -3; }},
      {"checkpointRoom", [](SaveData& r) { r.checkpointScene = GameScenes::kHub, r.checkpointRoom = 5; }},
      {"currentItem", [](SaveData& r) { r.currentItem = 5; }},
      {"outfitIndex", [](SaveData& r) { r.outfitIndex = 3; }},
      {"menuSaveMarker", [](SaveData& r) { r.menuSaveMarker = 2; }},
      {"parallaxChoice", [](SaveData& r) { r.parallaxChoice = -1; }},
      {"hubStageCount3", [](SaveData& r) { r.hubStageCount3 = 5; }},
      {"sideStageCount6", [](SaveData& r) { r.sideStageCount6 = 11; }},
      {"health", [](SaveData& r) { r.health = std::numeric_limits<float>::quiet_NaN(); }},
      {"checkpointY",
       [](SaveData& r) { r.checkpointX = 2.0f, r.checkpointY = std::numeric_limits<float>::infinity(); }},
  };
  Scene(kStage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    log().Clear();
    SaveData damaged = FilledRecord();
    c.damage(damaged);
    ASSERT_TRUE(SaveGame::Save(SaveManager::SlotId(1), damaged));
    const SaveData loaded = SaveManager::LoadSlot(1);
    EXPECT_EQ(log().Count(LogLevel::Warning, std::string("holds ") + c.field + " = "), 1);
    // Only the broken value changes (a broken position as a whole).
    const std::string changed = Differences(loaded, damaged);
    EXPECT_TRUE(changed == std::string(c.field) + " " || changed == "checkpointX checkpointY checkpointZ ")
        << changed;
  }
  // Rooms past the last mean the scene's own start, in the hub too.
  SaveData noRoom;
  noRoom.checkpointScene = GameScenes::kHub;
  noRoom.checkpointRoom = 100;
  ASSERT_TRUE(SaveGame::Save(SaveManager::SlotId(1), noRoom));
  EXPECT_EQ(SaveManager::LoadSlot(1).checkpointRoom, 100);
}

TEST_F(SaveManagerTest, AGameplaySceneStartsFromTheProgressFileOrAFreshRecordWithoutWritingOne) {
  Scene(kStage);
  EXPECT_EQ(Differences(SaveManager::current, SaveData{}), "");
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(0)));

  SaveData saved;
  saved.storyProgress = 4;
  ASSERT_TRUE(SaveGame::Save(SaveManager::SlotId(0), saved));
  Scene(4);
  EXPECT_EQ(SaveManager::current.storyProgress, 4);

  // A damaged file leaves the record in play, and is kept where the next checkpoint does not reach it.
  WriteBytes(0, "damaged");
  Scene(kStage);
  EXPECT_EQ(SaveManager::current.storyProgress, 4);
  EXPECT_EQ(log().Count(LogLevel::Warning, "the save progress0 cannot be read"), 1);
  ASSERT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), kStage, 0, true, false));
  EXPECT_EQ(File(0)->storyProgress, 4);
  std::ifstream aside(SaveGame::Directory() / "progress0.save.damaged");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "damaged");
}

TEST_F(SaveManagerTest, TheRecordInPlayOutlivesAProgressFileThatCouldNotBeReadOrWritten) {
  SaveData saved;
  saved.storyProgress = 4;
  ASSERT_TRUE(SaveGame::Save(SaveManager::SlotId(0), saved));
  Scene(4);
  WriteBytes(0, "damaged");
  // Through the loading scene into the stage: neither starts from a fresh record.
  for (int scene : {GameScenes::kLoading, kStage}) {
    Scene(scene);
    EXPECT_EQ(SaveManager::current.storyProgress, 4) << "scene " << scene;
  }

  SaveManager::current.storyProgress = 9;
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveManager::SaveCheckpoint(0, Vector3(), 4, 1, true, false));
  for (int scene : {GameScenes::kLoading, 4}) {
    Scene(scene);
    EXPECT_EQ(SaveManager::current.storyProgress, 9) << "scene " << scene;
    EXPECT_EQ(SaveManager::current.checkpointScene, 4) << "scene " << scene;
  }

  // Once the file has caught up, a new scene reads it again: progress since the checkpoint is undone.
  ASSERT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), 4, 1, true, false));
  SaveManager::current.storyProgress = 11;
  Scene(GameScenes::kLoading);
  EXPECT_EQ(SaveManager::current.storyProgress, 9);
}

TEST_F(SaveManagerTest, TheTitleResetsTheRecordOnceForAnInstallationWithSlotsButNoResetKey) {
  // A new installation: only the key is set, and the record stays as it is.
  SaveManager::current.storyProgress = 5;
  Scene(GameScenes::kTitle);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRecordReset), 1);
  EXPECT_EQ(SaveManager::current.storyProgress, 5);

  // Slots from before the key existed: a fresh record, once.
  PlayerPrefs::DeleteKey(PreferenceKeys::kRecordReset);
  PlayerPrefs::SetInt(PreferenceKeys::kSaveSlots, 3);
  Scene(GameScenes::kTitle);
  EXPECT_EQ(SaveManager::current.storyProgress, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRecordReset), 1);
  SaveManager::current.storyProgress = 6;
  Scene(GameScenes::kTitle);
  EXPECT_EQ(SaveManager::current.storyProgress, 6);
}

TEST_F(SaveManagerTest, TheEraseSettingClearsEveryPreferenceOnCreation) {
  PlayerPrefs::SetFloat(PreferenceKeys::kMusicVolume, 0.7f);
  LoadScene(GameScenes::kTitle, [] {
    Ref<GameObject> object = GameObject::Create("Saves");
    object->SetActive(false);
    object->AddComponent<SaveManager>()->deleteAllPreferences = true;
    object->SetActive(true);
  });
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::kMusicVolume));
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::kRecordReset));
}

TEST_F(SaveManagerTest, TheQuickSaveKeySavesWhereThePlayerStands) {
  Ref<Transform> player;
  Scene(kStage, [this, &player] {
    Spawn<InputBindingsManager>("Bindings");
    Spawn<GameFlowManager>("GameFlow")->currentRoom = 2;
    Ref<PlayerController> controller = Spawn<PlayerController>("Player");
    controller->surfaceContact = true;
    player = Ref<Transform>(&controller->transform());
  });
  GameFlowManager::instance->currentRoom = 2;
  player->SetPosition(Vector3(12.0f, 3.0f, 0.0f));
  Frames(150);  // past the early-save window
  input().Tap(KeyCode::F5);
  Frames(3);
  ASSERT_TRUE(File(0)) << Errors();
  EXPECT_EQ(File(0)->checkpointScene, kStage);
  EXPECT_EQ(File(0)->checkpointRoom, 2);
  EXPECT_EQ(File(0)->checkpointX, 12.0f);

  // In the air the quick save waits for the ground.
  player->SetPosition(Vector3(20.0f, 3.0f, 0.0f));
  PlayerController::instance->surfaceContact = false;
  input().Tap(KeyCode::F5);
  Frames(3);
  EXPECT_EQ(File(0)->checkpointX, 12.0f);
}

TEST_F(SaveManagerTest, TheQuickSaveKeyInTheHubSavesTheCharacterAtItsStage) {
  Scene(GameScenes::kHub, [this] {
    Spawn<InputBindingsManager>("Bindings");
    Spawn<LevelDirector>("Director")->stage = 3;
    Spawn<PlayerCharacterRig>("Character")->transform().SetPosition(Vector3(-4.0f, 0.0f, 9.0f));
  });
  input().Tap(KeyCode::F5);
  Frames(3);
  ASSERT_TRUE(File(0)) << Errors();
  EXPECT_EQ(File(0)->checkpointScene, GameScenes::kHub);
  EXPECT_EQ(File(0)->checkpointRoom, 3);
  EXPECT_EQ(Vector3(File(0)->checkpointX, File(0)->checkpointY, File(0)->checkpointZ),
            Vector3(-4.0f, 0.0f, 9.0f));
}

TEST_F(SaveManagerTest, WithoutTheBindingsTheQuickSaveKeyDoesNothing) {
  Scene(kStage, [this] {
    Spawn<GameFlowManager>("GameFlow");
    Spawn<PlayerController>("Player")->surfaceContact = true;
  });
  input().Tap(KeyCode::F5);
  Frames(3);
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(0)));
  EXPECT_EQ(Errors(), "");
}

TEST_F(SaveManagerTest, DeletingASlotRemovesOnlyItsFile) {
  Scene(kStage);
  ASSERT_TRUE(SaveManager::SaveCheckpoint(2, Vector3(), kStage, 0, false, false));
  EXPECT_TRUE(SaveManager::DeleteSlot(2));
  EXPECT_FALSE(SaveGame::Exists(SaveManager::SlotId(2)));
  EXPECT_TRUE(SaveGame::Exists(SaveManager::SlotId(0)));
  EXPECT_TRUE(SaveManager::DeleteSlot(2)) << "a slot without a file is no failure";
  EXPECT_FALSE(SaveManager::DeleteSlot(-1));
  EXPECT_FALSE(SaveManager::SaveToSlot(-1));
  EXPECT_EQ(log().Count(LogLevel::Error, "-1 is not a save slot"), 2);
}

}  // namespace
}  // namespace vg::test
