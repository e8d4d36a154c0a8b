#include "levels/ParentSwapSequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "enemies/DeflectorState.h"
#include "enemies/RevealTargetState.h"
#include "levels/LeverSwing.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

constexpr Vector3 kCameraHome{640.0f, 3.0f, -7.0f};

// Scene 23's puzzle: the player, the main camera with its follow camera, the two switches (each with its
// lever), two deflectors (each with its turning part), three gates, the unlock flag below a holder, the
// three targets' six objects and the five clips.
class ParentSwapSequenceTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerRigOptions options;
    options.scene = 23;
    rig = Enter(options, [&](PlayerRig&) {
      const Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      cameraObject->transform().SetPosition(kCameraHome);
      camera = cameraObject->AddComponent<Camera>();
      follow = cameraObject->AddComponent<FollowCamera>();
      puzzle = Spawn<ParentSwapSequence>("Puzzle");
      switchA = WithChild(std::string(ParentSwapSequence::kSwitchA));
      switchB = WithChild(std::string(ParentSwapSequence::kSwitchB));
      crate = WithChild("Crate");
      for (const char* name : {"DeflectorA", "DeflectorB"}) {
        const Ref<GameObject> deflector = WithChild(name);
        deflector->AddComponent<DeflectorState>();
        puzzle->deflectors.push_back(&deflector->transform());
      }
      for (int i = 0; i < ParentSwapSequence::kMoverCount; ++i) {
        const Ref<GameObject> gate = GameObject::Create("Gate" + std::to_string(i));
        gate->transform().SetPosition(GateStart(i));
        puzzle->movers.push_back(&gate->transform());
      }
      const Ref<GameObject> holder = GameObject::Create("UnlockHolder");
      holder->transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
      unlock = Spawn<RevealTargetState>("Unlock", &holder->transform());
      puzzle->unlockComponent = unlock;
      for (const char* name : {"XClosed", "XOpen", "YClosed", "YOpen", "ZClosed", "ZOpen"})
        puzzle->targetObjects.push_back(GameObject::Create(name));
      for (const char* name : {"Snap", "Bounce", "Gate", "Waypoint", "Turn"})
        puzzle->clips.push_back(AudioClip::Create(name, 1.0f));
      SceneSet();
    });
  }
  // What a scene file sets on the puzzle beyond the above.
  virtual void SceneSet() {}

  static Vector3 GateStart(int i) { return Vector3(600.0f + 10.0f * static_cast<float>(i), 20.0f, 0.0f); }
  static Vector3 GateEnd(int i) { return GateStart(i) - Vector3(0.0f, 8.0f, 0.0f); }
  Ref<GameObject> WithChild(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    GameObject::Create(name + "Part")->transform().SetParent(&object->transform(), false);
    return object;
  }
  static Ref<Transform> Child(const Ref<GameObject>& object) { return object->transform().GetChild(0); }
  Ref<Transform> Turning(int deflector) const {
    return puzzle->deflectors[static_cast<std::size_t>(deflector)]->GetChild(0);
  }
  DeflectorState& State(int deflector) const {
    return *puzzle->deflectors[static_cast<std::size_t>(deflector)]->GetComponent<DeflectorState>();
  }
  Vector3 GatePosition(int i) const { return puzzle->movers[static_cast<std::size_t>(i)]->position(); }
  bool Control() const { return flow->controlEnabled; }
  void Run(int frames) { PlayerTest::Frames(frames, kStep); }

  PlayerRig rig;
  Ref<Camera> camera;
  Ref<FollowCamera> follow;
  Ref<ParentSwapSequence> puzzle;
  Ref<GameObject> switchA, switchB, crate;
  Ref<RevealTargetState> unlock;
};

TEST_F(ParentSwapSequenceTest, StartLiftsTheUnlockOutAndMarksEachGatesTwoPoints) {
  EXPECT_FALSE(unlock->transform().parent());
  EXPECT_EQ(unlock->transform().position(), Vector3(3.0f, 0.0f, 0.0f));
  for (int i = 0; i < ParentSwapSequence::kMoverCount; ++i) {
    EXPECT_EQ(puzzle->moverPoints[static_cast<std::size_t>(i)], GateStart(i));
    EXPECT_EQ(puzzle->moverPoints[static_cast<std::size_t>(i + 3)], GateEnd(i));
  }
}

