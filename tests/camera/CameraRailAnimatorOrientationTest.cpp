#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailTilt.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Application.h"
#include "platform/render/Screen.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

// Within a twentieth of a degree, whichever sign the quaternions carry.
void ExpectTurn(Quaternion actual, Quaternion expected) {
  EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f)
      << "turned to " << actual.eulerAngles().x << ", " << actual.eulerAngles().y << ", "
      << actual.eulerAngles().z << " instead of " << expected.eulerAngles().x << ", "
      << expected.eulerAngles().y << ", " << expected.eulerAngles().z;
}

// A straight rail of 10 units along +x from the origin, its animator and the rider it turns.
class CameraRailAnimatorOrientationTest : public GameTest {
 protected:
  void EngineStarted() override {
    GameTest::EngineStarted();
    rail = RailRig::Rail({{{0, 0, 0}, {3, 0, 0}}, {{10, 0, 0}, {3, 0, 0}}});
    rider = GameObject::Create("Rider")->transform();
    target = GameObject::Create("Target")->transform();
    animator = rail->gameObject().AddComponent<CameraRailAnimator>();
    animator->playOnStart = false;
    animator->animatedObject = rider;
  }

  Ref<CameraRailPath> rail;
  Ref<Transform> rider;
  Ref<Transform> target;
  Ref<CameraRailAnimator> animator;
};

TEST_F(CameraRailAnimatorOrientationTest, EachModeTurnsTheRiderAsItsTableSays) {
  struct Case {
    std::string name;
    int mode;
    bool hasTarget = false;
    Vector3 targetOffset{};  // from the rail's place at 0.5
    float tilt = 0.0f;
    bool playing = true;
    Vector3 fixedDirection{0, 0, 1};
    float railYaw = 0.0f;
    Vector3 expected{};  // Euler angles
  };
  const Case cases[] = {
      {.name = "keyed", .mode = 0, .expected = {0, 30, 0}},
      {.name = "look at the target",
       .mode = 1,
       .hasTarget = true,
       .targetOffset = {5, 0, 5},
       .expected = {0, 45, 0}},
      {.name = "look at without a target looks along z", .mode = 1, .expected = {0, 0, 0}},
      {.name = "mouse look while editing follows the rail",
       .mode = 2,
       .playing = false,
       .expected = {0, 90, 0}},
      {.name = "follow the rail", .mode = 3, .expected = {0, 90, 0}},
      {.name = "follow the rail rolls against its tilt", .mode = 3, .tilt = 10, .expected = {0, 90, -10}},
      {.name = "follow the rail backward", .mode = 4, .expected = {0, -90, 0}},
      {.name = "look from ahead without a target", .mode = 5, .expected = {0, 0, 0}},
      {.name = "no turn", .mode = 6, .expected = {0, 0, 0}},
      {.name = "no turn on a turned rail", .mode = 6, .railYaw = 90, .expected = {0, 90, 0}},
      {.name = "fixed direction", .mode = 7, .fixedDirection = {0, 0, -1}, .expected = {0, 180, 0}},
      {.name = "fixed direction on a turned rail",
       .mode = 7,
       .fixedDirection = {0, 0, -1},
       .railYaw = 90,
       .expected = {0, 270, 0}},
      {.name = "own rotation", .mode = 8, .expected = {10, 20, 0}},
      {.name = "a mode past the last", .mode = 9, .expected = {0, 0, 0}},
      {.name = "a negative mode", .mode = -1, .expected = {0, 0, 0}},
  };
  KeyAt<CameraRailOrientation>(*rail->orientationList(), 0.5f,
                               [](CameraRailOrientation& k) { k.rotation = Quaternion::Euler(0, 30, 0); });
  Ref<CameraRailTilt> tilt =
      KeyAt<CameraRailTilt>(*rail->tiltList(), 0.5f, [](CameraRailTilt& k) { k.tilt = 0.0f; });
  rider->SetRotation(Quaternion::Euler(10, 20, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rail->transform().SetRotation(Quaternion::Euler(0, c.railYaw, 0));
    animator->orientationMode = c.mode;
    animator->lookTarget = c.hasTarget ? target : Ref<Transform>();
    target->SetPosition(rail->GetPathPosition(0.5f) + c.targetOffset);
    tilt->tilt = c.tilt;
    animator->fixedDirection = c.fixedDirection;
    Application::SetIsPlaying(c.playing);
    const Quaternion turn = animator->GetAnimationRotation(0.5f, false);
    ExpectTurn(turn, Quaternion::Euler(c.expected));
    EXPECT_FALSE(std::isnan(turn.w));
  }
}

TEST_F(CameraRailAnimatorOrientationTest, AChangeOfModeBlendsSmoothlyFromTheOldRotation) {
  animator->orientationMode = CameraRailAnimator::kFollowRail;
  animator->smoothOrientationChange = true;
  animator->orientationBlendTime = 0.3f;
  animator->speed = 0.5f;
  animator->lookTarget = target;
  target->SetPosition({2, 0, 5});
  animator->Play();
  Frames(16, 0.025f);  // past the first blend, from mode 0's rotation
  const float p = animator->GetPercentage();
  ExpectTurn(animator->GetAnimationRotation(p, false), Quaternion::Euler(0, 90, 0));

  animator->SetOrientationMode(CameraRailAnimator::kLookAtTarget);
  EXPECT_EQ(animator->previousOrientationMode, CameraRailAnimator::kFollowRail);
  EXPECT_EQ(animator->orientationBlendTimer, 0.0f);
  EXPECT_EQ(animator->GetOrientationMode(), CameraRailAnimator::kLookAtTarget);
  ExpectTurn(animator->GetAnimationRotation(p, false), Quaternion::Euler(0, 90, 0));
  Frames(6, 0.025f);
  EXPECT_NEAR(animator->orientationBlendTimer, 0.15f, 1e-5f);
  animator->SetOrientationMode(CameraRailAnimator::kLookAtTarget);  // the same mode: the blend goes on
  EXPECT_NEAR(animator->orientationBlendTimer, 0.15f, 1e-5f);
  EXPECT_EQ(animator->previousOrientationMode, CameraRailAnimator::kFollowRail);

  const float now = animator->GetPercentage();
  const Quaternion follow = animator->GetOrientation(CameraRailAnimator::kFollowRail, now, false);
  const Quaternion look = animator->GetOrientation(CameraRailAnimator::kLookAtTarget, now, false);
  ASSERT_GT(Quaternion::Angle(follow, look), 20.0f);
  ExpectTurn(animator->GetAnimationRotation(now, false), Quaternion::Slerp(follow, look, 0.5f));

  Frames(8, 0.025f);
  const float later = animator->GetPercentage();
  EXPECT_EQ(animator->orientationBlendTimer, 0.3f);
  ExpectTurn(animator->GetAnimationRotation(later, false),
             animator->GetOrientation(CameraRailAnimator::kLookAtTarget, later, false));
}

TEST_F(CameraRailAnimatorOrientationTest, TheMouseLookTurnsByTheMousesPlaceOnTheScreen) {
  struct Case {
    std::string name;
    Vector2 mouse{};
    float pitchMax = 90.0f;
    bool minimised = false;
    Vector3 expected{};  // Euler angles of the mouse look
  };
  const Case cases[] = {
      {.name = "the centre adds no turn", .mouse = {960, 540}, .expected = {0, 0, 0}},
      {.name = "the right edge", .mouse = {1920, 540}, .expected = {0, 90, 0}},
      {.name = "the left edge", .mouse = {0, 540}, .expected = {0, -90, 0}},
      {.name = "the top edge", .mouse = {960, 1080}, .expected = {-90, 0, 0}},
      {.name = "the bottom edge under a pitch limit of 30",
       .mouse = {960, 0},
       .pitchMax = 30,
       .expected = {30, 0, 0}},
      {.name = "a minimised window", .mouse = {0, 0}, .minimised = true, .expected = {0, 0, 0}},
  };
  animator->orientationMode = CameraRailAnimator::kMouseLook;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input().SetMousePosition(c.mouse);
    Screen::SetMinimised(c.minimised);
    animator->pitchMax = c.pitchMax;
    Frame();
    const Quaternion look = animator->GetMouseLookRotation();
    EXPECT_FALSE(std::isnan(look.x) || std::isnan(look.w));
    ExpectTurn(look, Quaternion::Euler(c.expected));
    // On top of the rail's direction.
    ExpectTurn(animator->GetOrientation(CameraRailAnimator::kMouseLook, 0.5f, false),
               Quaternion::Euler(0, 90, 0) * Quaternion::Euler(c.expected));
  }

  Screen::SetMinimised(false);
  animator->animatedObject = {};
  ExpectTurn(animator->GetMouseLookRotation(), Quaternion::identity());
}

