#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/Achievement.h"
#include "platform/store/HeadlessStore.h"
#include "platform/store/SteamClient.h"
#include "support/EngineTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using store::Achievement;
using store::HeadlessStore;
using store::SteamClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SteamClientTest : public EngineTest {
 protected:
  void Configure(bool available, std::string userName = "Ada") {
    HeadlessStore::Configure({.applicationId = 0, .available = available, .userName = std::move(userName)});
  }
  RunTraceRecorder trace;
};

TEST_F(SteamClientTest, ASecondStartChangesNothingAndEveryCallIsRecordedInOrder) {
  Configure(true);
  SteamClient::Init(480);
  SteamClient::Init(999);
  EXPECT_TRUE(SteamClient::IsValid());
  EXPECT_EQ(HeadlessStore::startCount(), 1);
  EXPECT_EQ(HeadlessStore::runningApplicationId(), 480u);
  EXPECT_EQ(SteamClient::Name(), "Ada");
  EXPECT_TRUE(Achievement("FIRST_STEPS").Trigger());
  EXPECT_TRUE(Achievement("FIRST_STEPS").Trigger(false));
  SteamClient::Shutdown();
  EXPECT_FALSE(SteamClient::IsValid());
  EXPECT_THAT(
      HeadlessStore::calls(),
      ElementsAre("Init(480)", "Init(999)", "IsValid()", "Name()", "Achievement(FIRST_STEPS).Trigger(true)",
                  "Achievement(FIRST_STEPS).Trigger(false)", "Shutdown()", "IsValid()"));
  // Unlocked once, and the run trace says so once.
  EXPECT_THAT(HeadlessStore::unlocked(), ElementsAre("FIRST_STEPS"));
  EXPECT_THAT(trace.notes(), ElementsAre("achievement: FIRST_STEPS"));
}

TEST_F(SteamClientTest, WithoutAStoreNothingRunsAndNothingIsUnlocked) {
  Configure(false);
  SteamClient::Init(480);
  EXPECT_FALSE(SteamClient::IsValid());
  EXPECT_EQ(SteamClient::Name(), "");
  EXPECT_FALSE(Achievement("FIRST_STEPS").Trigger());
  EXPECT_FALSE(Achievement("FIRST_STEPS").State());
  EXPECT_THAT(HeadlessStore::unlocked(), IsEmpty());
  EXPECT_THAT(trace.notes(), IsEmpty());
  EXPECT_EQ(HeadlessStore::calls().size(), 5u);
}

TEST_F(SteamClientTest, AnUnconfiguredApplicationIdStartsNoClient) {
  Configure(true);
  SteamClient::Init(HeadlessStore::settings().applicationId);
  EXPECT_FALSE(SteamClient::IsValid());
  EXPECT_EQ(log().Count(LogLevel::Error, "no store application id"), 1);
}

TEST_F(SteamClientTest, AStartAfterAShutdownStartsAgainAndKeepsTheUnlocks) {
  Configure(true);
  SteamClient::Init(480);
  Achievement("A").Trigger();
  SteamClient::Shutdown();
  SteamClient::Init(481);
  EXPECT_TRUE(SteamClient::IsValid());
  EXPECT_EQ(HeadlessStore::startCount(), 2);
  EXPECT_EQ(HeadlessStore::runningApplicationId(), 481u);
  EXPECT_TRUE(Achievement("A").State());
  EXPECT_FALSE(Achievement("B").State());
}

TEST_F(SteamClientTest, ANewEngineStartsWithAFreshBackend) {
  Configure(false, "Bob");
  SteamClient::Init(480);
  Restart();
  EXPECT_THAT(HeadlessStore::calls(), IsEmpty());
  EXPECT_TRUE(HeadlessStore::settings().available);
  EXPECT_FALSE(HeadlessStore::running());
}

}  // namespace
}  // namespace vg::test
