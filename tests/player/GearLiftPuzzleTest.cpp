#include <gtest/gtest.h>

#include <array>
#include <string>

#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "player/GearLiftPuzzle.h"
#include "services/AchievementTracker.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

class GearLiftPuzzleTest : public PlayerTest {
 protected:
  // Scene 4 with the player, the camera, the achievements and the puzzle: its levers (each with a
  // handle), two pieces hanging at 8 under a holder, the lift at 0 with two gears, four socket objects,
  // the block and socket colliders, the character with its key holder, the gate and four clips.
  void Build(bool solved = false) {
    SaveManager::current.liftPuzzleSolved = solved;
    rig = EnterInPlay({.scene = 4}, [&](PlayerRig&) {
      Spawn<AchievementTracker>("Achievements");
      GameObject::Create("Main Camera")->AddComponent<FollowCamera>();
      puzzle = Spawn<GearLiftPuzzle>("LiftPuzzle");
      for (std::size_t i = 0; i < levers.size(); ++i) {
        levers[i] = Ref<Transform>(&GameObject::Create(std::string(GearLiftPuzzle::kLeverNames[i]))->transform());
        GameObject::Create("Handle")->transform().SetParent(levers[i], false);
      }
      const Ref<GameObject> holder = GameObject::Create("PieceHolder");
      for (int i = 0; i < 2; ++i) {
        const Ref<GameObject> piece = GameObject::Create("Piece" + std::to_string(i));
        piece->transform().SetPosition(Vector3(400.0f + 6.0f * static_cast<float>(i), 8.0f, 0.0f));
        piece->transform().SetParent(Ref<Transform>(&holder->transform()));
        piece->AddComponent<Rigidbody>()->SetIsKinematic(true);
        puzzle->pieces.push_back(Ref<Transform>(&piece->transform()));
      }
      for (int i = 0; i < 4; ++i) puzzle->socketObjects.push_back(GameObject::Create("Socket" + std::to_string(i)));
      puzzle->blockCollider = GameObject::Create("Block")->AddComponent<BoxCollider>();
      for (int i = 0; i < 2; ++i) puzzle->socketColliders.push_back(GameObject::Create("SocketZone")->AddComponent<BoxCollider>());
      const Ref<GameObject> lift = GameObject::Create("Lift");
      const Ref<GameObject> gears = GameObject::Create("Gears");
      gears->transform().SetParent(Ref<Transform>(&lift->transform()), false);
      for (int i = 0; i < 2; ++i) {
        GameObject::Create("Gear")->transform().SetParent(Ref<Transform>(&gears->transform()), false);
      }
      puzzle->lift = Ref<Transform>(&lift->transform());
      const Ref<GameObject> character = GameObject::Create("Keeper");
      GameObject::Create("Talk")->transform().SetParent(Ref<Transform>(&character->transform()), false);
      character->transform().GetChild(0)->gameObject().AddComponent<NpcConversation>();
      puzzle->character = Ref<Transform>(&character->transform());
      puzzle->gate = Ref<Transform>(&GameObject::Create("Gate")->transform());
      for (const char* name : {"lift loop", "lift stop", "placed", "gate"}) {
        Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
        clip->SetName(name);
        puzzle->clips.push_back(clip);
      }
    });
  }

  void Strike(int lever) { puzzle->OnAttackHit(*levers[static_cast<std::size_t>(lever)]); }
  void Place(int piece) {
    puzzle->StartCoroutine(GearLiftPuzzle::kPiecePlacedRoutine,
                           Value(Ref<Object>(Ref<GameObject>(&puzzle->pieces[static_cast<std::size_t>(piece)]->gameObject()))));
  }
  std::string Key() const { return puzzle->character->GetComponentInChildren<NpcConversation>(true)->key; }
  float LiftY() const { return puzzle->lift->position().y; }

  PlayerRig rig;
  Ref<GearLiftPuzzle> puzzle;
  std::array<Ref<Transform>, 4> levers;
};

