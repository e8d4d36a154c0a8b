#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/EnemyAI.h"
#include "levels/CheckpointTrigger.h"
#include "levels/hub/LevelRoom.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "world/ObjectResetter.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;
constexpr float kTriggerX = 10.0f;
// The trigger volume stands on the floor of the level: its bottom is at y 0.
const Vector3 kTriggerAt{kTriggerX, 2.0f, 0.0f};
const Vector3 kVolumeSize{1.0f, 4.0f, 2.0f};

// A level of four rooms, each with its root, extras, an enemy and a spawner, the player, and one
// trigger between room 1 and room 2 whose right room is 3 and left room 0; rooms 0 to 2 are on and
// room 1 is current, as the player enters from the left.
class CheckpointTriggerTest : public GameTest {
 protected:
  struct RoomParts {
    Ref<LevelRoom> room;
    Ref<EnemyAI> enemy;
    Ref<ObjectResetter> spawner;
  };

  void LoadLevel(int scene = 3) {
    rooms.clear();
    LoadScene(scene, [this] {
      flow = Spawn<GameFlowManager>("GameFlow");
      for (int i = 0; i < 4; ++i) rooms.push_back(BuildRoom(i, 20.0f * static_cast<float>(i) - 20.0f));
      for (const RoomParts& parts : rooms) flow->rooms.push_back(parts.room);
      flow->currentRoom = 1;
      Ref<GameObject> playerObject = GameObject::Create("Player");
      playerObject->SetTag(std::string(kPlayerTag));
      player = playerObject->AddComponent<PlayerController>();
      player->surfaceContact = true;
      playerCollider = playerObject->AddComponent<CapsuleCollider>();
      trigger = Spawn<CheckpointTrigger>("Checkpoint");
      trigger->transform().SetPosition(kTriggerAt);
      const Ref<BoxCollider> volume = trigger->gameObject().AddComponent<BoxCollider>();
      volume->SetSize(kVolumeSize);
      volume->SetIsTrigger(true);
      trigger->rightRoom = rooms[3].room;
      trigger->leftRoom = rooms[0].room;
    });
    Frame(kFrame);
    rooms[3].room->root->SetActive(false);
    rooms[3].room->extras->SetActive(false);
    rooms[3].enemy->gameObject().SetActive(false);
  }

  // The player enters the trigger standing at x.
  void Enter(float x, float y = 1.0f) {
    player->transform().SetPosition(Vector3(x, y, 0.5f));
    trigger->OnTriggerEnter(*playerCollider);
  }

  void Wait(float seconds) {
    const float until = Time::time() + seconds;
    while (Time::time() < until) Frame(kFrame);
  }

  std::vector<std::string> Saves() const { return trace.NotesOf("saved"); }
  bool RootOn(int i) const { return rooms[static_cast<std::size_t>(i)].room->root->activeSelf(); }
  bool ExtrasOn(int i) const { return rooms[static_cast<std::size_t>(i)].room->extras->activeSelf(); }
  bool EnemyOn(int i) const { return rooms[static_cast<std::size_t>(i)].enemy->gameObject().activeSelf(); }

  Ref<GameFlowManager> flow;
  std::vector<RoomParts> rooms;
  Ref<PlayerController> player;
  Ref<CapsuleCollider> playerCollider;
  Ref<CheckpointTrigger> trigger;
  RunTraceRecorder trace;

  // A room the level does not list, off, with one enemy far from the player, hidden.
  Ref<LevelRoom> BuildStrayRoom() {
    const Ref<LevelRoom> stray = Spawn<LevelRoom>("Stray room");
    stray->root = GameObject::Create("Stray root");
    stray->root->SetActive(false);
    stray->contentRoot = GameObject::Create("Stray contents");
    const Ref<EnemyAI> enemy = Spawn<EnemyAI>("Stray enemy", &stray->contentRoot->transform());
    enemy->transform().SetPosition(Vector3(80.0f, 0.0f, 0.0f));
    stray->enemies = {enemy};
    enemy->gameObject().SetActive(false);
    return stray;
  }

 private:
  RoomParts BuildRoom(int i, float x) {
    const std::string n = std::to_string(i);
    RoomParts parts;
    parts.room = Spawn<LevelRoom>("Room " + n);
    const Ref<Transform> under = &parts.room->transform();
    parts.room->root = GameObject::Create("Root " + n);
    parts.room->root->transform().SetParent(under, false);
    parts.room->extras = GameObject::Create("Extras " + n);
    parts.room->extras->transform().SetParent(under, false);
    parts.room->contentRoot = GameObject::Create("Contents " + n);
    parts.room->contentRoot->transform().SetParent(under, false);
    // Far from the player, so that it comes on with its room even just after the load.
    parts.enemy = Spawn<EnemyAI>("Enemy " + n, &parts.room->contentRoot->transform());
    parts.enemy->transform().SetPosition(Vector3(x + 100.0f, 0.0f, 0.0f));
    parts.spawner = Spawn<ObjectResetter>("Spawner " + n, under);
    return parts;
  }
};

