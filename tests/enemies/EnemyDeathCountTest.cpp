#include <gtest/gtest.h>

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"
#include "services/AchievementTracker.h"
#include "services/SaveManager.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class EnemyDeathCountTest : public PlayerTest {};

// A death counts toward its kind's kills once, however often the fallen enemy is struck again; a kind
// without a kill statistic counts nowhere.
TEST_F(EnemyDeathCountTest, ADeathCountsTowardItsKindsKills) {
  EnterInPlay({}, [&](PlayerRig&) { Spawn<AchievementTracker>("Achievements"); });
  SaveManager::current.killCount1 = 3;
  const SaveData before = SaveManager::current;
  const Ref<EnemyAI> counted = Spawn<EnemyAI>("Guard");
  counted->kind = 1;
  counted->Die();
  EXPECT_EQ(counted->state, EnemyAI::kStateDead);
  EXPECT_EQ(SaveManager::current.killCount1, 4);
  counted->Die();
  EXPECT_EQ(SaveManager::current.killCount1, 4);
  const Ref<EnemyAI> uncounted = Spawn<EnemyAI>("Crawler");
  uncounted->kind = 7;
  uncounted->Die();
  EXPECT_EQ(SaveManager::current.killCount1, 4);
  EXPECT_EQ(SaveManager::current.killCount2, before.killCount2);
}

}  // namespace
}  // namespace vg::test