TEST_F(GearLiftPuzzleTest, UnsolvedItWaitsWithTheLayersApart) {
  Build();
  EXPECT_TRUE(puzzle->blockCollider->enabled());
  EXPECT_EQ(puzzle->character->position(), Vector3(392.0f, -2.0f, 1.0f));
  EXPECT_EQ(Key(), GearLiftPuzzle::kWaitingKey);
  EXPECT_FALSE(puzzle->socketObjects[0]->activeSelf());
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 15));
}

// A struck lever swings for a second, acts, and is blocked until five seconds after; other names and
// repeat strikes do nothing.
TEST_F(GearLiftPuzzleTest, LeversActOnceUntilTheyRearm) {
  Build();
  const ClipsPlayed clips;
  Strike(2);
  const std::vector<std::string> swing{"lift loop", "impactClips 2"};
  EXPECT_EQ(clips.Names(), swing);
  puzzle->OnAttackHit(rig.player->transform());
  Strike(2);
  EXPECT_EQ(clips.Names(), swing);  // no second loop, no second swing
  Seconds(0.9f);
  EXPECT_FALSE(puzzle->raising);
  Seconds(0.2f);
  EXPECT_TRUE(puzzle->raising);
  Seconds(4.7f);
  EXPECT_TRUE(puzzle->leverUsed[2]);
  Seconds(0.4f);
  EXPECT_FALSE(puzzle->leverUsed[2]);
}

// The lift stops exactly at 5 going up and at -6 going down, with one stop sound each time, the gears
// turning meanwhile; at the bottom the pieces below 0 fall.
TEST_F(GearLiftPuzzleTest, TheLiftStopsAtFiveAndMinusSix) {
  Build();
  const Ref<Transform> gear = puzzle->lift->GetChild(0)->GetChild(0);
  struct Case {
    const char* name;
    int lever;
    float stop;
    float seconds;
  };
  for (const Case& c : {Case{"up", 2, 5.0f, 4.0f}, Case{"down", 3, -6.0f, 7.0f}}) {
    SCOPED_TRACE(c.name);
    const ClipsPlayed clips;
    const Quaternion before = gear->rotation();
    Strike(c.lever);
    Seconds(c.seconds);
    EXPECT_EQ(LiftY(), c.stop);
    EXPECT_GT(Quaternion::Angle(before, gear->rotation()), 1.0f);
    EXPECT_EQ(clips.Names(AudioEventKind::PlayOneShot).back(), "lift stop");
    int stops = 0;
    for (const std::string& name : clips.Names()) stops += name == "lift stop" ? 1 : 0;
    EXPECT_EQ(stops, 1);
    Seconds(2.0f);  // the levers rearm
  }
}

