#include "services/AchievementTracker.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/StoreClient.h"
#include "platform/core/BuildList.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/store/HeadlessStore.h"
#include "services/AchievementIds.h"
#include "services/SaveData.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using store::HeadlessStore;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr unsigned kApplicationId = 480;

// The record's fifteen kill counters, in field order.
constexpr int SaveData::*kKillCounters[] = {
    &SaveData::killCount1,  &SaveData::killCount2,  &SaveData::killCount3,  &SaveData::killCount4,
    &SaveData::killCount5,  &SaveData::killCount6,  &SaveData::killCount7,  &SaveData::killCount8,
    &SaveData::killCount9,  &SaveData::killCount10, &SaveData::killCount11, &SaveData::killCount12,
    &SaveData::killCount13, &SaveData::killCount14, &SaveData::killCount15};

std::vector<int> KillCounts() {
  std::vector<int> counts;
  for (int SaveData::*counter : kKillCounters) counts.push_back(SaveManager::current.*counter);
  return counts;
}

std::string Id(int number) { return std::string(kAchievementIds.at(static_cast<std::size_t>(number - 1))); }

// The achievements handed to the store since the calls were last cleared, in order.
std::vector<std::string> Sent() {
  std::vector<std::string> sent;
  for (const std::string& call : HeadlessStore::calls()) {
    constexpr std::string_view kPrefix = "Achievement(";
    constexpr std::string_view kSuffix = ").Trigger(true)";
    if (call.starts_with(kPrefix) && call.ends_with(kSuffix))
      sent.push_back(call.substr(kPrefix.size(), call.size() - kPrefix.size() - kSuffix.size()));
  }
  return sent;
}

enum class Store { None, ClientOnly, Running };

class AchievementTrackerTest : public GameTest {
 protected:
  // A scene with the tracker and, unless Store::None, the store client; Store::ClientOnly finds no
  // store on the machine. Its Start has run when this returns.
  void Play(int buildIndex, Store store) {
    store::StoreSettings settings;
    settings.available = store == Store::Running;
    HeadlessStore::Configure(settings);
    LoadScene(buildIndex, [store] {
      GameObject::Create("Services")->AddComponent<AchievementTracker>();
      if (store != Store::None)
        GameObject::Create("Session")->AddComponent<StoreClient>()->applicationId = kApplicationId;
    });
    Frame();
  }

  static AchievementTracker& Tracker() { return *AchievementTracker::instance; }
};

struct KillCase {
  const char* name;
  std::vector<int> kinds;  // the kills go to these kinds in turn
  int SaveData::*counter;
  std::vector<std::pair<int, int>> unlocks;  // kill that reaches a threshold -> achievement number
};

