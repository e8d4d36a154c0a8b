#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "camera/FollowCamera.h"
#include "platform/core/Core.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "services/GameTags.h"
#include "services/InputBindingsManager.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

using input::KeyCode;

class PlayerMoveTest : public PlayerTest {
 protected:
  // The player with the game's bindings, its actions on; on the ground unless told otherwise.
  PlayerRig Player(bool ground = true) {
    PlayerRig rig = Enter({.ground = ground}, [](PlayerRig&) {
      GameObject::Create("Bindings")->AddComponent<InputBindingsManager>();
    });
    rig.actions->SetActionsEnabled(true);
    Frame(kStep);  // the first probe comes before the start's reset
    return rig;
  }

  // A hit on the rig's ground with the given normal, as the ground probe reports it.
  static RaycastHit GroundHit(const PlayerRig& rig, Vector3 normal) {
    RaycastHit hit;
    hit.normal = normal;
    hit.hitCollider = rig.ground;
    return hit;
  }
};

// A jump goes on while Jump is called before every frame update; one frame without a call ends it, and
// the next call is the one air jump; after that, a call without a sustained jump is refused.
TEST_F(PlayerMoveTest, AJumpLastsWhileCalledEachFrameThenOneAirJumpThenNone) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  ASSERT_TRUE(player.surfaceContact);
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    player.Jump(12.0f, false);
    EXPECT_EQ(rig.body->velocity().y, 12.0f);
    Frame(kStep);
    EXPECT_TRUE(player.jumpActive);
  }
  EXPECT_TRUE(player.isJumping);
  EXPECT_FALSE(player.surfaceContact);
  EXPECT_EQ(player.jumpVelocity, 12.0f);

  Frame(kStep);  // released
  EXPECT_FALSE(player.jumpActive);
  player.Jump(10.0f, false);
  EXPECT_TRUE(player.isDoubleJumping);
  EXPECT_FALSE(player.canDoubleJump);
  EXPECT_EQ(rig.body->velocity().y, 10.0f);

  Frame(kStep);
  Frame(kStep);
  const float falling = rig.body->velocity().y;
  player.Jump(10.0f, false);
  EXPECT_FALSE(player.jumpActive);
  EXPECT_EQ(rig.body->velocity().y, falling);
}

// With item 2 the ground jump's state shows the force: 9 for exactly 10, 68 for any other.
TEST_F(PlayerMoveTest, AGroundJumpsStateByForce) {
  struct Case {
    float force;
    int state;
  };
  for (const Case& c : {Case{10.0f, 9}, Case{12.0f, 68}, Case{18.0f, 68}, Case{3.0f, 68}, Case{10.5f, 68}}) {
    SCOPED_TRACE(c.force);
    const PlayerRig rig = Player();
    rig.equipment->currentItemType = 2;
    rig.controller->Jump(c.force, false);
    EXPECT_EQ(rig.State(), c.state);
    EXPECT_EQ(rig.body->velocity().y, c.force);
  }
}

