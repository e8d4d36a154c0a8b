#include <string>

#include <gtest/gtest.h>

#include "camera/rails/CameraRailPath.h"
#include "dialogue/NpcTalker.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PlayerAnimation.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerRig.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

// One character with a state animator (in state 7) and, unless told otherwise, a switched-off collider.
class NpcTalkerTest : public GameTest {
 protected:
  void LoadCharacter(Vector3 at, Vector3 euler, bool collider = true) {
    LoadScene(10, [this, at, euler, collider] {
      const Ref<GameObject> object = GameObject::Create("Villager");
      object->transform().SetPosition(at);
      object->transform().SetEulerAngles(euler);
      talker = object->AddComponent<NpcTalker>();
      talker->animator = PlayerRig::AddStateAnimator(object);
      talker->animator->SetInteger(PlayerAnimation::kStateParameter, 7);
      if (collider) object->AddComponent<CapsuleCollider>()->SetEnabled(false);
    });
    Frame(kFrame);
  }
  int State() const { return talker->animator->GetInteger(PlayerAnimation::kStateParameter); }
  Transform& Body() const { return talker->transform(); }

  Ref<NpcTalker> talker;
};

TEST_F(NpcTalkerTest, AWalkGoesOverTheGroundAtWalkingPaceAndEndsAtTheTarget) {
  struct Case {
    const char* name;
    Vector3 target;
    float yaw;      // the character's facing at the start
    int frames;     // until the walk is over
    Vector3 faces;  // its forward axis then
  };
  const Case cases[] = {
      {.name = "ahead",
       .target = {0.0f, 0.0f, 2.0f},
       .yaw = 0.0f,
       .frames = 129,
       .faces = {0.0f, 0.0f, 1.0f}},
      {.name = "behind, turning round",
       .target = {0.0f, 0.0f, -1.0f},
       .yaw = 0.0f,
       .frames = 65,
       .faces = {0.0f, 0.0f, -1.0f}},
      // Its height is not the walker's: the walk ends over the ground.
      {.name = "up a slope",
       .target = {3.0f, 5.0f, 4.0f},
       .yaw = 90.0f,
       .frames = 321,
       .faces = {0.6f, 0.0f, 0.8f}},
      {.name = "already there",
       .target = {0.005f, 0.0f, 0.0f},
       .yaw = 0.0f,
       .frames = 1,
       .faces = {0.0f, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCharacter(Vector3::zero(), {0.0f, c.yaw, 0.0f});
    talker->walkTarget = c.target;
    talker->walking = true;
    int frames = 0;
    while (talker->walking && frames < 1000) {
      Frame(kFrame);
      ++frames;
      if (frames == 1 && talker->walking) {
        EXPECT_EQ(State(), NpcTalker::kWalkState);
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(State(), NpcTalker::kIdleState);
    const bool stayed = c.frames == 1;
    ExpectNear(Body().position(), stayed ? Vector3::zero() : Vector3(c.target.x, 0.0f, c.target.z));
    // Turned until within the turn tolerance of its way.
    ExpectNear(Body().forward(), c.faces, 0.035f);
  }
}

TEST_F(NpcTalkerTest, ACharacterNotWalkingStaysWhereItIs) {
  LoadCharacter({1.0f, 0.0f, 1.0f}, Vector3::zero());
  talker->walkTarget = Vector3(10.0f, 0.0f, 10.0f);
  Frames(64, kFrame);
  EXPECT_EQ(Body().position(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(State(), 7);
}

TEST_F(NpcTalkerTest, ResetPoseGivesTheFirstPoseOfTheKindAndSwitchesTheColliderOn) {
  struct Case {
    const char* name;
    int kind;
    int progress;
    bool collider;
    int state;
    Vector3 euler;       // the character's rotation then (it starts at (0, 90, 0))
    bool rail = false;   // a camera rail on a child, switched on
    bool railOn = true;  // the rail then
  };
  const Case cases[] = {
      {.name = "plain",
       .kind = NpcTalker::kPlain,
       .progress = 0,
       .collider = true,
       .state = 0,
       .euler = {0.0f, 90.0f, 0.0f}},
      {.name = "the guide before the story",
       .kind = NpcTalker::kStoryGuide,
       .progress = 0,
       .collider = true,
       .state = 3,
       .euler = Vector3::zero()},
      {.name = "the guide once it has begun",
       .kind = NpcTalker::kStoryGuide,
       .progress = 4,
       .collider = true,
       .state = 0,
       .euler = {0.0f, 180.0f, 0.0f}},
      {.name = "a runner keeps its pose",
       .kind = NpcTalker::kRunner,
       .progress = 0,
       .collider = true,
       .state = 7,
       .euler = {0.0f, 90.0f, 0.0f}},
      {.name = "seated",
       .kind = NpcTalker::kSeated,
       .progress = 0,
       .collider = true,
       .state = 15,
       .euler = {0.0f, 90.0f, 0.0f}},
      {.name = "seated, with its camera rail",
       .kind = NpcTalker::kSeated,
       .progress = 0,
       .collider = true,
       .state = 15,
       .euler = {0.0f, 90.0f, 0.0f},
       .rail = true,
       .railOn = false},
      {.name = "plain, with a camera rail it leaves on",
       .kind = NpcTalker::kPlain,
       .progress = 0,
       .collider = true,
       .state = 0,
       .euler = {0.0f, 90.0f, 0.0f},
       .rail = true,
       .railOn = true},
      {.name = "without a collider",
       .kind = NpcTalker::kPlain,
       .progress = 0,
       .collider = false,
       .state = 0,
       .euler = {0.0f, 90.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCharacter(Vector3::zero(), {0.0f, 90.0f, 0.0f}, c.collider);
    SaveManager::current.storyProgress = c.progress;
    talker->kind = c.kind;
    Ref<CameraRailPath> rail;
    if (c.rail) {
      const Ref<GameObject> holder = GameObject::Create("Rail");
      holder->transform().SetParent(Ref<Transform>(&talker->transform()));
      rail = holder->AddComponent<CameraRailPath>();
    }
    talker->ResetPose();
    if (rail) {
      EXPECT_EQ(rail->enabled(), c.railOn);
    }
    EXPECT_EQ(State(), c.state);
    ExpectNear(Body().eulerAngles(), c.euler, 1e-3f);
    if (c.collider) {
      EXPECT_TRUE(talker->GetComponent<Collider>()->enabled());
    }
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

}  // namespace
}  // namespace vg::test
