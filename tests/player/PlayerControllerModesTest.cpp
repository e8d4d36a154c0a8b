#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "camera/FollowCamera.h"
#include "levels/InteractionPromptController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerAttachTrigger.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

using input::KeyCode;

constexpr int kGroundLayer = 12;
constexpr int kPushableLayer = 13;

// The player in play with its own frame off, so that each case calls the mode steps itself; a follow
// camera to freeze and release; boxes placed around it.
class PlayerModesTest : public PlayerTest {
 protected:
  // The ground's top is at 0 whatever the player's height. A held player stays where the steps put it
  // (the tests' ledges overlap the capsule as a hanging player does).
  PlayerRig Player(Vector3 at = Vector3::zero(), bool held = false) {
    PlayerRig rig = EnterInPlay({.position = at, .ground = false}, [this](PlayerRig&) {
      camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
      Box(Vector3(0.0f, -0.5f, 0.0f), Vector3(200.0f, 1.0f, 4.0f));
    });
    rig.controller->CacheColliderSize();
    rig.body->SetIsKinematic(held);
    return rig;
  }

  // A box with the given centre and size, tag and layer.
  static Ref<BoxCollider> Box(Vector3 center, Vector3 size, std::string_view tag = {}, int layer = kGroundLayer) {
    Ref<GameObject> object = GameObject::Create(tag.empty() ? "Box" : std::string(tag));
    if (!tag.empty()) object->SetTag(std::string(tag));
    object->SetLayer(layer);
    object->transform().SetPosition(center);
    Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  // A press seen by the steps of the next frame.
  void Tap(KeyCode key) {
    input().Press(key);
    Frame(kStep);
  }
  void Lift(KeyCode key) {
    input().Release(key);
    Frame(kStep);
  }

  bool Played(std::string_view clip) const {
    return std::ranges::any_of(audio.sfx, [&](const Ref<AudioSource>& source) {
      return source->clip() && source->clip()->name() == clip;
    });
  }
  bool Looping(std::string_view clip) const {
    return std::ranges::any_of(audio.loops, [&](const Ref<AudioSource>& source) {
      return source->isPlaying() && source->clip() && source->clip()->name() == clip;
    });
  }

  Ref<FollowCamera> camera;
};

// The side probes reach half the capsule's width (0.5 here) plus 0.05 from its middle.
TEST_F(PlayerModesTest, AWallSlideStartsOnATaggedWallInReachUnlessRefusedOnThatSide) {
  struct Case {
    const char* name;
    bool right = true;
    float gap = 0.02f;  // from the capsule's side to the wall
    std::string_view tag = kWallSlideTag;
    bool grounded = false;
    bool canSlide = true;
    bool offRight = false;
    bool offLeft = false;
    bool wasSliding = false;
    bool slides;
    int state = 0;
  };
  const Case cases[] = {
      {.name = "right wall", .slides = true, .state = 31},
      {.name = "left wall", .right = false, .slides = true, .state = 29},
      {.name = "right wall after a jump off a right wall", .offRight = true, .slides = false},
      {.name = "right wall after a jump off a left wall", .offLeft = true, .slides = true, .state = 31},
      {.name = "left wall after a jump off a right wall", .right = false, .offRight = true, .slides = true,
       .state = 29},
      {.name = "too far", .gap = 0.06f, .wasSliding = true, .slides = false},
      {.name = "untagged", .tag = kLedgeTag, .wasSliding = true, .slides = false},
      {.name = "standing", .grounded = true, .slides = false},
      {.name = "slide refused until landing", .canSlide = false, .slides = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(Vector3(0.0f, 3.0f, 0.0f));
    PlayerController& player = *rig.controller;
    const float side = c.right ? 1.0f : -1.0f;
    Box(Vector3(side * (0.5f + c.gap + 0.5f), 3.75f, 0.0f), Vector3(1.0f, 6.0f, 2.0f), c.tag);
    player.surfaceContact = c.grounded;
    player.canWallSlide = c.canSlide;
    player.jumpedOffRightWall = c.offRight;
    player.jumpedOffLeftWall = c.offLeft;
    player.isWallSliding = c.wasSliding;
    player.facingRight = !c.right;
    rig.body->SetVelocity(Vector3(4.0f, -3.0f, 0.0f));
    player.isJumping = true;
    player.ProbeWall();
    EXPECT_EQ(player.isWallSliding, c.slides);
    if (!c.slides) {
      EXPECT_EQ(player.jumpedOffRightWall, c.offRight);
      continue;
    }
    EXPECT_EQ(player.wallOnRight, c.right);
    EXPECT_EQ(player.facingRight, c.right);  // facing the wall
    EXPECT_FALSE(player.jumpedOffRightWall || player.jumpedOffLeftWall);
    EXPECT_FALSE(player.isJumping);
    EXPECT_EQ(rig.body->velocity(), Vector3(0.0f, -3.0f, 0.0f));
    EXPECT_EQ(rig.State(), c.state);
    EXPECT_TRUE(Looping("wallSlideLoopClip 0"));
    // Moved until the bounds just touch the wall.
    EXPECT_NEAR(rig.player->transform().position().x, side * c.gap, 1e-5f);
  }
}

// Jumping off a right wall refuses that wall until a landing, while a left wall still takes the player.
TEST_F(PlayerModesTest, AWallJumpRefusesTheSameSideOnly) {
  const PlayerRig rig = Player(Vector3(0.0f, 3.0f, 0.0f));
  PlayerController& player = *rig.controller;
  const Ref<BoxCollider> right = Box(Vector3(1.02f, 3.75f, 0.0f), Vector3(1.0f, 6.0f, 2.0f), kWallSlideTag);
  player.surfaceContact = false;
  player.ProbeWall();
  ASSERT_TRUE(player.isWallSliding);
  player.Jump(12.0f, false);
  EXPECT_TRUE(player.jumpedOffRightWall);
  EXPECT_LT(rig.body->velocity().x, 0.0f);
  player.isWallSliding = false;
  player.ProbeWall();
  EXPECT_FALSE(player.isWallSliding);

  right->gameObject().transform().SetPosition(Vector3(-1.02f, 3.75f, 0.0f));
  rig.body->SetVelocity(Vector3::zero());
  Frame(kStep);
  player.ProbeWall();
  EXPECT_TRUE(player.isWallSliding);
  EXPECT_FALSE(player.wallOnRight);
}

// The ledge rays leave the capsule's top, then 0.5 and 1 above it; the first that hits anything decides.
TEST_F(PlayerModesTest, ALedgeIsGrabbedWithinReachHighEnoughAboveTheGround) {
  struct Case {
    const char* name;
    float height = 3.0f;   // the player's feet above the ground
    float reach = 0.9f;    // from the capsule's top middle to the ledge's face
    float ledgeUp = 0.2f;  // the ledge's top above the capsule's top
    bool facingRight = true;
    bool blocker = false;  // an untagged box at head height in front of the ledge
    bool grabs;
  };
  const Case cases[] = {
      {.name = "in reach", .grabs = true},
      {.name = "out of reach", .reach = 1.0f, .grabs = false},
      {.name = "low above the ground", .height = 1.5f, .grabs = false},
      {.name = "just high enough", .height = 1.51f, .grabs = true},
      {.name = "found by the top ray", .ledgeUp = 1.2f, .grabs = true},
      {.name = "on the left", .facingRight = false, .grabs = true},
      {.name = "behind an obstacle", .ledgeUp = 1.2f, .blocker = true, .grabs = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player(Vector3(0.0f, c.height, 0.0f), true);
    PlayerController& player = *rig.controller;
    player.surfaceContact = false;
    player.facingRight = c.facingRight;
    const float side = c.facingRight ? 1.0f : -1.0f;
    const float top = c.height + 1.5f + c.ledgeUp;
    // A ledge 2 wide and 0.6 deep; its face toward the player at the reach.
    const Ref<BoxCollider> ledge =
        Box(Vector3(side * (c.reach + 1.0f), top - 0.3f, 0.0f), Vector3(2.0f, 0.6f, 2.0f), kLedgeTag);
    if (c.blocker) Box(Vector3(side * 0.8f, c.height + 1.5f, 0.0f), Vector3(0.2f, 0.2f, 2.0f));
    player.UpdateLedge();
    EXPECT_EQ(player.isHanging, c.grabs);
    if (!c.grabs) continue;
    EXPECT_EQ(player.ledgeCollider, Ref<Collider>(ledge));
    EXPECT_EQ(player.ledgeOnRight, c.facingRight);
    EXPECT_EQ(rig.State(), 8);
    EXPECT_TRUE(camera->frozen);
    EXPECT_FALSE(player.hangSettled);
    Seconds(0.25f);
    EXPECT_TRUE(player.hangSettled);
    const Vector3 at = rig.player->transform().position();
    EXPECT_NEAR(at.x, side * (c.reach - 0.175f), 1e-4f);
    EXPECT_NEAR(at.y, top - 1.94f, 1e-4f);
  }
}

class PlayerHangTest : public PlayerModesTest {
 protected:
  // Hanging settled on a ledge to the right.
  PlayerRig Hanging() {
    PlayerRig rig = Player(Vector3(0.0f, 3.0f, 0.0f), true);
    rig.controller->surfaceContact = false;
    ledge = Box(Vector3(1.5f, 4.5f, 0.0f), Vector3(2.0f, 0.6f, 2.0f), kLedgeTag);
    rig.controller->UpdateLedge();
    Seconds(0.25f);
    return rig;
  }
  Ref<BoxCollider> ledge;
};

// The attack drops the player 0.5 away from the wall; the same ledge cannot be grabbed for 0.25 s.
TEST_F(PlayerHangTest, ADropMovesAwayAndBlocksARegrabForAMoment) {
  const PlayerRig rig = Hanging();
  PlayerController& player = *rig.controller;
  ASSERT_TRUE(player.hangSettled);
  const float x = rig.player->transform().position().x;
  Tap(KeyCode::J);
  player.UpdateLedge();
  EXPECT_FALSE(player.isHanging);
  EXPECT_FALSE(player.hangSettled);
  EXPECT_EQ(rig.State(), 37);
  EXPECT_FLOAT_EQ(rig.player->transform().position().x, x - 0.5f);
  EXPECT_FALSE(camera->frozen);
  EXPECT_TRUE(Played("releaseClip 0"));
  EXPECT_FALSE(ledge->enabled());
  Lift(KeyCode::J);
  player.UpdateLedge();
  EXPECT_FALSE(player.isHanging);
  Seconds(0.3f);
  EXPECT_TRUE(ledge->enabled());
  player.UpdateLedge();
  EXPECT_TRUE(player.isHanging);
}

// A camera hold zone keeps the camera frozen through a drop; an unsettled hang ignores the attack.
TEST_F(PlayerHangTest, ADropKeepsAHeldCameraAndWaitsForTheSettle) {
  const PlayerRig rig = Hanging();
  PlayerController& player = *rig.controller;
  player.hangSettled = false;
  Tap(KeyCode::J);
  player.UpdateLedge();
  EXPECT_TRUE(player.isHanging);
  player.hangSettled = true;
  player.inCameraHoldZone = true;
  player.UpdateLedge();
  EXPECT_FALSE(player.isHanging);
  EXPECT_TRUE(camera->frozen);
}

// The jump climbs up: the figure takes the model's place, the player moves onto the ledge and stays
// hanging, without actions, until the figure's end hands it back; a drop meanwhile hides the figure.
TEST_F(PlayerHangTest, AClimbUpShowsTheFigureAndMovesOntoTheLedge) {
  const PlayerRig rig = Hanging();
  PlayerController& player = *rig.controller;
  const Vector3 at = rig.player->transform().position();
  Tap(KeyCode::Space);
  rig.model->transform().SetLocalPosition(Vector3(0.0f, 0.1f, 0.2f));
  player.UpdateLedge();
  EXPECT_TRUE(player.isHanging);
  EXPECT_FALSE(player.hangSettled);
  EXPECT_EQ(rig.player->transform().position(), at + Vector3(0.4f, 2.0f, 0.0f));
  EXPECT_FALSE(rig.bodyRenderer->enabled());
  EXPECT_FALSE(rig.climbFigure->transform().parent());
  EXPECT_EQ(rig.climbFigure->transform().position(), at + Vector3(0.0f, 0.1f, 0.2f));
  const Ref<Renderer> figure = rig.climbFigure->GetComponentInChildren<Renderer>(true);
  EXPECT_TRUE(figure->enabled());
  EXPECT_EQ(rig.climbFigure->GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter), 35);
  EXPECT_FALSE(rig.actions->ActionsEnabled());
  EXPECT_FALSE(camera->frozen);
  EXPECT_TRUE(Played("grabClip 0"));

  // The climb refuses a drop by the attack; a hit lets go and puts the model back.
  player.hangSettled = true;
  Lift(KeyCode::Space);
  Tap(KeyCode::J);
  player.UpdateLedge();
  EXPECT_TRUE(player.isHanging);
  player.LetGoLedge();
  EXPECT_TRUE(rig.bodyRenderer->enabled());
  EXPECT_FALSE(figure->enabled());
}

// The climb clip's end hands the player back: figure under the player and hidden, model shown, actions
// on, the hang over.
TEST_F(PlayerHangTest, TheClimbsEndHandsThePlayerBack) {
  const PlayerRig rig = Hanging();
  PlayerController& player = *rig.controller;
  const Ref<PlayerAttachTrigger> attach = rig.climbFigure->AddComponent<PlayerAttachTrigger>();
  Tap(KeyCode::Space);
  player.UpdateLedge();
  ASSERT_TRUE(player.isHanging);
  attach->OnAttachEvent(PlayerAttachTrigger::kClimbEndEvent);
  EXPECT_FALSE(player.isHanging);
  EXPECT_TRUE(rig.actions->ActionsEnabled());
  EXPECT_TRUE(rig.bodyRenderer->enabled());
  EXPECT_EQ(rig.climbFigure->transform().parent(), player.cachedTransform);
  EXPECT_FALSE(rig.climbFigure->GetComponentInChildren<Renderer>(true)->enabled());
  // Hanging again, a drop no longer sees a climb in progress.
  player.isHanging = true;
  player.LetGoLedge();
  EXPECT_TRUE(rig.bodyRenderer->enabled());
}

// Without the actions (a cutscene) or before the hang settles, the jump does not climb.
TEST_F(PlayerHangTest, AClimbUpNeedsTheActionsAndTheSettle) {
  for (const bool settled : {false, true}) {
    SCOPED_TRACE(settled);
    const PlayerRig rig = Hanging();
    rig.controller->hangSettled = settled;
    rig.actions->actionsEnabled = settled ? false : true;
    const Vector3 at = rig.player->transform().position();
    Tap(KeyCode::Space);
    rig.controller->UpdateLedge();
    EXPECT_EQ(rig.player->transform().position(), at);
    EXPECT_TRUE(rig.bodyRenderer->enabled());
  }
}

class PlayerLadderTest : public PlayerModesTest {
 protected:
  // A ladder zone 1 to the right with its prompt under it, the player in it.
  PlayerRig InLadderZone(bool held = false) {
    PlayerRig rig = Player(Vector3::zero(), held);
    Ref<GameObject> ladder = GameObject::Create("Ladder");
    ladder->transform().SetPosition(Vector3(1.0f, 0.0f, 0.5f));
    Ref<GameObject> zone = GameObject::Create("LadderZone");
    zone->transform().SetParent(Ref<Transform>(&ladder->transform()));
    prompt = zone->AddComponent<InteractionPromptController>();
    prompt->anchor = Ref<Transform>(&GameObject::Create("PromptAnchor")->transform());
    rig.controller->ladderAvailable = true;
    rig.controller->ladderTransform = Ref<Transform>(&ladder->transform());
    return rig;
  }
  Ref<InteractionPromptController> prompt;
};

// The interact action takes the ladder: the player steps into the background in front of it and can
// climb up until a stop tag is in front of it, down always; touching ground ends the climb.
TEST_F(PlayerLadderTest, TheLadderIsTakenClimbedStoppedAndLeftOnTheGround) {
  const PlayerRig rig = InLadderZone();
  PlayerController& player = *rig.controller;
  player.isJumping = true;
  player.UpdateLadder();
  EXPECT_FALSE(player.isOnLadder);  // no press yet
  Tap(KeyCode::E);
  player.UpdateLadder();
  ASSERT_TRUE(player.isOnLadder);
  EXPECT_FALSE(player.ladderAvailable);
  EXPECT_TRUE(player.canClimbUp);
  EXPECT_FALSE(player.isJumping);
  EXPECT_FALSE(player.groundTouched);
  EXPECT_TRUE(camera->frozen);
  EXPECT_EQ(AudioManager::instance->currentGroup, 5);
  EXPECT_TRUE(Played("grabClip 0"));
  EXPECT_EQ(prompt->anchor->parent(), player.ladderTransform);
  Lift(KeyCode::E);
  Seconds(0.5f);
  EXPECT_EQ(rig.player->transform().position(), Vector3(1.0f, 0.25f, 0.0f));
  EXPECT_EQ(rig.model->transform().localPosition(), Vector3(0.0f, 0.0f, 0.8f));

  struct Case {
    const char* name;
    std::string_view behind;  // the tag of the wall behind the player; none: no wall
    KeyCode key;
    float velocityY;
    bool couldClimbUp = true;  // before the probe: a plain wall must give the climb back
  };
  const Case cases[] = {
      {.name = "no wall, up", .behind = "none", .key = KeyCode::W, .velocityY = 5.0f},
      {.name = "plain wall, up", .behind = {}, .key = KeyCode::W, .velocityY = 5.0f, .couldClimbUp = false},
      {.name = "stop, up", .behind = kLadderStopTag, .key = KeyCode::W, .velocityY = 0.0f},
      {.name = "stop, down", .behind = kLadderStopTag, .key = KeyCode::S, .velocityY = -5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<BoxCollider> wall;
    if (c.behind != "none") wall = Box(Vector3(1.0f, 1.0f, 2.0f), Vector3(2.0f, 4.0f, 1.0f), c.behind);
    player.canClimbUp = c.couldClimbUp;
    player.UpdateLadder();
    input().Press(c.key);
    Frame(kStep);
    rig.body->SetVelocity(Vector3::zero());
    player.ApplyClimbVelocity();
    EXPECT_EQ(rig.body->velocity().y, c.velocityY);
    EXPECT_EQ(player.climbVelocity, c.key == KeyCode::W ? 5.0f : -5.0f);
    Lift(c.key);
    player.ApplyClimbVelocity();
    EXPECT_EQ(rig.body->velocity(), Vector3::zero());
    if (wall) Object::Destroy(wall->gameObject());
    Frame(kStep);
  }

  player.groundTouched = true;
  player.UpdateLadder();
  EXPECT_FALSE(player.isOnLadder);
  EXPECT_TRUE(player.ladderAvailable);
  EXPECT_FALSE(camera->frozen);
}

// The step into the background moves by the elapsed time itself, not a share of the 0.25 s: most of the
// way comes in the last frames, and the end snaps to the target.
TEST_F(PlayerLadderTest, TheStepInApproachesSlowlyThenSnaps) {
  // Held: a player off the ground resting on it would slide off its edge meanwhile.
  const PlayerRig rig = InLadderZone(true);
  PlayerController& player = *rig.controller;
  player.surfaceContact = false;
  player.StartCoroutine(PlayerController::kClimbRoutine, Value(0));
  float last = 0.0f;
  for (int frame = 0; frame < 15; ++frame) {
    Frame(kStep);
    const float x = rig.player->transform().position().x;
    EXPECT_GE(x, last);
    last = x;
  }
  // A fraction of 0.25 s would be over three quarters of the way by now.
  EXPECT_LT(last, 0.9f);
  EXPECT_GT(last, 0.5f);
  Seconds(0.1f);
  EXPECT_EQ(rig.player->transform().position(), Vector3(1.0f, 0.0f, 0.0f));
}

// The rope is climbed up without a ladder's stop; leaving it unparents the player and frees the camera.
TEST_F(PlayerModesTest, ARopeIsClimbedAndLeft) {
  const PlayerRig rig = Player(Vector3(0.0f, 2.0f, 0.0f));
  PlayerController& player = *rig.controller;
  Ref<GameObject> rope = GameObject::Create("Rope");
  rope->transform().SetPosition(Vector3(0.5f, 3.0f, 0.0f));
  rig.player->transform().SetParent(Ref<Transform>(&rope->transform()));
  player.isOnRope = true;
  player.canClimbUp = false;
  camera->frozen = true;
  input().Press(KeyCode::W);
  Frame(kStep);
  player.ApplyClimbVelocity();
  EXPECT_EQ(rig.body->velocity().y, 5.0f);
  const Vector3 at = rig.player->transform().position();
  player.LeaveRope();
  EXPECT_FALSE(player.isOnRope);
  EXPECT_FALSE(rig.player->transform().parent());
  EXPECT_EQ(rig.player->transform().position(), at);
  EXPECT_FALSE(camera->frozen);
}

// Free move: entered standing with the interact action, left with it again; the zone flags block their
// side, and up and down count only once the model stands 0.8 into the background.
TEST_F(PlayerModesTest, FreeMoveTogglesAndReadsInputWithTheZoneBlocks) {
  const PlayerRig rig = Player(Vector3::zero(), true);
  PlayerController& player = *rig.controller;
  const Ref<InteractionPromptController> prompt =
      GameObject::Create("FreeMoveZone")->AddComponent<InteractionPromptController>();
  player.freeMovePrompt = prompt;
  player.freeMoveAvailable = true;
  player.surfaceContact = false;
  Tap(KeyCode::E);
  player.UpdateFreeMoveToggle();
  EXPECT_FALSE(player.freeMoveActive);  // only from the ground
  Lift(KeyCode::E);
  player.surfaceContact = true;
  Tap(KeyCode::E);
  player.UpdateFreeMoveToggle();
  ASSERT_TRUE(player.freeMoveActive);
  EXPECT_EQ(AudioManager::instance->currentGroup, 1);
  EXPECT_TRUE(Played("grabClip 0"));
  Lift(KeyCode::E);
  Seconds(0.5f);
  EXPECT_EQ(rig.player->transform().position(), Vector3(0.0f, 0.25f, 0.0f));

  // Away from the background plane, up and down are not read.
  input().Press(KeyCode::W);
  input().Press(KeyCode::D);
  Frame(kStep);
  for (const float z : {0.0f, 0.78f, 0.82f}) {
    SCOPED_TRACE(z);
    rig.model->transform().SetLocalPosition(Vector3(0.0f, 0.0f, z));
    player.ReadFreeMoveX();
    player.ReadFreeMoveY();
    EXPECT_EQ(player.freeMoveInputX, 1.0f);
    EXPECT_EQ(player.freeMoveInputY, 0.0f);
  }
  rig.model->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.8f));

  // Each row holds the keys toward its blocked side.
  struct Case {
    const char* name;
    int blocked;  // the zone flag set; -1 none
    KeyCode across = KeyCode::D;
    KeyCode upDown = KeyCode::W;
    float x;
    float y;
  };
  const Case cases[] = {
      {.name = "free", .blocked = -1, .x = 1.0f, .y = 1.0f},
      {.name = "up blocked", .blocked = 0, .x = 1.0f, .y = 0.0f},
      {.name = "down blocked", .blocked = 1, .upDown = KeyCode::S, .x = 1.0f, .y = 0.0f},
      {.name = "left blocked", .blocked = 2, .across = KeyCode::A, .x = 0.0f, .y = 1.0f},
      {.name = "right blocked", .blocked = 3, .x = 0.0f, .y = 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) input().Release(key);
    input().Press(c.across);
    input().Press(c.upDown);
    Frame(kStep);
    rig.model->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.8f));
    player.ClearZoneFlags();
    if (c.blocked >= 0) player.zoneFlags[static_cast<std::size_t>(c.blocked)] = true;
    player.ReadFreeMoveX();
    player.ReadFreeMoveY();
    EXPECT_EQ(player.freeMoveInputX, c.x);
    EXPECT_EQ(player.freeMoveInputY, c.y);
  }
  player.ClearZoneFlags();
  EXPECT_EQ(player.zoneFlags, (std::array<bool, 4>{}));

  player.ReadFreeMoveY();
  player.MoveFree();
  EXPECT_TRUE(rig.body->isKinematic());
  Lift(KeyCode::W);
  Tap(KeyCode::E);
  player.UpdateFreeMoveToggle();
  EXPECT_FALSE(player.freeMoveActive);
  EXPECT_TRUE(Played("releaseClip 0"));
  player.ReadFreeMoveY();
  EXPECT_EQ(player.freeMoveInputY, 0.0f);
}