TEST_F(AchievementTrackerTest, EachThresholdUnlocksItsAchievementOnceOnTheKillThatReachesIt) {
  const KillCase cases[] = {
      {.name = "kind 0", .kinds = {0}, .counter = &SaveData::killCount2, .unlocks = {{5, 2}}},
      {.name = "kind 1", .kinds = {1}, .counter = &SaveData::killCount1, .unlocks = {{10, 1}}},
      {.name = "kind 4",
       .kinds = {4},
       .counter = &SaveData::killCount6,
       .unlocks = {{5, 26}, {10, 51}, {20, 52}}},
      {.name = "kinds 5 and 28",
       .kinds = {5, 28},
       .counter = &SaveData::killCount3,
       .unlocks = {{10, 3}, {20, 4}}},
      {.name = "kind 6", .kinds = {6}, .counter = &SaveData::killCount8, .unlocks = {{10, 30}}},
      {.name = "kind 8",
       .kinds = {8},
       .counter = &SaveData::killCount10,
       .unlocks = {{10, 39}, {20, 40}, {40, 41}}},
      {.name = "kind 11", .kinds = {11}, .counter = &SaveData::killCount9, .unlocks = {{5, 31}}},
      {.name = "kinds 12 and 18",
       .kinds = {12, 18},
       .counter = &SaveData::killCount4,
       .unlocks = {{20, 8}, {40, 9}}},
      {.name = "kind 13", .kinds = {13}, .counter = &SaveData::killCount11, .unlocks = {{5, 42}}},
      {.name = "kinds 14 and 23",
       .kinds = {14, 23},
       .counter = &SaveData::killCount5,
       .unlocks = {{20, 6}, {40, 7}}},
      {.name = "kind 16", .kinds = {16}, .counter = &SaveData::killCount14, .unlocks = {{5, 55}, {10, 56}}},
      {.name = "kind 19", .kinds = {19}, .counter = &SaveData::killCount15, .unlocks = {{10, 57}, {20, 58}}},
      {.name = "kind 20",
       .kinds = {20},
       .counter = &SaveData::killCount7,
       .unlocks = {{10, 27}, {20, 28}, {40, 29}}},
      {.name = "kind 21", .kinds = {21}, .counter = &SaveData::killCount12, .unlocks = {{5, 43}, {10, 44}}},
      {.name = "kind 29", .kinds = {29}, .counter = &SaveData::killCount13, .unlocks = {{10, 53}, {20, 54}}},
  };
  Play(3, Store::Running);
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData();
    PlayerPrefs::DeleteAll();
    HeadlessStore::ClearCalls();
    // Past the last threshold, which the counter keeps counting.
    const int kills = c.unlocks.back().first + 5;
    std::vector<std::pair<int, std::string>> unlocked;
    for (int kill = 1; kill <= kills; ++kill) {
      const std::size_t sentBefore = Sent().size();
      Tracker().CheckStatistics(c.kinds[static_cast<std::size_t>(kill) % c.kinds.size()]);
      const std::vector<std::string> sent = Sent();
      for (std::size_t i = sentBefore; i < sent.size(); ++i) unlocked.emplace_back(kill, sent[i]);
    }
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [kill, number] : c.unlocks) expected.emplace_back(kill, Id(number));
    EXPECT_EQ(unlocked, expected);
    EXPECT_EQ(SaveManager::current.*(c.counter), kills);
    // Only this counter moved.
    for (int SaveData::*counter : kKillCounters) {
      if (counter != c.counter) {
        EXPECT_EQ(SaveManager::current.*counter, 0);
      }
    }
    for (const auto& [kill, number] : c.unlocks) EXPECT_EQ(PlayerPrefs::GetInt(Id(number)), 1) << Id(number);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(AchievementTrackerTest, KindsWithoutACounterCountNothingAndUnlockNothing) {
  Play(3, Store::Running);
  HeadlessStore::ClearCalls();
  const std::vector<int> before = KillCounts();
  for (const int kind : {2, 3, 7, 9, 10, 15, 17, 22, 24, 25, 26, 27, 30, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(kind);
    for (int kill = 0; kill < 40; ++kill) Tracker().CheckStatistics(kind);
    EXPECT_EQ(KillCounts(), before);
  }
  EXPECT_EQ(SaveManager::current.registryCounter, 0);
  EXPECT_THAT(Sent(), IsEmpty());
  for (const std::string_view id : kAchievementIds) EXPECT_FALSE(PlayerPrefs::HasKey(id)) << id;
}

TEST_F(AchievementTrackerTest, ACounterAtTheLargestNumberStaysThereAndUnlocksNothing) {
  Play(3, Store::Running);
  HeadlessStore::ClearCalls();
  SaveManager::current.killCount2 = INT_MAX;
  SaveManager::current.killCount3 = INT_MAX - 1;
  Tracker().CheckStatistics(0);
  Tracker().CheckStatistics(5);
  Tracker().CheckStatistics(28);
  EXPECT_EQ(SaveManager::current.killCount2, INT_MAX);
  EXPECT_EQ(SaveManager::current.killCount3, INT_MAX);
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AchievementTrackerTest, AnUnlockAlreadyRecordedIsSentAgainButNotWrittenAgain) {
  Play(3, Store::Running);
  HeadlessStore::ClearCalls();
  RunTraceRecorder trace;
  Tracker().Unlock(Id(5));
  EXPECT_EQ(PlayerPrefs::GetInt(Id(5)), 1);
  // A value of the key that is not the tracker's own shows whether the second unlock writes it.
  PlayerPrefs::SetInt(Id(5), 7);
  Tracker().Unlock(Id(5));
  EXPECT_EQ(PlayerPrefs::GetInt(Id(5)), 7);
  EXPECT_THAT(Sent(), ElementsAre(Id(5), Id(5)));
  // The store shows the unlock once.
  EXPECT_THAT(trace.notes(), ElementsAre("achievement: " + Id(5)));
  for (const std::string_view id : kAchievementIds) {
    if (id != Id(5)) {
      EXPECT_FALSE(PlayerPrefs::HasKey(id)) << id;
    }
  }
}

TEST_F(AchievementTrackerTest, WithoutARunningStoreAnUnlockIsRecordedOnlyAndTheNextTitleSendsIt) {
  for (const Store store : {Store::None, Store::ClientOnly}) {
    SCOPED_TRACE(store == Store::None ? "no store client" : "a client without the store");
    Restart();
    PlayerPrefs::DeleteAll();
    Play(3, store);
    HeadlessStore::ClearCalls();
    Tracker().Unlock(Id(12));
    EXPECT_EQ(SaveManager::GetPrefInt(Id(12)), 1);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(HeadlessStore::unlocked().empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();

    // A later start of the game, with the store this time.
    Restart();
    Play(0, Store::Running);
    EXPECT_THAT(Sent(), ElementsAre(Id(12)));
    EXPECT_THAT(HeadlessStore::unlocked(), ElementsAre(Id(12)));
  }
}

struct ResendCase {
  const char* name;
  int scene;
  std::vector<std::string> sent;
};

TEST_F(AchievementTrackerTest, OnlyTheTitleSendsTheRecordedAchievementsAgainInTheirOrder) {
  const ResendCase cases[] = {
      {.name = "the title", .scene = 0, .sent = {Id(3), Id(40)}},
      {.name = "the hub", .scene = 1, .sent = {}},
      {.name = "a stage", .scene = 3, .sent = {}},
      {.name = "the loading scene", .scene = 17, .sent = {}},
  };
  for (const ResendCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(Id(40), 1);
    PlayerPrefs::SetInt(Id(3), 1);
    PlayerPrefs::SetInt("ACH_XX", 1);  // not one of the game's
    Play(c.scene, Store::Running);
    EXPECT_THAT(Sent(), ElementsAreArray(c.sent));
    EXPECT_EQ(PlayerPrefs::GetInt(Id(3)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Id(40)), 1);
    int recorded = 0;
    for (const std::string_view id : kAchievementIds) recorded += PlayerPrefs::HasKey(id) ? 1 : 0;
    EXPECT_EQ(recorded, 2);
  }
}

TEST_F(AchievementTrackerTest, AnIdThatIsNoAchievementIsRefusedWithAWarning) {
  Play(3, Store::Running);
  HeadlessStore::ClearCalls();
  for (const std::string_view id : {std::string_view("ACH_67"), std::string_view(""),
                                    std::string_view("ach_01"), std::string_view("HDR")}) {
    SCOPED_TRACE(id);
    log().Clear();
    Tracker().Unlock(id);
    EXPECT_EQ(log().Count(LogLevel::Warning, "is no achievement"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(id));
  }
  // An id comes from a scene file: it shows escaped, so it cannot break the log line or fake another.
  log().Clear();
  Tracker().Unlock("ACH_01\nerror fake");
  EXPECT_EQ(log().Count(LogLevel::Warning, "\"ACH_01\\nerror fake\" is no achievement"), 1);
  EXPECT_THAT(Sent(), IsEmpty());
}

// The scene files are read as data: their stand-in components belong to the engine player.
TEST(AchievementTrackerContent, EveryBundledSceneHoldsOneTracker) {
  const auto content = std::filesystem::path(__FILE__).parent_path() / "../../content";
  std::string error;
  const std::optional<BuildList> build = BuildList::ReadFile(content / "build.json", error);
  ASSERT_TRUE(build) << error;
  ASSERT_FALSE(build->scenes().empty());
  for (const BuildListEntry& scene : build->scenes()) {
    SCOPED_TRACE(scene.name);
    std::ifstream file(scene.file);
    ASSERT_TRUE(file) << scene.file;
    const nlohmann::json document = nlohmann::json::parse(file);
    int trackers = 0;
    for (const nlohmann::json& object : document.at("objects")) {
      for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        trackers += component.at("type") == "AchievementTracker" ? 1 : 0;
    }
    EXPECT_EQ(trackers, 1);
  }
}

}  // namespace
}  // namespace vg::test
