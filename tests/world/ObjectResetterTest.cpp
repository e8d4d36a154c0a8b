#include "world/ObjectResetter.h"

#include <gtest/gtest.h>

#include "levels/hub/LevelRoom.h"
#include "platform/core/DelayedCalls.h"
#include "services/GameFlowManager.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

// A level of two rooms with a spawner under room 1, which is current.
class ObjectResetterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(3, [this] {
      flow = Spawn<GameFlowManager>("GameFlow");
      for (const char* name : {"Room 0", "Room 1"}) flow->rooms.push_back(Spawn<LevelRoom>(name));
      spawner = Spawn<ObjectResetter>("Spawner", &flow->rooms[1]->transform());
    });
    Frame();
    flow->currentRoom = 1;
  }

  std::size_t Pending() { return engine().delayedCalls().pendingCount(); }

  Ref<GameFlowManager> flow;
  Ref<ObjectResetter> spawner;
};

TEST_F(ObjectResetterTest, RunsOneRepetitionWhileItsRoomIsCurrentAndStopsOnceAnotherIs) {
  const std::size_t before = Pending();
  spawner->ResetAll();
  spawner->ResetAll();
  EXPECT_EQ(spawner->room, 1);
  EXPECT_TRUE(spawner->spawning);
  EXPECT_EQ(Pending(), before + 1);
  Frames(150);  // three seconds: the repetition goes on
  EXPECT_TRUE(spawner->spawning);
  EXPECT_EQ(Pending(), before + 1);

  flow->currentRoom = 0;
  Frames(100);
  EXPECT_FALSE(spawner->spawning);
  EXPECT_EQ(Pending(), before);

  // Current again, it starts anew.
  flow->currentRoom = 1;
  spawner->ResetAll();
  EXPECT_TRUE(spawner->spawning);
  EXPECT_EQ(Pending(), before + 1);
}

}  // namespace
}  // namespace vg::test