TEST_F(CheckpointTriggerTest, SwitchesTheRoomsOnTheSideThePlayerPassesTo) {
  struct Case {
    const char* name;
    float x;
    bool noRightRoom = false;
    bool noLeftRoom = false;
    std::vector<bool> rooms;  // rooms 0 to 3 after the pass (room 3 starts off, the others on)
    bool enemy0 = true;       // room 0's enemy shown (it starts shown)
    bool enemy3 = false;      // room 3's enemy shown (it starts hidden)
    int current;
    bool saved = false;
  };
  const Case cases[] = {
      {.name = "to the right",
       .x = kTriggerX + 0.5f,
       .rooms = {false, true, true, true},
       .enemy0 = false,
       .enemy3 = true,
       .current = 2,
       .saved = true},
      {.name = "to the left", .x = kTriggerX - 0.5f, .rooms = {true, true, true, false}, .current = 1},
      {.name = "at the trigger's x", .x = kTriggerX, .rooms = {true, true, true, false}, .current = 1},
      {.name = "to the right without a right room",
       .x = kTriggerX + 0.5f,
       .noRightRoom = true,
       .rooms = {false, true, true, false},
       .enemy0 = false,
       .current = 3,
       .saved = true},
      {.name = "to the left without a left room",
       .x = kTriggerX - 0.5f,
       .noLeftRoom = true,
       .rooms = {true, true, true, false},
       .current = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel();
    if (c.noRightRoom) trigger->rightRoom = nullptr;
    if (c.noLeftRoom) trigger->leftRoom = nullptr;
    const std::size_t savesBefore = Saves().size();
    const std::size_t notesBefore = trace.NotesOf("rooms").size();

    Enter(c.x);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(RootOn(i), c.rooms[static_cast<std::size_t>(i)]);
      EXPECT_EQ(ExtrasOn(i), c.rooms[static_cast<std::size_t>(i)]);
      // The new current room's spawners start; the others stay idle.
      EXPECT_EQ(rooms[static_cast<std::size_t>(i)].spawner->spawning, i == c.current);
    }
    EXPECT_EQ(EnemyOn(0), c.enemy0);
    EXPECT_EQ(EnemyOn(3), c.enemy3);
    EXPECT_EQ(flow->currentRoom, c.current);
    EXPECT_EQ(Saves().size() - savesBefore, c.saved ? 1u : 0u);
    EXPECT_EQ(trace.NotesOf("rooms").size() - notesBefore, 1u);
  }
}

TEST_F(CheckpointTriggerTest, SavesOnAPassToTheRightAtMostOnceEvery30Seconds) {
  LoadLevel();
  Enter(kTriggerX + 0.5f);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(trigger->lastSaveTime, Time::time());

  // Back and forth within the 30 s: the rooms follow, the checkpoint stays.
  Wait(10.0f);
  Enter(kTriggerX - 0.5f);
  EXPECT_EQ(flow->currentRoom, 1);
  // Room 0's enemy, hidden by the pass to the right, comes back with its room, reset; room 3's goes.
  EXPECT_TRUE(EnemyOn(0));
  EXPECT_TRUE(rooms[0].enemy->active);
  EXPECT_FALSE(EnemyOn(3));
  Enter(kTriggerX + 0.5f);
  EXPECT_EQ(flow->currentRoom, 2);
  EXPECT_TRUE(RootOn(3));
  EXPECT_EQ(Saves().size(), 1u);
  EXPECT_EQ(trace.NotesOf("checkpoint").size(), 1u);

  // A pass to the left never saves, however long since the last.
  Wait(25.0f);
  Enter(kTriggerX - 0.5f);
  EXPECT_EQ(Saves().size(), 1u);
  Enter(kTriggerX + 0.5f);
  EXPECT_EQ(Saves().size(), 2u);
}

// A boundary as the stages build it: two triggers at one x, one volume right of it and one left. Walking
// through it either way, the volume entered last decides the rooms.
TEST_F(CheckpointTriggerTest, ABoundaryOfTwoVolumesLeavesTheRoomsOfTheWayThePlayerWalked) {
  LoadLevel();
  constexpr float kOffset = 1.0f;
  trigger->gameObject().GetComponent<BoxCollider>()->SetCenter(Vector3(kOffset, 0.0f, 0.0f));
  const Ref<CheckpointTrigger> left = Spawn<CheckpointTrigger>("Checkpoint");
  left->transform().SetPosition(kTriggerAt);
  const Ref<BoxCollider> leftVolume = left->gameObject().AddComponent<BoxCollider>();
  leftVolume->SetCenter(Vector3(-kOffset, 0.0f, 0.0f));
  leftVolume->SetSize(kVolumeSize);
  leftVolume->SetIsTrigger(true);
  left->rightRoom = trigger->rightRoom;
  left->leftRoom = trigger->leftRoom;
  player->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  const auto walk = [&](float from, float to) {
    const float step = from < to ? 0.1f : -0.1f;
    for (float x = from; step > 0.0f ? x <= to : x >= to; x += step) {
      player->transform().SetPosition(Vector3(x, 1.0f, 0.0f));
      Frame(kFrame);
    }
  };
  // Two passes each way; the room ahead on, the one behind off; the one save of the first pass right.
  const auto expectRooms = [&](std::size_t passes, int current, int on, int off) {
    EXPECT_EQ(trace.NotesOf("rooms").size(), passes);
    EXPECT_EQ(flow->currentRoom, current);
    EXPECT_TRUE(RootOn(on) && EnemyOn(on));
    EXPECT_FALSE(RootOn(off) || EnemyOn(off));
    EXPECT_EQ(Saves().size(), 1u);
  };
  walk(kTriggerX - 4.0f, kTriggerX + 4.0f);
  expectRooms(2, 2, 3, 0);
  walk(kTriggerX + 4.0f, kTriggerX - 4.0f);
  expectRooms(4, 1, 0, 3);
}