// Kicks off a wall, a ladder or a rope go away from the wall or toward the pressed side at wallJumpSpeed;
// without a side pressed, a ladder or rope in the air refuses, and on the ground jumps straight up.
TEST_F(PlayerMoveTest, WallLadderAndRopeJumps) {
  enum class Hold { Wall, Ladder, Rope };
  struct Case {
    const char* name;
    Hold hold;
    bool wallOnRight = false;
    std::optional<KeyCode> key = std::nullopt;
    bool grounded = false;
    float velocityX;    // after the jump
    bool jumped;        // jumpActive
    bool stillHolding;  // the ladder or rope
    bool facingRight;
  };
  const Case cases[] = {
      {.name = "wall on the right",
       .hold = Hold::Wall,
       .wallOnRight = true,
       .velocityX = -15.0f,
       .jumped = true,
       .stillHolding = false,
       .facingRight = false},
      {.name = "wall on the left",
       .hold = Hold::Wall,
       .velocityX = 15.0f,
       .jumped = true,
       .stillHolding = false,
       .facingRight = true},
      {.name = "ladder, left",
       .hold = Hold::Ladder,
       .key = KeyCode::A,
       .velocityX = -15.0f,
       .jumped = true,
       .stillHolding = false,
       .facingRight = false},
      {.name = "ladder in the air, no side",
       .hold = Hold::Ladder,
       .velocityX = 0.0f,
       .jumped = false,
       .stillHolding = true,
       .facingRight = true},
      {.name = "ladder on the ground, no side",
       .hold = Hold::Ladder,
       .grounded = true,
       .velocityX = 0.0f,
       .jumped = true,
       .stillHolding = true,
       .facingRight = true},
      {.name = "rope, right",
       .hold = Hold::Rope,
       .key = KeyCode::D,
       .velocityX = 15.0f,
       .jumped = true,
       .stillHolding = false,
       .facingRight = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(false);
    const Ref<FollowCamera> camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
    camera->frozen = true;
    if (c.key) input().Press(*c.key);
    Frame(kStep);
    PlayerController& player = *rig.controller;
    player.surfaceContact = c.grounded;
    player.canDoubleJump = false;  // the air jump is not what is tried here
    player.isWallSliding = c.hold == Hold::Wall;
    player.wallOnRight = c.wallOnRight;
    player.isOnLadder = c.hold == Hold::Ladder;
    player.isOnRope = c.hold == Hold::Rope;
    rig.body->SetVelocity(Vector3::zero());
    player.Jump(10.0f, true);
    EXPECT_EQ(rig.body->velocity().x, c.velocityX);
    EXPECT_EQ(player.jumpActive, c.jumped);
    EXPECT_EQ(player.isOnLadder || player.isOnRope, c.stillHolding && c.hold != Hold::Wall);
    EXPECT_EQ(player.facingRight, c.facingRight);
    if (c.velocityX != 0.0f) {
      EXPECT_EQ(player.jumpedOffRightWall, c.velocityX < 0.0f);
      EXPECT_EQ(player.jumpedOffLeftWall, c.velocityX > 0.0f);
      EXPECT_EQ(rig.body->velocity().y, 10.0f);
    }
    // Leaving a ladder lets the camera follow again.
    EXPECT_EQ(camera->frozen, !(c.hold == Hold::Ladder && !c.stillHolding));
    if (c.key) input().Release(*c.key);
  }
}

// The velocity shaping: brake along the ground without input, damping, the run cap and the stop.
TEST_F(PlayerMoveTest, ShapeVelocityBrakesDampsCapsAndStops) {
  struct Case {
    const char* name;
    std::string_view profile = {};  // empty: the constructor's values
    bool grounded;
    float inputIdle;
    bool attacking = false;
    Vector3 velocity;
    Vector3 expected;
  };
  const Case cases[] = {
      {.name = "constructor damping",
       .grounded = false,
       .inputIdle = 0.5f,
       .velocity = {4.0f, 2.0f, 0.0f},
       .expected = {3.92f, 1.96f, 0.0f}},
      {.name = "normal brake",
       .profile = PlayerController::kNormalProfile,
       .grounded = true,
       .inputIdle = 1.0f,
       .velocity = {10.0f, 0.0f, 0.0f},
       .expected = {9.0f, 0.0f, 0.0f}},
      {.name = "half input, half the brake",
       .profile = PlayerController::kNormalProfile,
       .grounded = true,
       .inputIdle = 0.5f,
       .velocity = {10.0f, 0.0f, 0.0f},
       .expected = {9.5f, 0.0f, 0.0f}},
      {.name = "normal stop",
       .profile = PlayerController::kNormalProfile,
       .grounded = true,
       .inputIdle = 1.0f,
       .velocity = {5.5f, 0.0f, 0.0f},
       .expected = {0.0f, 0.0f, 0.0f}},
      {.name = "slippery brake",
       .profile = PlayerController::kSlipperyProfile,
       .grounded = true,
       .inputIdle = 1.0f,
       .velocity = {10.0f, 0.0f, 0.0f},
       .expected = {9.8f, 0.0f, 0.0f}},
      {.name = "slippery stop",
       .profile = PlayerController::kSlipperyProfile,
       .grounded = true,
       .inputIdle = 1.0f,
       .velocity = {0.25f, 0.0f, 0.0f},
       .expected = {0.0f, 0.0f, 0.0f}},
      {.name = "slippery, above the stop",
       .profile = PlayerController::kSlipperyProfile,
       .grounded = true,
       .inputIdle = 1.0f,
       .velocity = {0.3f, 0.0f, 0.0f},
       .expected = {0.294f, 0.0f, 0.0f}},
      {.name = "running input never stops",
       .profile = PlayerController::kNormalProfile,
       .grounded = true,
       .inputIdle = 0.0f,
       .velocity = {2.0f, 0.0f, 0.0f},
       .expected = {2.0f, 0.0f, 0.0f}},
      {.name = "cap 15, direction kept",
       .profile = PlayerController::kNormalProfile,
       .grounded = false,
       .inputIdle = 0.0f,
       .velocity = {-30.0f, 3.0f, 0.0f},
       .expected = {-15.0f, 3.0f, 0.0f}},
      {.name = "attacking on the ground: 5",
       .profile = PlayerController::kNormalProfile,
       .grounded = true,
       .inputIdle = 0.0f,
       .attacking = true,
       .velocity = {9.0f, 0.0f, 0.0f},
       .expected = {5.0f, 0.0f, 0.0f}},
      {.name = "attacking in the air: 15",
       .profile = PlayerController::kNormalProfile,
       .grounded = false,
       .inputIdle = 0.0f,
       .attacking = true,
       .velocity = {20.0f, 0.0f, 0.0f},
       .expected = {15.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    player.SetMovementProfile(c.profile);
    player.surfaceContact = c.grounded;
    player.inputIdle = c.inputIdle;
    rig.actions->isAttacking = c.attacking;
    rig.body->SetVelocity(c.velocity);
    player.ShapeVelocity();
    ExpectNear(rig.body->velocity(), c.expected, 1e-4f);
    EXPECT_EQ(player.inputIdle, 1.0f);
  }
}

// The profiles by name; any other name leaves the values as they are.
TEST_F(PlayerMoveTest, MovementProfilesByName) {
  struct Case {
    std::string_view name;
    float acceleration, brake, stop, damping;
  };
  const Case cases[] = {
      {PlayerController::kSlipperyProfile, 5.0f, 0.98f, 0.25f, 1.0f},
      {PlayerController::kNormalProfile, 35.0f, 0.9f, 5.0f, 1.0f},
      {"Icy", 35.0f, 0.9f, 5.0f, 0.98f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.controller->SetMovementProfile(c.name);
    EXPECT_EQ(rig.controller->moveAcceleration, c.acceleration);
    EXPECT_EQ(rig.controller->groundBrake, c.brake);
    EXPECT_EQ(rig.controller->stopSpeed, c.stop);
    EXPECT_EQ(rig.controller->velocityDamping, c.damping);
  }
}

// Landing: too steep keeps the tangent but does not land; in the first second the velocity is zeroed;
// item 2 in use lands with its high jump.
TEST_F(PlayerMoveTest, LandingBySlopeTimeAndItem) {
  const float steep = 40.0f * Mathf::Deg2Rad, gentle = 30.0f * Mathf::Deg2Rad;
  struct Case {
    const char* name;
    Vector3 normal;
    float after = 0.0f;  // seconds into the level before the landing
    bool highJumpItem = false;
    bool lands;
    bool velocityZeroed;
    float jumpVelocity;
  };
  const Case cases[] = {
      {.name = "too steep",
       .normal = {std::sin(steep), std::cos(steep), 0.0f},
       .lands = false,
       .velocityZeroed = false,
       .jumpVelocity = 12.0f},
      {.name = "a wall",
       .normal = {-1.0f, 0.0f, 0.0f},
       .lands = false,
       .velocityZeroed = false,
       .jumpVelocity = 12.0f},
      {.name = "gentle, first second",
       .normal = {std::sin(gentle), std::cos(gentle), 0.0f},
       .lands = true,
       .velocityZeroed = true,
       .jumpVelocity = 9.0f},
      {.name = "flat, later",
       .normal = {0.0f, 1.0f, 0.0f},
       .after = 1.0f,
       .lands = true,
       .velocityZeroed = false,
       .jumpVelocity = 9.0f},
      {.name = "item 2 in use",
       .normal = {0.0f, 1.0f, 0.0f},
       .after = 1.0f,
       .highJumpItem = true,
       .lands = true,
       .velocityZeroed = false,
       .jumpVelocity = 18.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    Seconds(c.after);
    PlayerController& player = *rig.controller;
    player.surfaceContact = false;
    player.isJumping = true;
    player.jumpVelocity = 12.0f;
    rig.equipment->currentItemType = c.highJumpItem ? 2 : 0;
    rig.equipment->itemActive = c.highJumpItem;
    rig.body->SetVelocity(Vector3(3.0f, -4.0f, 0.0f));
    player.Land(GroundHit(rig, c.normal));
    ExpectNear(player.groundTangent, Vector3(c.normal.y, -c.normal.x, 0.0f));
    EXPECT_EQ(player.surfaceContact, c.lands);
    EXPECT_EQ(player.isJumping, !c.lands);
    EXPECT_EQ(rig.body->velocity() == Vector3::zero(), c.velocityZeroed);
    EXPECT_EQ(player.jumpVelocity, c.jumpVelocity);
  }
}

// A crouched landing stands the player up and refuses crouching for 0.1 s.
TEST_F(PlayerMoveTest, ACrouchedLandingStandsUpAndBlocksCrouchingBriefly) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  rig.capsule->SetRadius(0.3f);  // slim enough that the crouched capsule keeps its feet on the ground
  player.Crouch();
  ASSERT_TRUE(player.isCrouched);
  EXPECT_EQ(rig.capsule->height(), 0.75f);
  player.surfaceContact = false;
  player.Land(GroundHit(rig, Vector3::up()));
  EXPECT_FALSE(player.isCrouched);
  EXPECT_EQ(rig.capsule->height(), 1.5f);
  EXPECT_EQ(rig.capsule->center(), Vector3(0.0f, 0.75f, 0.0f));
  player.Crouch();
  EXPECT_FALSE(player.isCrouched);
  Frames(4, kStep);
  player.Crouch();
  EXPECT_FALSE(player.isCrouched);
  Frames(4, kStep);
  player.Crouch();
  EXPECT_TRUE(player.isCrouched);
}

// Off the player's plane, a landing moves the player back to z = 0 over 0.1 s; the move keeps setting
// the height it started from, so the landing's snap to the ground's top does not last.
TEST_F(PlayerMoveTest, ALandingOffThePlaneMovesBackToItOverATenthOfASecond) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  rig.player->transform().SetPosition(Vector3(2.0f, 0.05f, 0.5f));
  player.surfaceContact = false;
  player.Land(GroundHit(rig, Vector3::up()));
  EXPECT_EQ(rig.player->transform().position(), Vector3(2.0f, 0.0f, 0.5f));
  Frames(8, kStep);
  ExpectNear(rig.player->transform().position(), Vector3(2.0f, 0.05f, 0.0f), 1e-3f);
}

// Walking off the right end of the ground: contact holds until the ray half a width left of the body's
// left edge leaves the ground (the ground ends at x = 100; the body is 1 wide).
TEST_F(PlayerMoveTest, WalkingOffAnEdgeKeepsContactUntilTheOuterRayLeaves) {
  struct Case {
    float x;
    bool contact;
  };
  for (const Case& c : {Case{99.5f, true}, Case{100.3f, true}, Case{100.8f, true}, Case{101.2f, false}}) {
    SCOPED_TRACE(c.x);
    const PlayerRig rig = Player();
    rig.player->transform().SetPosition(Vector3(c.x, 0.0f, 0.0f));
    Physics::SyncTransforms();
    rig.controller->ProbeGround();
    EXPECT_EQ(rig.controller->surfaceContact, c.contact);
  }
}

// From the air the probe lands by its inner ray when the body's right edge is more than 0.1 inside the
// ground's left end (only a body under 0.2 wide can miss that while the ray hits), or by its outer ray
// when the left edge is more than 0.1 inside the right end; never on a bounce or never-ground collider.
// The ground spans x = -100 to 100; the body is 1 wide unless told, its inner ray 0.01 left of its
// middle.
TEST_F(PlayerMoveTest, FromTheAirTheProbeLandsByTheEdgeRulesAndTheTags) {
  struct Case {
    const char* name;
    float x;
    std::string_view tag = {};  // the ground's tag; none when empty
    float radius = 0.5f;
    bool lands;
  };
  const Case cases[] = {
      {.name = "inner ray, right edge 0.05 past the right end", .x = 99.55f, .lands = true},
      {.name = "inner ray near the left end", .x = -99.9f, .lands = true},
      {.name = "thin body, right edge 0.08 inside", .x = -99.97f, .radius = 0.05f, .lands = false},
      {.name = "thin body, right edge 0.25 inside", .x = -99.8f, .radius = 0.05f, .lands = true},
      {.name = "outer ray, left edge 0.15 inside", .x = 100.35f, .lands = true},
      {.name = "outer ray, left edge 0.05 inside", .x = 100.45f, .lands = false},
      {.name = "outer ray, left edge past the end", .x = 100.8f, .lands = false},
      {.name = "never-ground, inner ray", .x = 0.0f, .tag = kNeverGroundTag, .lands = false},
      {.name = "bounce, inner ray", .x = 0.0f, .tag = kBounceTag, .lands = false},
      {.name = "never-ground, outer ray", .x = 100.35f, .tag = kNeverGroundTag, .lands = false},
      {.name = "bounce, outer ray", .x = 100.35f, .tag = kBounceTag, .lands = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    if (!c.tag.empty()) rig.ground->gameObject().SetTag(std::string(c.tag));
    rig.capsule->SetRadius(c.radius);
    player.CacheColliderSize();
    rig.player->transform().SetPosition(Vector3(c.x, 0.05f, 0.0f));
    Physics::SyncTransforms();
    player.surfaceContact = false;
    player.ProbeGround();
    EXPECT_EQ(player.surfaceContact, c.lands);
    EXPECT_EQ(rig.player->transform().position().y, c.lands ? 0.0f : 0.05f);
  }
}

// Off the ground, one physics step starts the fall unless a line cast at the origin or 0.5 to either
// side still finds the ground (the ground spans x = -100 to 100).
TEST_F(PlayerMoveTest, APhysicsStepOffTheGroundStartsTheFallUnlessASideCastHits) {
  struct Case {
    const char* name;
    float x;
    bool falls;
  };
  const Case cases[] = {
      {.name = "just off the right end", .x = 100.7f, .falls = true},
      {.name = "just off the left end", .x = -100.7f, .falls = true},
      {.name = "only the cast 0.5 right hits", .x = -100.3f, .falls = false},
      {.name = "only the cast 0.5 left hits", .x = 100.45f, .falls = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    rig.player->transform().SetPosition(Vector3(c.x, 0.0f, 0.0f));
    Physics::SyncTransforms();
    player.surfaceContact = false;
    player.FixedUpdate();
    EXPECT_EQ(player.isFalling, c.falls);
    EXPECT_EQ(rig.State() == 37, c.falls);
    EXPECT_FALSE(player.surfaceContact);
  }
}

// Paused, the frame update moves nothing, but the ground probe of the physics step still lands.
TEST_F(PlayerMoveTest, WhilePausedOnlyTheGroundProbeRuns) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  rig.player->transform().SetPosition(Vector3(0.0f, 0.05f, 0.0f));
  Physics::SyncTransforms();
  player.surfaceContact = false;
  rig.body->SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
  Time::SetTimeScale(0.0001f);
  player.Update();
  EXPECT_EQ(rig.body->velocity(), Vector3(3.0f, 0.0f, 0.0f));
  player.FixedUpdate();
  EXPECT_TRUE(player.surfaceContact);
  EXPECT_EQ(rig.player->transform().position().y, 0.0f);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace vg::test
