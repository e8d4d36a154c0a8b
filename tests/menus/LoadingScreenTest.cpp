#include "menus/LoadingScreen.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "menus/GameLanguages.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/saves/SaveGame.h"
#include "platform/ui/Localization.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"
#include "support/menus/LoadingScene.h"

namespace vg::test {
namespace {

class LoadingScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterScenes();
  }

  void RegisterScenes() {
    for (const int index : {0, 1, 3, 4}) {
      engine().RegisterSceneBuilder(index, [index] { GameObject::Create("Scene" + std::to_string(index)); });
    }
  }

  // A new run of the game for the next case of a table.
  void NextRun() {
    Restart();
    RegisterScenes();
    log().Clear();
  }

  // The session as the scene that was left wrote it.
  PersistentSession& Session(int loadMode, int targetScene) {
    Ref<PersistentSession> session = Spawn<PersistentSession>("Session");
    session->loadMode = loadMode;
    session->targetScene = targetScene;
    return *session;
  }

  void LoadLoadingScene(bool withSaveManager = true) {
    LoadScene(GameScenes::kLoading, [withSaveManager] { BuildLoadingScene(withSaveManager); });
  }

  int ActiveScene() const { return SceneManager::GetActiveScene().buildIndex; }

  void PlayUntilLoaded() { Frames(8); }
};

TEST_F(LoadingScreenTest, ALoadTowardTheHubSetsTheLayerRulesAndLoadsItAsynchronously) {
  Physics::IgnoreLayerCollision(8, 15, true);
  Physics::IgnoreLayerCollision(8, 16, false);
  Session(PersistentSession::kLoadTarget, 1);
  RunTraceRecorder trace;
  LoadLoadingScene();
  Frame();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 15));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 16));
  // Not a load at the end of this frame: the target loads over the next frames.
  EXPECT_EQ(engine().pendingSceneLoad(), -1);
  Frame();
  EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
  PlayUntilLoaded();
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(trace.notes(), std::vector<std::string>{"loading: scene 1"});
  EXPECT_EQ(Errors(), "");
}

TEST_F(LoadingScreenTest, ALoadTowardAStageLeavesTheHubRuleAloneAndShowsTheLanguagesFont) {
  ui::Localization::LoadCsv("KEY,English,German\nA,a,a\n", "test");
  ui::Localization::SetLanguage(GameLanguages::langGerman);
  Physics::IgnoreLayerCollision(8, 16, false);
  Session(PersistentSession::kLoadTarget, 3);
  LoadLoadingScene();
  const Ref<LoadingScreen> screen = Object::FindObjectOfType<LoadingScreen>();
  ASSERT_TRUE(screen);
  Frame();
  EXPECT_EQ(screen->label->bitmapFont(), screen->fonts.at(1));
  PlayUntilLoaded();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 16));
  EXPECT_EQ(ActiveScene(), 3);
}

