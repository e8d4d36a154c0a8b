#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/player/HubFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using input::KeyCode;
using Clips = std::vector<std::string>;

class PlayerCharacterLogicTest : public HubTest {
 protected:
  // Drives until the character stands on stable ground again (at most `frames`).
  void DriveUntilLanded(const HubRig& hub, int frames) {
    for (int i = 0; i < frames && !hub.motor->GroundingStatus.IsStableOnGround; ++i) Drive(hub, 1);
  }
};

TEST_F(PlayerCharacterLogicTest, StickMagnitudesPickWalkRunOrAHardStop) {
  struct Case {
    float right;
    float up;
    float seen;  // the larger axis as the actions read it
    int state;
  };
  const Case cases[] = {
      {.right = 0.5f, .up = 0.0f, .seen = 0.5f, .state = 6},
      {.right = 0.0f, .up = 0.6f, .seen = 0.6f, .state = 7},
      // Inside the kit's dead zone.
      {.right = 0.09f, .up = 0.09f, .seen = 0.0f, .state = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.right << ", " << c.up);
    const HubRig hub = Enter();
    Stick(input::InputControlType::LeftStickRight, c.right);
    Stick(input::InputControlType::LeftStickUp, c.up);
    Drive(hub, 2);
    const GameInputActions& a = bindings->actions;
    EXPECT_NEAR(std::max(a.moveX.Value(), a.moveY.Value()), c.seen, 1e-4f);
    Drive(hub, 10);
    EXPECT_EQ(hub.State(), c.state);
    if (c.state == 0) {
      EXPECT_EQ(hub.motor->BaseVelocity, Vector3::zero());
    }
    input().ReleaseAll();
  }
}

TEST_F(PlayerCharacterLogicTest, ClosedGatesLeaveTheVelocityAlone) {
  for (const HubGate& gate : kHubGates) {
    SCOPED_TRACE(gate.name);
    const HubRig hub = Enter();
    input().Press(KeyCode::D);
    Drive(hub, 1);
    SetGate(hub, gate);
    const Vector3 before(0.0f, 3.0f, 0.0f);
    Vector3 velocity = before;
    hub.logic->UpdateVelocity(velocity, Time::fixedDeltaTime());
    EXPECT_EQ(velocity != before, gate.open) << testing::PrintToString(velocity);
    Time::SetTimeScale(1.0f);
    input().ReleaseAll();
  }
}

TEST_F(PlayerCharacterLogicTest, ReleasingTheStickStopsAtOnceExceptOnStage2sSlipperyGround) {
  struct Case {
    int stage;
    int group;
    float factor;  // of the speed left after one step
  };
  const float step = HubTest::kDt;
  const Case cases[] = {
      {.stage = 2, .group = 2, .factor = std::exp(-2.0f * step)},
      {.stage = 2, .group = 1, .factor = 0.0f},
      {.stage = 0, .group = 2, .factor = 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", group " << c.group);
    const HubRig hub = Enter({.stage = c.stage, .groundGroup = c.group});
    Drive(hub, 2);
    hub.motor->BaseVelocity = Vector3(4.0f, 0.0f, 0.0f);
    Drive(hub, 1);
    EXPECT_NEAR(hub.motor->BaseVelocity.magnitude(), 4.0f * c.factor, 1e-3f);
  }
}

