#include "menus/StoreClient.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/store/HeadlessStore.h"
#include "platform/ui/Localization.h"
#include "support/GameTest.h"
#include "support/menus/TitleScene.h"

namespace vg::test {
namespace {

using store::HeadlessStore;

int CountCalls(std::string_view prefix) {
  const std::vector<std::string>& calls = HeadlessStore::calls();
  return static_cast<int>(std::count_if(
      calls.begin(), calls.end(), [prefix](const std::string& call) { return call.starts_with(prefix); }));
}

class StoreClientTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ui::Localization::LoadCsv("KEY,English\nTitle.User,Signed in as\nTitle.Version,Version\n", "test");
    engine().RegisterSceneBuilder(0, BuildTitleScene);
    engine().RegisterSceneBuilder(1, [] { GameObject::Create("Hub"); });
  }

  void Configure(bool available) {
    store::StoreSettings settings;
    settings.available = available;
    settings.userName = "Ada";
    HeadlessStore::Configure(settings);
  }

  void Load(int buildIndex) {
    SceneManager::LoadScene(buildIndex);
    Frame();
    Frame();
  }

  static std::string VersionLine() { return "Version: " + std::string(Application::version()); }
};

TEST_F(StoreClientTest, TheClientStartsOnTheFirstTitleVisitOnlyAndAchievementsReachItAfterAReturn) {
  Configure(true);
  engine().LoadSceneNow(0);
  Frame();
  EXPECT_EQ(CountCalls("Init(480)"), 2);  // the session and the store client each start it
  EXPECT_EQ(HeadlessStore::startCount(), 1);
  const Ref<StoreClient> first = StoreClient::instance;
  ASSERT_TRUE(first);
  EXPECT_EQ(TitleLabel(0), "Signed in as: Ada");
  EXPECT_EQ(TitleLabel(1), VersionLine());

  HeadlessStore::ClearCalls();
  Load(1);
  Load(0);
  EXPECT_EQ(CountCalls("Init("), 0);
  EXPECT_EQ(StoreClient::instance, first);
  // The new title scene's labels were filled through the scene-loaded event.
  EXPECT_EQ(TitleLabel(0), "Signed in as: Ada");
  EXPECT_EQ(TitleLabel(1), VersionLine());

  StoreClient::instance->UnlockAchievement("FirstSteps");
  EXPECT_EQ(HeadlessStore::unlocked(), std::vector<std::string>{"FirstSteps"});
  EXPECT_EQ(CountCalls("Achievement(FirstSteps).Trigger(true)"), 1);
  EXPECT_EQ(Errors(), "");
}

TEST_F(StoreClientTest, ASecondClientThatWakesWhileOneRunsTakesNothingOver) {
  Configure(true);
  engine().LoadSceneNow(0);
  Frame();
  const Ref<StoreClient> first = StoreClient::instance;
  HeadlessStore::ClearCalls();
  Spawn<StoreClient>("Stray")->applicationId = 999;
  EXPECT_EQ(StoreClient::instance, first);
  EXPECT_EQ(CountCalls("Init("), 0);
}

TEST_F(StoreClientTest, WithoutTheStoreTheLineIsLoggedOnceByEachAndTheUserLineIsNeutral) {
  Configure(false);
  engine().LoadSceneNow(0);
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Info, StoreClient::kNotStartedLine), 2);
  EXPECT_EQ(TitleLabel(0), StoreClient::kNeutralText);
  EXPECT_EQ(TitleLabel(1), VersionLine());

  StoreClient::instance->UnlockAchievement("FirstSteps");
  EXPECT_TRUE(HeadlessStore::unlocked().empty());
  EXPECT_EQ(CountCalls("Achievement("), 0);
}

TEST_F(StoreClientTest, AnotherSceneLeavesTheTitleLabelsAlone) {
  Configure(true);
  LoadScene(5, BuildTitleScene);
  for (const Ref<ui::UILabel>& label : HudMenuManager::instance->titleLabels) label->SetText("as set");
  Frame();
  StoreClient::instance->UpdateTitleLabels();
  EXPECT_EQ(TitleLabel(0), "as set");
  EXPECT_EQ(TitleLabel(1), "as set");
}

TEST_F(StoreClientTest, QuittingShutsTheClientDownOnlyWhenItRuns) {
  for (const bool available : {true, false}) {
    SCOPED_TRACE(available ? "store available" : "store unavailable");
    Restart();
    engine().RegisterSceneBuilder(0, BuildTitleScene);
    Configure(available);
    engine().LoadSceneNow(0);
    Frame();
    engine().Quit();
    EXPECT_EQ(CountCalls("Shutdown()"), available ? 1 : 0);
    EXPECT_FALSE(HeadlessStore::running());
  }
}

TEST_F(StoreClientTest, ADestroyedClientNoLongerListensToSceneLoads) {
  Configure(true);
  engine().LoadSceneNow(0);
  Frame();
  const int listeners = SceneManager::sceneLoaded().count();
  Object::Destroy(Ref<Object>(&StoreClient::instance->gameObject()));
  Frame();
  EXPECT_EQ(SceneManager::sceneLoaded().count(), listeners - 1);
}

}  // namespace
}  // namespace vg::test
