#include <gtest/gtest.h>

#include "levels/TimedSaveTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

// The trigger volume stands with its floor at y 2, the player above it at x 9.
class TimedSaveTriggerTest : public GameFlowTest {
 protected:
  void LoadLevel() {
    Load(3, {.sceneRoom = 1, .extra = [this] {
               trigger = GameObject::Create("TimedSave")->AddComponent<TimedSaveTrigger>();
               trigger->transform().SetPosition(Vector3(9.0f, 4.0f, 0.0f));
               const Ref<BoxCollider> volume = trigger->gameObject().AddComponent<BoxCollider>();
               volume->SetSize(Vector3(2.0f, 4.0f, 2.0f));
               volume->SetIsTrigger(true);
             }});
    level.player->SetPosition(Vector3(9.25f, 3.5f, 0.75f));
    playerCollider = level.player->GetComponent<CapsuleCollider>();
  }

  void Wait(float seconds) { Frames(static_cast<int>(seconds * 64.0f), kFrame); }
  // Whether the player entering now writes a checkpoint.
  bool Saves() {
    SaveManager::current.checkpointScene = -1;
    trigger->OnTriggerEnter(*playerCollider);
    return SaveManager::current.checkpointScene == 3;
  }

  Ref<TimedSaveTrigger> trigger;
  Ref<CapsuleCollider> playerCollider;
};

TEST_F(TimedSaveTriggerTest, SavesOnTheTriggersFloorAtThePlayersX) {
  LoadLevel();
  Wait(2.5f);
  ASSERT_TRUE(Saves());
  const SaveData& record = SaveManager::current;
  EXPECT_EQ(Vector3(record.checkpointX, record.checkpointY, record.checkpointZ), Vector3(9.25f, 2.0f, 0.0f));
  EXPECT_EQ(record.checkpointRoom, 1);
  EXPECT_EQ(trigger->lastSaveTime, Time::time());
}

TEST_F(TimedSaveTriggerTest, SavesAfterTheFirstTwoSecondsAndThenThirtySecondsApart) {
  LoadLevel();
  Wait(1.75f);
  EXPECT_FALSE(Saves());
  Wait(0.5f);
  EXPECT_TRUE(Saves());
  Wait(29.75f);
  EXPECT_FALSE(Saves());
  Wait(0.25f);
  EXPECT_TRUE(Saves());
}

TEST_F(TimedSaveTriggerTest, SavesNothingForOthersOrWithoutControl) {
  struct Case {
    const char* name;
    bool otherTag = false;
    bool dead = false;
    bool noControl = false;
  };
  const Case cases[] = {
      {.name = "another collider", .otherTag = true},
      {.name = "the player dead", .dead = true},
      {.name = "control withdrawn", .noControl = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel();
    Wait(2.5f);
    if (c.otherTag) level.player->gameObject().SetTag("Untagged");
    PlayerAnimation::instance->isDead = c.dead;
    level.flow->controlEnabled = !c.noControl;
    EXPECT_FALSE(Saves());
    EXPECT_EQ(trigger->lastSaveTime, 0.0f);
  }
}

// A save the game refuses (the player carried by something) leaves the next contact free to save.
TEST_F(TimedSaveTriggerTest, ARefusedSaveDoesNotStartTheThirtySeconds) {
  LoadLevel();
  Wait(2.5f);
  const Ref<GameObject> lift = GameObject::Create("Lift");
  level.player->SetParent(&lift->transform());
  EXPECT_FALSE(Saves());
  EXPECT_EQ(trigger->lastSaveTime, 0.0f);
  level.player->SetParent(Ref<Transform>());
  Wait(1.0f);
  EXPECT_TRUE(Saves());
}

TEST_F(TimedSaveTriggerTest, TheGateAloneOpensEveryThirtySeconds) {
  LoadLevel();
  Wait(1.0f);
  EXPECT_TRUE(trigger->CanSaveNow());
  const float taken = trigger->lastSaveTime;
  Wait(29.5f);
  EXPECT_FALSE(trigger->CanSaveNow());
  EXPECT_EQ(trigger->lastSaveTime, taken);
  Wait(0.5f);
  EXPECT_TRUE(trigger->CanSaveNow());
}

}  // namespace
}  // namespace vg::test