TEST_F(CheckpointTriggerTest, SavesAtThePlayersXOnTheFloorOfTheVolume) {
  LoadLevel();
  Enter(kTriggerX + 0.25f, 1.75f);
  const SaveData& record = SaveManager::current;
  EXPECT_EQ(Vector3(record.checkpointX, record.checkpointY, record.checkpointZ),
            Vector3(kTriggerX + 0.25f, 0.0f, 0.0f));
  EXPECT_EQ(record.checkpointScene, 3);
  EXPECT_EQ(record.checkpointRoom, 2);
}

TEST_F(CheckpointTriggerTest, GivesThePlayersHeightOnlyWhileItStandsOnSomething) {
  LoadLevel();
  player->transform().SetPosition(Vector3(kTriggerX, 1.75f, 0.0f));
  EXPECT_FLOAT_EQ(trigger->GetSaveHeight(), 1.75f);
  player->surfaceContact = false;
  EXPECT_FLOAT_EQ(trigger->GetSaveHeight(), 0.0f);
}

TEST_F(CheckpointTriggerTest, ASaveTheGameRefusesLeavesTheNextPassFreeToSave) {
  LoadLevel();
  // Carried by something, the player may not save.
  const Ref<GameObject> lift = GameObject::Create("Lift");
  player->transform().SetParent(&lift->transform());
  Enter(kTriggerX + 0.5f);
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(trigger->lastSaveTime, 0.0f);

  player->transform().SetParent(Ref<Transform>());
  Wait(1.0f);
  Enter(kTriggerX - 0.5f);
  Enter(kTriggerX + 0.5f);
  EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(CheckpointTriggerTest, TheCooldownTestTakesTheTimeOnlyWhenItLetsASaveThrough) {
  LoadLevel();
  Wait(1.0f);
  EXPECT_TRUE(trigger->SaveCooldownElapsed());
  const float taken = trigger->lastSaveTime;
  EXPECT_EQ(taken, Time::time());
  Wait(29.0f);
  EXPECT_FALSE(trigger->SaveCooldownElapsed());
  EXPECT_EQ(trigger->lastSaveTime, taken);
  Wait(1.0f);
  EXPECT_TRUE(trigger->SaveCooldownElapsed());
}

TEST_F(CheckpointTriggerTest, AnUnlistedRightRoomStillHasItsContentsSwitched) {
  LoadLevel();
  const Ref<LevelRoom> stray = BuildStrayRoom();
  const Ref<EnemyAI> enemy = stray->enemies[0];
  trigger->rightRoom = stray;

  Enter(kTriggerX + 0.5f);
  EXPECT_TRUE(enemy->gameObject().activeSelf());
  EXPECT_FALSE(stray->root->activeSelf());
  EXPECT_EQ(flow->currentRoom, 1);  // not made current
  EXPECT_FALSE(RootOn(0));

  // On the way back it is not among the level's rooms to switch off, but its contents go.
  Enter(kTriggerX - 0.5f);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_TRUE(RootOn(0));
}

// A pass to the left switches on the left room's contents only where the level lists it.
TEST_F(CheckpointTriggerTest, AnUnlistedLeftRoomsEnemiesStayHidden) {
  LoadLevel();
  const Ref<LevelRoom> stray = BuildStrayRoom();
  const Ref<EnemyAI> enemy = stray->enemies[0];
  trigger->leftRoom = stray;
  Enter(kTriggerX + 0.5f);
  ASSERT_EQ(flow->currentRoom, 2);

  Enter(kTriggerX - 0.5f);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_FALSE(enemy->active);
  EXPECT_FALSE(stray->root->activeSelf());
  EXPECT_EQ(flow->currentRoom, 2);  // not made current
  EXPECT_FALSE(RootOn(3));
  EXPECT_FALSE(EnemyOn(3));
}

TEST_F(CheckpointTriggerTest, IgnoresAnythingButThePlayer) {
  LoadLevel();
  const Ref<BoxCollider> crate = Spawn<BoxCollider>("Crate");
  crate->transform().SetPosition(Vector3(kTriggerX + 0.5f, 1.0f, 0.0f));
  trigger->OnTriggerEnter(*crate);
  EXPECT_EQ(flow->currentRoom, 1);
  EXPECT_FALSE(RootOn(3));
  EXPECT_TRUE(Saves().empty());
}

}  // namespace
}  // namespace vg::test