// The lever swings in two half-second steps, each landing exactly on its pose.
TEST_F(ParentSwapSequenceTest, TheLeverPassesItsPoses) {
  struct Case {
    const char* name;
    int frames;  // after the hit, at 64 a second
    Quaternion pose;
  };
  const Case cases[] = {
      {.name = "at the hit", .frames = 0, .pose = Quaternion::identity()},
      {.name = "half way", .frames = 32, .pose = Quaternion::Euler(-45.0f, -90.0f, 90.0f)},
      {.name = "down", .frames = 32, .pose = Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
      {.name = "stays down", .frames = 64, .pose = Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
  };
  ClipsPlayed played;
  puzzle->OnObjectHit(switchA->transform());
  EXPECT_FALSE(Control());
  ASSERT_FALSE(played.Names().empty());
  EXPECT_EQ(played.Names().front(), ClipAt(rig.sounds->impactClips, LeverSwing::kPullClip)->name());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.frames);
    EXPECT_EQ(Child(switchA)->localRotation(), c.pose);
  }
}

// Each pull turns its deflector one state on under that switch's shot; switch B's deflector turns with
// the mirrored yaw; the shot ends and control comes back 3 s after the hit.
TEST_F(ParentSwapSequenceTest, APullTurnsTheDeflectorUnderItsShotAndGivesControlBack) {
  struct Case {
    const char* name;
    bool switchB;
    int before;
    int after;
    Vector3 turned;  // the turning part's local Euler angles at the end
    Vector3 shotAt;
    Vector3 shotEuler;
  };
  const Case cases[] = {
      {.name = "A, 0 to 1",
       .switchB = false,
       .before = 0,
       .after = 1,
       .turned = {-90, -90, 0},
       .shotAt = {664, -3.5f, -3},
       .shotEuler = {13, 45, 4.38f}},
      {.name = "A, 1 to 2",
       .switchB = false,
       .before = 1,
       .after = 2,
       .turned = {-65, 90, 180},
       .shotAt = {664, -3.5f, -3},
       .shotEuler = {13, 45, 4.38f}},
      {.name = "A, 2 back to 0",
       .switchB = false,
       .before = 2,
       .after = 0,
       .turned = {-65, -90, 0},
       .shotAt = {664, -3.5f, -3},
       .shotEuler = {13, 45, 4.38f}},
      {.name = "B, 0 to 1 mirrored",
       .switchB = true,
       .before = 0,
       .after = 1,
       .turned = {-90, 90, 0},
       .shotAt = {657, 8.5f, -3},
       .shotEuler = {13, -45, 4.38f}},
      {.name = "B, 1 to 2 mirrored",
       .switchB = true,
       .before = 1,
       .after = 2,
       .turned = {-65, -90, 180},
       .shotAt = {657, 8.5f, -3},
       .shotEuler = {13, -45, 4.38f}},
      {.name = "B, 2 back to 0 mirrored",
       .switchB = true,
       .before = 2,
       .after = 0,
       .turned = {-65, 90, 0},
       .shotAt = {657, 8.5f, -3},
       .shotEuler = {13, -45, 4.38f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = c.switchB ? 1 : 0;
    State(index).state = c.before;
    ClipsPlayed played;
    puzzle->OnObjectHit((c.switchB ? switchB : switchA)->transform());
    EXPECT_EQ(c.switchB ? puzzle->switchBUsed : puzzle->switchAUsed, true);
    Run(64);  // the lever is down: the shot begins
    EXPECT_FALSE(follow->enabled());
    EXPECT_EQ(camera->transform().position(), c.shotAt);
    EXPECT_EQ(camera->transform().rotation(), Quaternion::Euler(c.shotEuler));
    EXPECT_EQ(State(index).state, c.before) << "not before half a second";
    Run(32);
    EXPECT_EQ(State(index).state, c.after);
    EXPECT_EQ(played.Names().back(), "Turn");
    Run(64);
    EXPECT_EQ(Turning(index)->localRotation(), Quaternion::Euler(c.turned));
    Run(31);
    EXPECT_FALSE(Control()) << "one frame before 3 s";
    Run(1);
    EXPECT_TRUE(Control());
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(camera->transform().position(), kCameraHome);
    EXPECT_EQ(camera->transform().rotation(), Quaternion::identity());
    EXPECT_FALSE(puzzle->switchAUsed);
    EXPECT_FALSE(puzzle->switchBUsed);
  }
}

// A stray hit (no switch) leaves control alone; a hit on either switch while a turn runs only takes
// control until that turn ends; a gate's move started meanwhile (the camera-snap zone) cuts nothing short.
TEST_F(ParentSwapSequenceTest, HitsAndGateStartsDuringATurnLeaveItWhole) {
  struct Case {
    const char* name;
    const char* first;  // the object struck
    const char* again;  // the object struck 1.5 s later, or none
    bool gateStart;     // StartSequence(0, 1) 1.5 s later
    bool pulled;
  };
  const Case cases[] = {
      {.name = "a stray hit", .first = "Crate", .again = nullptr, .gateStart = false, .pulled = false},
      {.name = "switch A again during its turn",
       .first = "SwitchA",
       .again = "SwitchA",
       .gateStart = false,
       .pulled = true},
      {.name = "switch B during switch A's turn",
       .first = "SwitchA",
       .again = "SwitchB",
       .gateStart = false,
       .pulled = true},
      {.name = "the gate starts during the turn",
       .first = "SwitchA",
       .again = nullptr,
       .gateStart = true,
       .pulled = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State(0).state = 0;
    State(1).state = 0;
    puzzle->OnObjectHit(GameObject::Find(c.first)->transform());
    EXPECT_EQ(Control(), !c.pulled);
    Run(96);
    if (c.again != nullptr) {
      flow->controlEnabled = true;  // whatever gave it back meanwhile
      puzzle->OnObjectHit(GameObject::Find(c.again)->transform());
      EXPECT_FALSE(Control());
    }
    if (c.gateStart) puzzle->StartSequence(0, 1);
    Run(96);
    EXPECT_TRUE(Control());
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(camera->transform().position(), kCameraHome);
    EXPECT_EQ(State(0).state, c.pulled ? 1 : 0) << "one turn only";
    EXPECT_FALSE(puzzle->switchAUsed);
    EXPECT_FALSE(puzzle->switchBUsed);
    if (c.gateStart) {
      EXPECT_EQ(GatePosition(0), GateEnd(0));
    }
    Run(192);
    EXPECT_EQ(State(0).state, c.pulled ? 1 : 0) << "still one turn";
    EXPECT_EQ(State(1).state, 0) << "the other deflector never turned";
    EXPECT_TRUE(Control());
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(camera->transform().position(), kCameraHome);
  }
}

// Each target swaps its pair under its own shot; two seconds later X sets the unlock flag and Y and Z
// lower their gate, which lands exactly a second later; control, actions and the follow camera come
// back. Any other name changes nothing.
TEST_F(ParentSwapSequenceTest, TargetsSwapTheirPairAndOpenTheWay) {
  struct Case {
    const char* name;
    std::string target;
    Vector3 shotAt;
    int pair;  // -1: none
    int gate;  // -1: none
  };
  const Case cases[] = {
      {.name = "X", .target = "TargetX", .shotAt = {676, 7.5f, -5}, .pair = 0, .gate = -1},
      {.name = "Y", .target = "TargetY", .shotAt = {650, 25.5f, -5}, .pair = 2, .gate = 1},
      {.name = "Z", .target = "TargetZ", .shotAt = {720, 41.5f, -5}, .pair = 4, .gate = 2},
      {.name = "unknown", .target = "TargetW", .shotAt = kCameraHome, .pair = -1, .gate = -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Ref<GameObject>& object : puzzle->targetObjects) object->SetActive(true);
    unlock->ready = false;
    ClipsPlayed played;
    puzzle->StartCoroutine(ParentSwapSequence::kTargetHit, Value{c.target});
    const bool known = c.pair >= 0;
    EXPECT_EQ(Control(), !known);
    EXPECT_EQ(rig.actions->ActionsEnabled(), !known);
    EXPECT_EQ(follow->enabled(), !known);
    EXPECT_EQ(camera->transform().position(), c.shotAt);
    if (known) {
      EXPECT_FALSE(puzzle->targetObjects[static_cast<std::size_t>(c.pair)]->activeSelf());
      EXPECT_TRUE(puzzle->targetObjects[static_cast<std::size_t>(c.pair + 1)]->activeSelf());
      EXPECT_EQ(played.Names().back(), FirstClip(rig.sounds->rewardClip)->name());
    } else {
      EXPECT_TRUE(played.Names().empty());
    }
    Run(127);
    EXPECT_EQ(Control(), !known) << "one frame before 2 s";
    Run(1);
    EXPECT_TRUE(Control());
    EXPECT_TRUE(rig.actions->ActionsEnabled());
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(camera->transform().position(), kCameraHome);
    EXPECT_EQ(unlock->ready, c.name == std::string("X"));
    Run(1);
    for (int i = 0; i < ParentSwapSequence::kMoverCount; ++i) {
      if (i == c.gate) {
        EXPECT_LT(GatePosition(i).y, GateStart(i).y) << "on its way";
        EXPECT_GT(GatePosition(i).y, GateEnd(i).y);
      } else {
        EXPECT_EQ(GatePosition(i), GateStart(i));
      }
    }
    Run(63);
    if (c.gate >= 0) {
      EXPECT_EQ(GatePosition(c.gate).y, GateEnd(c.gate).y) << "exactly, at 1 s";
      puzzle->movers[static_cast<std::size_t>(c.gate)]->SetPosition(GateStart(c.gate));
    }
  }
}

// An unlock component without a flag first is the scene's mistake: it is named, and target X's shot
// still ends with control back.
TEST_F(ParentSwapSequenceTest, AnUnlockWithoutAFlagFirstIsAnErrorThatKeepsControl) {
  puzzle->unlockComponent = puzzle->deflectors[0]->GetComponent<DeflectorState>();  // an int first
  puzzle->StartCoroutine(ParentSwapSequence::kTargetHit, Value{std::string(ParentSwapSequence::kTargetX)});
  Run(128);
  EXPECT_EQ(
      log().Count(LogLevel::Error,
                  "ParentSwapSequence: the unlock component on DeflectorA has no flag as its first field"),
      1)
      << Errors();
  EXPECT_EQ(State(0).state, 0);
  EXPECT_TRUE(Control());
  EXPECT_TRUE(rig.actions->ActionsEnabled());
  EXPECT_TRUE(follow->enabled());
}

// A gate approaches its point from wherever it stands each frame and lands on it exactly after 1 s; a
// second start of the same gate replaces the first, and another gate's move goes on meanwhile.
TEST_F(ParentSwapSequenceTest, GateMovesLandOnTimeAndOneGateMovesOnceAtATime) {
  ClipsPlayed played;
  puzzle->StartSequence(0, 1);
  puzzle->StartSequence(1, 1);
  EXPECT_EQ(played.Names(), (std::vector<std::string>{"Gate", "Gate"}));
  Run(32);
  const Vector3 halfway = GatePosition(0);
  EXPECT_LT(halfway.y, GateStart(0).y);
  EXPECT_GT(halfway.y, GateEnd(0).y);
  puzzle->StartSequence(0, 0);  // back up, from half way
  Run(32);
  EXPECT_EQ(GatePosition(1).y, GateEnd(1).y) << "gate 1 went on";
  EXPECT_GT(GatePosition(0).y, halfway.y) << "gate 0 heads back only";
  Run(32);
  EXPECT_EQ(GatePosition(0).y, GateStart(0).y) << "exactly, 1 s after its start";
  Run(64);
  EXPECT_EQ(GatePosition(0), GateStart(0)) << "the first move is over";
}

// A scene file can give the run-time point list any length; start makes it the six points again.
class ParentSwapSequenceSceneListTest : public ParentSwapSequenceTest {
 protected:
  void SceneSet() override { puzzle->moverPoints = {Vector3(1.0f, 2.0f, 3.0f)}; }
};

TEST_F(ParentSwapSequenceSceneListTest, StartRefillsAShortPointList) {
  ASSERT_EQ(puzzle->moverPoints.size(), 2u * ParentSwapSequence::kMoverCount);
  for (int i = 0; i < ParentSwapSequence::kMoverCount; ++i) {
    EXPECT_EQ(puzzle->moverPoints[static_cast<std::size_t>(i)], GateStart(i));
    EXPECT_EQ(puzzle->moverPoints[static_cast<std::size_t>(i + 3)], GateEnd(i));
  }
  puzzle->StartSequence(2, 1);
  Run(64);
  EXPECT_EQ(GatePosition(2), GateEnd(2));
}

}  // namespace
}  // namespace vg::test