TEST_F(CameraRailAnimatorOrientationTest, LookingFromAheadWatchesTheTargetFromTheEndAndHoldsThePercentage) {
  animator->orientationMode = CameraRailAnimator::kLookFromAhead;
  animator->lookAhead = 0.9f;
  animator->lookTarget = target;
  target->SetPosition({5, 0, 3});
  ASSERT_NEAR(rail->GetNearestPercentage(target->position(), false, CameraRailAnimator::kNearestPasses), 0.5f,
              0.03f);
  animator->Play();
  Frames(50);
  EXPECT_EQ(animator->GetPercentage(), 0.0f);
  EXPECT_TRUE(animator->IsPlaying());
  // From the rail's end at (10, 0, 0), not from the target's nearest point.
  ExpectTurn(rider->rotation(), Quaternion::LookRotation({-5, 0, 3}));
}

TEST_F(CameraRailAnimatorOrientationTest, TheOwnRotationModeMovesTheRiderWithoutTurningIt) {
  const Quaternion own = Quaternion::Euler(10, 20, 30);
  rider->SetRotation(own);
  animator->orientationMode = CameraRailAnimator::kOwnRotation;
  animator->speed = 5.0f;
  animator->Play();
  Frames(25);
  EXPECT_GT(rider->position().x, 1.0f);
  EXPECT_EQ(rider->rotation(), own);
}

}  // namespace
}  // namespace vg::test