TEST_F(LoadingScreenTest, ACheckpointRestartLoadsTheRecordsSceneAndHandsOverItsRoom) {
  struct Case {
    int scene;
    int room;
    int entryRoom;
    int hubEntryRoom;
  };
  for (const Case& c : {Case{3, 2, 2, 9}, Case{1, 3, 9, 3}, Case{4, 100, 9, 9}}) {
    SCOPED_TRACE("checkpoint scene " + std::to_string(c.scene) + ", room " + std::to_string(c.room));
    NextRun();
    PersistentSession& session = Session(0, 4);
    session.targetScene = 4;
    session.entryRoom = 9;
    session.hubEntryRoom = 9;
    const Ref<PersistentSession> kept(&session);
    // The loading scene's save manager reads the record from the current-progress file.
    SaveData record;
    record.checkpointScene = c.scene;
    record.checkpointRoom = c.room;
    record.checkpointX = 5.5f;
    record.checkpointY = -2.0f;
    record.checkpointZ = 1.0f;
    ASSERT_TRUE(saves::SaveGame::Save(SaveManager::SlotId(0), record));
    LoadLoadingScene();
    PlayUntilLoaded();
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(kept->targetScene, c.scene);
    EXPECT_EQ(kept->entryRoom, c.entryRoom);
    EXPECT_EQ(kept->hubEntryRoom, c.hubEntryRoom);
    EXPECT_EQ(kept->spawnPosition, Vector3(5.5f, -2.0f, 1.0f));
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(LoadingScreenTest, ARecordWhoseSceneCannotLoadSendsTheGameToTheTitle) {
  // The loading scene itself is no scene a file may name; scene 12 is one the build does not hold.
  struct Case {
    int scene;
    LogLevel level;
    const char* text;
  };
  for (const Case& c : {Case{GameScenes::kLoading, LogLevel::Warning, "checkpointScene = 17"},
                        Case{12, LogLevel::Error, "cannot be loaded"}}) {
    SCOPED_TRACE("checkpoint scene " + std::to_string(c.scene));
    NextRun();
    Session(0, 3);
    SaveData record;
    record.checkpointScene = c.scene;
    ASSERT_TRUE(saves::SaveGame::Save(SaveManager::SlotId(0), record));
    LoadLoadingScene();
    PlayUntilLoaded();
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_EQ(log().Count(c.level, c.text), 1);
  }
}

TEST_F(LoadingScreenTest, WithoutASessionOrASaveManagerNothingLoadsAndTheErrorSaysWhy) {
  LoadLoadingScene();
  PlayUntilLoaded();
  EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
  EXPECT_EQ(log().Count(LogLevel::Error, "no PersistentSession"), 1);

  NextRun();
  Session(0, 3);
  LoadLoadingScene(false);
  PlayUntilLoaded();
  EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
  EXPECT_EQ(log().Count(LogLevel::Error, "no SaveManager"), 1);
}

TEST_F(LoadingScreenTest, TheLabelTakesTheFontOfTheCurrentLanguage) {
  ui::Localization::LoadCsv(
      "KEY,English,Spanish,Portuguese,German,Russian,Japanese,Klingon\nA,a,a,a,a,a,a,a\n", "test");
  Ref<LoadingScreen> screen = Spawn<LoadingScreen>("Loading");
  screen->label = Spawn<ui::UILabel>("Label");
  for (int i = 0; i < 9; ++i) screen->fonts.push_back(Object::New<ui::UIFont>(32));
  struct Case {
    std::string_view language;
    std::optional<int> font;  // nothing: the font it had
  };
  const Ref<ui::UIFont> before = Object::New<ui::UIFont>(20);
  for (const Case& c : {Case{GameLanguages::langSpanish, 1}, Case{GameLanguages::langPortuguese, 1},
                        Case{GameLanguages::langGerman, 1}, Case{GameLanguages::langDefault, 0},
                        Case{GameLanguages::langRussian, 2}, Case{GameLanguages::langJapanese, 7},
                        Case{"Klingon", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.language));
    ui::Localization::SetLanguage(c.language);
    ASSERT_EQ(ui::Localization::language(), c.language);
    screen->label->SetBitmapFont(before);
    screen->ApplyLanguageFont();
    EXPECT_EQ(screen->label->bitmapFont(),
              c.font ? screen->fonts[static_cast<std::size_t>(*c.font)] : before);
  }
}

TEST_F(LoadingScreenTest, AFontIndexBeyondTheFontsKeepsTheFontWithAWarning) {
  ui::Localization::LoadCsv("KEY,English,Italian\nA,a,a\n", "test");
  ui::Localization::SetLanguage(GameLanguages::langItalian);
  Ref<LoadingScreen> screen = Spawn<LoadingScreen>("Loading");
  screen->label = Spawn<ui::UILabel>("Label");
  screen->fonts = {Object::New<ui::UIFont>(32), Object::New<ui::UIFont>(32)};
  const Ref<ui::UIFont> before = Object::New<ui::UIFont>(20);
  screen->label->SetBitmapFont(before);
  screen->ApplyLanguageFont();
  EXPECT_EQ(screen->label->bitmapFont(), before);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no font 8"), 1);
}

}  // namespace
}  // namespace vg::test