// A dropped piece falls free while above 7; at 7 or below the player's actions come back.
TEST_F(GearLiftPuzzleTest, ADroppedPieceFallsAndGivesTheActionsBack) {
  Build();
  rig.actions->actionsEnabled = false;
  Strike(1);
  Seconds(1.05f);
  const Transform& piece = *puzzle->pieces[1];
  EXPECT_TRUE(puzzle->watchingPiece);
  EXPECT_FALSE(piece.parent());
  EXPECT_FALSE(piece.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(rig.actions->actionsEnabled);
  EXPECT_TRUE(puzzle->pieces[0]->parent());
  Seconds(1.5f);
  EXPECT_LE(piece.position().y, 7.0f);
  EXPECT_FALSE(puzzle->watchingPiece);
  EXPECT_TRUE(rig.actions->actionsEnabled);
}

// Both sockets filled solve it: the character moves on with its new key, the save, the gate up, the
// achievement, and the layers together again. A piece reported twice fills its socket once.
TEST_F(GearLiftPuzzleTest, BothSocketsSolveItAndARepeatCountsOnce) {
  struct Case {
    const char* name;
    std::vector<int> placements;
    bool solved;
    float apart = 3.1f;  // seconds between the reports
  };
  const Case cases[] = {
      {.name = "one piece", .placements = {1}, .solved = false},
      {.name = "the same piece twice", .placements = {0, 0}, .solved = false},
      {.name = "B before A", .placements = {1, 0}, .solved = true},
      {.name = "a third placement", .placements = {0, 1, 1}, .solved = true},
      {.name = "both while the first still runs", .placements = {0, 1}, .solved = true, .apart = 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    for (const int piece : c.placements) {
      Place(piece);
      Seconds(c.apart);
    }
    Seconds(5.6f);
    EXPECT_EQ(SaveManager::current.liftPuzzleSolved, c.solved);
    EXPECT_EQ(SaveManager::HasPref(GearLiftPuzzle::kAchievement), c.solved);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(8, 15), !c.solved);
    EXPECT_EQ(puzzle->gate->gameObject().activeSelf(), !c.solved);
    EXPECT_EQ(puzzle->blockCollider->enabled(), !c.solved);
    EXPECT_TRUE(puzzle->character->gameObject().activeSelf());
    if (c.solved) {
      EXPECT_EQ(SaveManager::current.checkpointScene, 4);
      EXPECT_EQ(puzzle->character->position(), Vector3(445.0f, -2.0f, 1.0f));
      EXPECT_EQ(Key(), GearLiftPuzzle::kSolvedKey);
      EXPECT_EQ(puzzle->gate->position(), Vector3(0.0f, 5.0f, 0.0f));
    }
    EXPECT_TRUE(puzzle->socketObjects[static_cast<std::size_t>(c.placements[0] * 2 + 1)]->activeSelf());
    EXPECT_EQ(puzzle->socketObjects[2]->transform().localPosition().z == 3.6f, c.solved || c.placements[0] == 1);
    EXPECT_TRUE(rig.actions->actionsEnabled);
    SaveManager::current.liftPuzzleSolved = false;
    Physics::IgnoreLayerCollision(8, 15, false);
  }
}

// A filled socket reported again, well after the solution, only shows its piece going in again: the
// actions stay on and only the placed clip plays.
TEST_F(GearLiftPuzzleTest, AFilledSocketReportedAgainOnlyReplaysItsAnimation) {
  Build();
  Place(0);
  Seconds(7.0f);
  Place(1);
  Seconds(7.0f);
  ASSERT_TRUE(SaveManager::current.liftPuzzleSolved);
  const ClipsPlayed clips;
  Place(0);
  Seconds(0.5f);
  EXPECT_TRUE(rig.actions->actionsEnabled);
  Seconds(7.0f);
  EXPECT_EQ(clips.Names(), std::vector<std::string>{"placed"});
  EXPECT_EQ(puzzle->socketObjects[0]->transform().localPosition(), Vector3(413.0f, -6.3f, 3.6f));
  EXPECT_TRUE(puzzle->socketObjects[1]->activeSelf());
  EXPECT_TRUE(rig.actions->actionsEnabled);
  EXPECT_EQ(puzzle->placedCount, 2);
}

// Loaded again once solved it comes up solved with the character hidden; an unsolved puzzle gives the
// layers back when its scene goes.
TEST_F(GearLiftPuzzleTest, AReloadShowsItSolvedAndLeavingGivesTheLayersBack) {
  Build(true);
  EXPECT_FALSE(puzzle->character->gameObject().activeSelf());
  EXPECT_FALSE(puzzle->gate->gameObject().activeSelf());
  EXPECT_FALSE(puzzle->pieces[0]->gameObject().activeSelf());
  EXPECT_FALSE(puzzle->socketColliders[1]->enabled());
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 15));
  Strike(2);
  EXPECT_FALSE(puzzle->IsInvoking());
  EXPECT_EQ(puzzle->runningCoroutineCount(), 0);

  Build(false);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 15));
  LoadScene(3, [] {});
  Frame(kStep);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 15));
}

}  // namespace
}  // namespace vg::test