TEST_F(PlayerCharacterLogicTest, AJumpNeedsGroundAndNoOpenDialogue) {
  struct Case {
    const char* name;
    bool dialogueOpen = false;
    bool inAir = false;
    bool jumps = true;
  };
  const Case cases[] = {
      {.name = "on the ground"},
      {.name = "with a dialogue open", .dialogueOpen = true, .jumps = false},
      {.name = "in the air after a jump", .inAir = true, .jumps = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HubRig hub = Enter();
    Drive(hub, 2);
    if (c.inAir) {
      input().Tap(KeyCode::Space);
      Drive(hub, 10);
      ASSERT_FALSE(hub.motor->GroundingStatus.IsStableOnGround);
    }
    dialogue->dialogueOpen = c.dialogueOpen;
    const float rising = hub.motor->BaseVelocity.y;
    ClipsPlayed played;
    input().Tap(KeyCode::Space);
    Drive(hub, 2);
    EXPECT_EQ(hub.motor->BaseVelocity.y > rising, c.jumps) << hub.motor->BaseVelocity.y;
    EXPECT_FALSE(hub.logic->jumpRequested) << "the request lapses at the end of the update";
    EXPECT_EQ(played.Names() == Clips{"jumpClips 0"}, c.jumps);
    if (c.jumps) {
      EXPECT_NEAR(hub.motor->BaseVelocity.y, 10.0f, 1e-4f);
      EXPECT_EQ(hub.State(), 1);
    }
  }
}

TEST_F(PlayerCharacterLogicTest, AJumpTaggedAnimatedObjectBouncesFromAboveOnlyUntilTheNextLanding) {
  struct Case {
    const char* name;
    float bouncerTop;  // of a 1-high box at the character's feet
    float startHeight;
    bool bounces;
  };
  const Case cases[] = {
      {.name = "from above", .bouncerTop = 0.5f, .startHeight = 1.0f, .bounces = true},
      {.name = "from below", .bouncerTop = 3.5f, .startHeight = 0.0f, .bounces = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Animator> bouncerAnimator;
    const HubRig hub = Enter({}, [&](HubRig&) {
      Ref<BoxCollider> bouncer =
          HubRig::Ground("Bouncer", Vector3(3.0f, 0.0f, 0.0f), c.bouncerTop, Vector3(2.0f, 1.0f, 2.0f));
      bouncer->gameObject().SetTag(std::string(kJumpTag));
      bouncerAnimator = bouncer->gameObject().AddComponent<Animator>();
      bouncerAnimator->SetRuntimeAnimatorController(HubRig::Controller({"Idle", "Bounce"}));
    });
    Place(hub, Vector3(3.0f, c.startHeight, 0.0f));
    hub.logic->jumpConsumed = true;  // as after the jump that took it up there
    if (!c.bounces) {
      DriveUntilLanded(hub, 50);
      input().Tap(KeyCode::Space);
    }
    ClipsPlayed played;
    float fastest = 0.0f;
    for (int i = 0; i < 40; ++i) {
      Drive(hub, 1);
      fastest = std::max(fastest, hub.motor->BaseVelocity.y);
    }
    EXPECT_EQ(bouncerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Bounce"), c.bounces);
    // The landing step bounces too, but its request lapses (the jump of the way up is not yet given
    // back); a later step's bounce takes off.
    const Clips names = played.Names();
    EXPECT_EQ(!names.empty() && names.front() == "hubActionClip 0" && names.back() == "jumpClips 0",
              c.bounces)
        << testing::PrintToString(names);
    EXPECT_NEAR(fastest, c.bounces ? 30.0f : 10.0f, 1.0f);
    Place(hub, Vector3(-5.0f, 1.0f, 0.0f));
    DriveUntilLanded(hub, 100);
    EXPECT_EQ(hub.logic->jumpSpeed, 10.0f) << "restored on landing";
  }
}

TEST_F(PlayerCharacterLogicTest, LandingShowsAndSoundsOnlyAfterTheFirstSecondAndWithoutStick) {
  struct Case {
    const char* name;
    float wait;
    bool stick;
    bool landingState;
  };
  const Case cases[] = {
      {.name = "in the first second", .wait = 0.0f, .stick = false, .landingState = false},
      {.name = "later", .wait = 1.2f, .stick = false, .landingState = true},
      {.name = "later with the stick held", .wait = 1.2f, .stick = true, .landingState = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HubRig hub = Enter({}, [this](HubRig&) {
      Ref<AudioClip> step = Object::New<AudioClip>(0.2f);
      step->SetName("step");
      audio.manager->clipGroups[1] = {step};
    });
    Place(hub, Vector3(0.0f, 0.5f, 0.0f));
    Drive(hub, static_cast<int>(c.wait * kFramesPerSecond));
    if (c.stick) input().Press(KeyCode::D);
    hub.motor->SetPosition(hub.character->transform().position() + Vector3(0.0f, 0.5f, 0.0f));
    ClipsPlayed played;
    Drive(hub, 2);
    DriveUntilLanded(hub, 50);
    EXPECT_EQ(hub.State() == 4, c.landingState) << hub.State();
    EXPECT_EQ(played.Names() == Clips{"step"}, c.landingState);
    input().ReleaseAll();
  }
}

TEST_F(PlayerCharacterLogicTest, TheFallStateNeedsTheStickAndMoreThan1Point5OfDrop) {
  struct Case {
    float height;
    bool stick;
    bool falls;
  };
  const Case cases[] = {
      {.height = 4.0f, .stick = true, .falls = true},
      {.height = 4.0f, .stick = false, .falls = false},
      {.height = 1.2f, .stick = true, .falls = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << (c.stick ? " with" : " without") << " the stick");
    const HubRig hub = Enter();
    Place(hub, Vector3(0.0f, c.height, 0.0f));
    if (c.stick) input().Press(KeyCode::D);
    Drive(hub, 3);
    EXPECT_EQ(hub.State() == 3, c.falls) << hub.State();
    input().ReleaseAll();
  }
}

}  // namespace
}  // namespace vg::test
