#include "services/SaveManager.h"

#include <gtest/gtest.h>

#include "platform/saves/SaveGame.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using saves::SaveGame;

class SaveManagerTest : public EngineTest {};

TEST_F(SaveManagerTest, ACheckpointGoesIntoTheRecordAndTheProgressFile) {
  SaveManager::current.health = 2.0f;
  EXPECT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(4, 5, 6), 3, 2, true, true));
  EXPECT_EQ(SaveManager::current.checkpointScene, 3);
  EXPECT_EQ(SaveManager::current.checkpointRoom, 2);
  const std::optional<SaveData> saved = SaveGame::Load<SaveData>("progress0");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->checkpointScene, 3);
  EXPECT_EQ(saved->checkpointRoom, 2);
  EXPECT_EQ(Vector3(saved->checkpointX, saved->checkpointY, saved->checkpointZ), Vector3(4, 5, 6));
  EXPECT_EQ(saved->health, 2.0f);
  EXPECT_FALSE(SaveGame::Exists("progress1"));
}

TEST_F(SaveManagerTest, ASlotSaveAlsoWritesThatSlotsFile) {
  EXPECT_TRUE(SaveManager::SaveCheckpoint(3, Vector3(1, 0, 0), 4, 1, false, false));
  for (const char* id : {"progress0", "progress3"}) {
    SCOPED_TRACE(id);
    const std::optional<SaveData> saved = SaveGame::Load<SaveData>(id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->checkpointScene, 4);
  }
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedAndKeepsTheFileBefore) {
  ASSERT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(), 3, 0, true, false));
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveManager::SaveCheckpoint(0, Vector3(), 6, 0, true, false));
  EXPECT_EQ(log().Count(LogLevel::Error, "could not be written to progress0"), 1);
  const std::optional<SaveData> saved = SaveGame::Load<SaveData>("progress0");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->checkpointScene, 3);
}

}  // namespace
}  // namespace vg::test