// The pushable probe: a tagged box in reach on the side the player moves toward is pushed.
TEST_F(PlayerModesTest, PushingNeedsATaggedBoxInReachOnTheSideMovedToward) {
  struct Case {
    const char* name;
    bool right = true;
    float gap = 0.02f;
    float velocityX = 2.0f;
    bool facingRight = true;
    bool pushes;
  };
  const Case cases[] = {
      {.name = "right, moving toward it", .pushes = true},
      {.name = "left, moving toward it", .right = false, .velocityX = -2.0f, .facingRight = false,
       .pushes = true},
      {.name = "standing still", .velocityX = 0.0f, .pushes = false},
      {.name = "facing away", .facingRight = false, .pushes = false},
      {.name = "out of reach", .gap = 0.06f, .pushes = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    const float side = c.right ? 1.0f : -1.0f;
    Box(Vector3(side * (1.0f + c.gap), 0.75f, 0.0f), Vector3(1.0f, 1.0f, 1.0f), kPushableTag, kPushableLayer);
    player.facingRight = c.facingRight;
    player.isPushing = true;
    rig.body->SetVelocity(Vector3(c.velocityX, 0.0f, 0.0f));
    player.ProbePushable();
    EXPECT_EQ(player.isPushing, c.pushes);
  }
}

// Each mode entered and left shows once in the run trace.
TEST_F(PlayerModesTest, TheTraceShowsEachModeEnteredAndLeft) {
  const PlayerRig rig = Player(Vector3(0.0f, 3.0f, 0.0f));
  PlayerController& player = *rig.controller;
  RunTraceRecorder trace;
  // The late update notes them; twice in a row notes nothing new.
  player.isWallSliding = true;
  player.LateUpdate();
  player.LateUpdate();
  player.isWallSliding = false;
  player.isOnRope = true;
  player.LateUpdate();
  player.isOnRope = false;
  player.LateUpdate();
  const std::vector<std::string> expected = {"player: wall slide entered", "player: wall slide left",
                                             "player: rope entered", "player: rope left"};
  std::vector<std::string> modes;
  for (const std::string& note : trace.NotesOf("player")) {
    if (note.ends_with(" entered") || note.ends_with(" left")) modes.push_back(note);
  }
  EXPECT_EQ(modes, expected);
}

}  // namespace
}  // namespace vg::test
