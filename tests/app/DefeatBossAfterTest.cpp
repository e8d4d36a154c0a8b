#include <gtest/gtest.h>

#include "app/DefeatBossAfter.h"
#include "app/RegisterAppComponents.h"
#include "platform/core/Registry.h"
#include "services/GameFlowManager.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

constexpr float kFrame = 0.0625f;

class DefeatBossAfterTest : public GameTest {
 protected:
  void RegisterClasses() override {
    GameTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
  }
};

TEST_F(DefeatBossAfterTest, MarksTheBossDefeatedAndTheLevelCompletedOnTime) {
  const Ref<GameFlowManager> flow = Spawn<GameFlowManager>("Game Flow");
  flow->SetEnabled(false);  // its scene start is not what is tested here
  Spawn<app::DefeatBossAfter>("Defeat")->seconds = 0.5f;
  Frames(6, kFrame);
  EXPECT_FALSE(flow->bossDefeated) << "not before its time";
  EXPECT_FALSE(flow->levelCompleted);
  Frames(4, kFrame);
  EXPECT_TRUE(flow->bossDefeated);
  EXPECT_TRUE(flow->levelCompleted);
  EXPECT_EQ(Errors(), "");
}

TEST_F(DefeatBossAfterTest, WithoutAGameFlowItIsAnError) {
  Spawn<app::DefeatBossAfter>("Defeat")->seconds = 0.5f;
  Frames(10, kFrame);
  EXPECT_NE(Errors().find("no GameFlowManager"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace vg::test
