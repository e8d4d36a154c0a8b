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

// The keys run from 0 at the start to 90 at the end, read at u = PercentageToParameter (p): asked at 0.2,
// where u and p part, reading the keys at p would turn the rider differently.
TEST_F(CameraRailAnimatorOrientationTest, EachModeTurnsTheRiderAsItsTableSays) {
  using Q = Quaternion;
  struct Case {
    std::string name;
    int mode;
    float at = 0.5f;
    bool normalised = false;
    bool hasTarget = false;
    Vector3 targetOffset{};  // from the rail's place at `at`
    Vector3 upVector{0, 1, 0};
    float tiltFrom = 0.0f;
    float tiltTo = 0.0f;
    bool playing = true;
    Vector3 fixedDirection{0, 0, 1};
    Vector3 railTurn{};  // Euler angles of the rail object
    Quaternion expected;
  };
  CameraRailOrientationList& orientations = *rail->orientationList();
  orientations.orientationInterpolation = CameraRailOrientationInterpolation::Linear;
  CameraRailTiltList& tilts = *rail->tiltList();
  tilts.interpolation = CameraRailTiltList::CameraRailInterpolation::Linear;
  for (const float p : {0.0f, 1.0f}) {
    KeyAt<CameraRailOrientation>(orientations, p,
                                 [p](CameraRailOrientation& k) { k.rotation = Q::Euler(0, 90 * p, 0); });
  }
  Ref<CameraRailTilt> tiltFrom = KeyAt<CameraRailTilt>(tilts, 0.0f, [](CameraRailTilt&) {});
  Ref<CameraRailTilt> tiltTo = KeyAt<CameraRailTilt>(tilts, 1.0f, [](CameraRailTilt&) {});
  const float u = rail->PercentageToParameter(0.2f);
  ASSERT_GT(Mathf::Abs(u - 0.2f), 0.005f);
  const auto keyed = [](float t) { return Q::Lerp(Q::identity(), Q::Euler(0, 90, 0), t); };
  const Case cases[] = {
      {.name = "keyed, read at the parameter", .mode = 0, .at = 0.2f, .expected = keyed(u)},
      {.name = "keyed, asked with a parameter",
       .mode = 0,
       .at = 0.2f,
       .normalised = true,
       .expected = keyed(0.2f)},
      {.name = "look at the target",
       .mode = 1,
       .hasTarget = true,
       .targetOffset = {5, 0, 5},
       .expected = Q::Euler(0, 45, 0)},
      {.name = "look at the target with x up",
       .mode = 1,
       .hasTarget = true,
       .targetOffset = {0, 0, 5},
       .upVector = {1, 0, 0},
       .expected = Q::Euler(0, 0, -90)},
      {.name = "look at without a target looks along z", .mode = 1, .expected = Q::identity()},
      {.name = "mouse look while editing follows the rail",
       .mode = 2,
       .playing = false,
       .expected = Q::Euler(0, 90, 0)},
      {.name = "follow the rail", .mode = 3, .expected = Q::Euler(0, 90, 0)},
      {.name = "follow the rail rolls against its tilt",
       .mode = 3,
       .tiltFrom = 10,
       .tiltTo = 10,
       .expected = Q::Euler(0, 90, -10)},
      {.name = "follow the rail reads the tilt at the parameter",
       .mode = 3,
       .at = 0.2f,
       .tiltTo = 90,
       .expected = Q::Euler(0, 90, -90 * u)},
      // The tilt turns about the rail object's forward, here x; the rail's stored direction stays +x.
      {.name = "follow the rail on a turned rail tilts about its forward",
       .mode = 3,
       .tiltFrom = 10,
       .tiltTo = 10,
       .railTurn = {0, 90, 0},
       .expected = Q::Euler(0, 90, 0) * Q::Euler(-10, 0, 0) * Q::Euler(0, 90, 0)},
      {.name = "follow the rail backward", .mode = 4, .expected = Q::Euler(0, -90, 0)},
      {.name = "look from ahead without a target", .mode = 5, .expected = Q::identity()},
      {.name = "no turn", .mode = 6, .expected = Q::identity()},
      {.name = "no turn on a turned rail", .mode = 6, .railTurn = {0, 90, 0}, .expected = Q::Euler(0, 90, 0)},
      {.name = "fixed direction", .mode = 7, .fixedDirection = {0, 0, -1}, .expected = Q::Euler(0, 180, 0)},
      {.name = "fixed direction on a turned rail",
       .mode = 7,
       .fixedDirection = {0, 0, -1},
       .railTurn = {0, 90, 0},
       .expected = Q::Euler(0, 270, 0)},
      // The mode's turn, then the rail's: a roll about the mode's own forward.
      {.name = "fixed direction on a rolled rail",
       .mode = 7,
       .fixedDirection = {1, 0, 0},
       .railTurn = {0, 0, 90},
       .expected = Q::Euler(0, 90, 90)},
      {.name = "own rotation", .mode = 8, .expected = Q::Euler(10, 20, 0)},
      {.name = "a mode past the last", .mode = 9, .expected = Q::identity()},
      {.name = "a negative mode", .mode = -1, .expected = Q::identity()},
  };
  rider->SetRotation(Q::Euler(10, 20, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rail->transform().SetRotation(Q::Euler(c.railTurn));
    animator->orientationMode = c.mode;
    animator->lookTarget = c.hasTarget ? target : Ref<Transform>();
    animator->upVector = c.upVector;
    target->SetPosition(rail->GetPathPosition(c.at) + c.targetOffset);
    tiltFrom->tilt = c.tiltFrom;
    tiltTo->tilt = c.tiltTo;
    animator->fixedDirection = c.fixedDirection;
    Application::SetIsPlaying(c.playing);
    const Quaternion turn = animator->GetAnimationRotation(c.at, c.normalised);
    ExpectTurn(turn, c.expected);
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
  // A quarter of the way in time, a smooth step's 0.15625 of the turn, not a straight line's 0.25.
  Frames(3, 0.025f);
  EXPECT_NEAR(animator->orientationBlendTimer, 0.075f, 1e-5f);
  {
    const float now = animator->GetPercentage();
    const Quaternion follow = animator->GetOrientation(CameraRailAnimator::kFollowRail, now, false);
    const Quaternion look = animator->GetOrientation(CameraRailAnimator::kLookAtTarget, now, false);
    ExpectTurn(animator->GetAnimationRotation(now, false), Quaternion::Slerp(follow, look, 0.15625f));
  }
  Frames(3, 0.025f);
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

// On a turned rail, where writing the mode's rotation back would turn the rider by the rail's turn.
TEST_F(CameraRailAnimatorOrientationTest, TheOwnRotationModeMovesTheRiderWithoutTurningIt) {
  rail->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  const Quaternion own = Quaternion::Euler(10, 20, 30);
  rider->SetRotation(own);
  animator->orientationMode = CameraRailAnimator::kOwnRotation;
  animator->speed = 5.0f;
  animator->Play();
  Frames(25);
  EXPECT_GT(animator->GetPercentage(), 0.1f);
  EXPECT_GT(Vector3::Distance(rider->position(), rail->GetPathPosition(0.0f, false)), 1.0f);
  EXPECT_EQ(rider->rotation(), own);
}

// The blend counts frame time whether or not the percentage runs: looking from ahead, where it never
// runs, and during a delay, where it holds.
TEST_F(CameraRailAnimatorOrientationTest, TheBlendRunsOnWhileThePercentageHolds) {
  struct Case {
    std::string name;
    int to;
    float delay = 0.0f;
  };
  const Case cases[] = {
      {.name = "a change to looking from ahead", .to = CameraRailAnimator::kLookFromAhead},
      {.name = "a change during a delay", .to = CameraRailAnimator::kLookAtTarget, .delay = 5.0f},
  };
  animator->smoothOrientationChange = true;
  animator->orientationBlendTime = 0.3f;
  animator->speed = 0.5f;
  animator->lookTarget = target;
  target->SetPosition({5, 0, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animator->Stop();
    animator->orientationMode = CameraRailAnimator::kFollowRail;
    animator->Play();
    Frames(16, 0.025f);  // past the first blend
    ASSERT_EQ(animator->orientationBlendTimer, 0.3f);
    animator->delayTimer = c.delay;
    animator->SetOrientationMode(c.to);
    const float held = animator->GetPercentage();

    Frames(6, 0.025f);
    EXPECT_NEAR(animator->orientationBlendTimer, 0.15f, 1e-5f);
    Frames(8, 0.025f);
    EXPECT_EQ(animator->GetPercentage(), held);
    EXPECT_EQ(animator->orientationBlendTimer, 0.3f);
    ExpectTurn(animator->GetAnimationRotation(held, false), animator->GetOrientation(c.to, held, false));
  }
}

}  // namespace
}  // namespace vg::test
