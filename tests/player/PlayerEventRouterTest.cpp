#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "platform/physics/Physics.h"
#include "player/PlayerCharacterRig.h"
#include "services/HudMenuManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/EventRouterFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/FootstepEventMarker.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAttackState = 20;
constexpr int kRunState = 2;

class PlayerEventRouterTest : public EventRouterTest {};

// The attack's end closes the hit window and ends the attack; the player idles when it stands still or
// on slippery ground, not while it runs on normal ground, and never while it may not idle (in a jump).
TEST_F(PlayerEventRouterTest, TheAttacksEndIdlesOnlyAStillOrSlidingPlayer) {
  struct Case {
    std::string_view name;
    float speed;
    float acceleration;
    bool jumping;
    bool idles;
  };
  const Case cases[] = {
      {.name = "still", .speed = 0.0f, .acceleration = 35.0f, .jumping = false, .idles = true},
      {.name = "running", .speed = 4.0f, .acceleration = 35.0f, .jumping = false, .idles = false},
      {.name = "running backwards", .speed = -4.0f, .acceleration = 35.0f, .jumping = false, .idles = false},
      {.name = "on slippery ground", .speed = 4.0f, .acceleration = 5.0f, .jumping = false, .idles = true},
      {.name = "at the slippery bound",
       .speed = 4.0f,
       .acceleration = 10.0f,
       .jumping = false,
       .idles = true},
      {.name = "still in a jump", .speed = 0.0f, .acceleration = 35.0f, .jumping = true, .idles = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(3);
    rig.animation->SetState(kAttackState);
    rig.actions->isAttacking = true;
    rig.actions->hitWindowOpen = true;
    rig.controller->moveAcceleration = c.acceleration;
    rig.controller->isJumping = c.jumping;
    rig.body->SetVelocity(Vector3(c.speed, 0.0f, 0.0f));
    router->OnSceneEvent(20);
    EXPECT_FALSE(rig.actions->isAttacking);
    EXPECT_FALSE(rig.actions->hitWindowOpen);
    EXPECT_EQ(rig.State(), c.idles ? 0 : kAttackState);
    EXPECT_EQ(Errors(), "");
  }
}

// The death animation's end restarts the level from the checkpoint once the health is gone; with health
// left the story's checkpoint sequence 2 puts the player back; in the third boss's arena the boss's
// sound follows.
TEST_F(PlayerEventRouterTest, TheDeathsEndRestartsOnlyWithoutHealth) {
  struct Case {
    std::string_view name;
    int scene;
    float health;
    std::string_view note;
    bool bossSound;
  };
  const Case cases[] = {
      {.name = "no health",
       .scene = 3,
       .health = 0.0f,
       .note = "restart: from the last checkpoint",
       .bossSound = false},
      {.name = "health left",
       .scene = 3,
       .health = 1.0f,
       .note = "story: scripted event 2: the respawn",
       .bossSound = false},
      {.name = "health left in the third arena",
       .scene = 9,
       .health = 2.0f,
       .note = "story: scripted event 2: the respawn",
       .bossSound = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(c.scene, [&](PlayerRig&) {
      if (!c.bossSound) return;
      const Ref<GameObject> boss = GameObject::Create("Boss");
      boss->AddComponent<Boss>();
      boss->AddComponent<SoundSet>()->clip10.push_back(Clip("boss clip10"));
    });
    rig.status->health = c.health;
    RunTraceRecorder trace;
    ClipsPlayed played;
    router->OnSceneEvent(5);
    EXPECT_THAT(trace.notes(), Contains(HasSubstr(c.note)));
    EXPECT_THAT(trace.notes(), Contains(c.health <= 0.0f ? "player: death ends: restart from the checkpoint"
                                                         : "player: death ends with health left: back to "
                                                           "the checkpoint"));
    EXPECT_EQ(played.Names() == std::vector<std::string>{"boss clip10"}, c.bossSound);
    EXPECT_EQ(Errors(), "");
  }
}

// The release gives the player back whole: not hurt, colliding with the enemies, hittable again (the
// hurt recovery that would make it so starts only while the player is hurt), its held object gone, the
// camera at its usual place and control back half a second later. A player in its recovery, neither
// hurt nor passing through the enemies, keeps its recovery.
TEST_F(PlayerEventRouterTest, TheReleaseGivesThePlayerBackHittable) {
  struct Case {
    std::string_view name;
    bool hurt;
    bool passingEnemies;
    bool hittable;
  };
  const Case cases[] = {
      {.name = "hurt", .hurt = true, .passingEnemies = false, .hittable = true},
      {.name = "passing through the enemies", .hurt = false, .passingEnemies = true, .hittable = true},
      {.name = "in its recovery", .hurt = false, .passingEnemies = false, .hittable = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<FollowCamera> camera;
    const PlayerRig rig = EnterWithRouter(
        3, [&](PlayerRig&) { camera = GameObject::Create("Camera")->AddComponent<FollowCamera>(); });
    camera->distance = 4.0f;
    camera->baseHeightOffset = 5.0f;
    const Ref<GameObject> held = GameObject::Create("Held");
    rig.actions->heldObject = Ref<Transform>(&held->transform());
    rig.actions->isHoldingObject = true;
    rig.body->SetIsKinematic(true);
    rig.controller->isHurt = c.hurt;
    rig.status->canTakeDamage = false;
    Physics::IgnoreLayerCollision(8, 9, c.passingEnemies);
    flow->controlEnabled = false;

    router->OnSceneEvent(17);
    EXPECT_FALSE(rig.controller->isHurt);
    EXPECT_EQ(rig.status->canTakeDamage, c.hittable);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(held->activeSelf());
    EXPECT_FALSE(rig.actions->heldObject);
    EXPECT_FALSE(rig.actions->isHoldingObject);
    EXPECT_FALSE(rig.body->isKinematic());
    EXPECT_EQ(camera->distance, 7.0f);
    EXPECT_EQ(camera->baseHeightOffset, 2.0f);
    EXPECT_FALSE(flow->controlEnabled);
    Seconds(0.5f);
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_EQ(Errors(), "");
  }
}

// The small scene events, each on the flags it changes; unlisted numbers do nothing.
TEST_F(PlayerEventRouterTest, TheSmallSceneEventsEndWhatTheirClipsEnd) {
  struct Case {
    std::string_view name;
    std::function<void(PlayerEventRouter&)> fire;
    std::function<void(const PlayerRig&)> before;
    std::function<void(const PlayerRig&)> check;
  };
  const auto event = [](int e) { return [e](PlayerEventRouter& router) { router.OnSceneEvent(e); }; };
  const auto inADoubleJump = [](const PlayerRig& rig) {
    rig.controller->isJumping = true;
    rig.controller->isDoubleJumping = true;
  };
  const Case cases[] = {
      {.name = "the hit window opens",
       .fire = [](PlayerEventRouter& router) { router.OpenHitWindow(); },
       .before = [](const PlayerRig&) {},
       .check = [](const PlayerRig& rig) { EXPECT_TRUE(rig.actions->hitWindowOpen); }},
      {.name = "the jump ends",
       .fire = event(1),
       .before = inADoubleJump,
       .check =
           [](const PlayerRig& rig) {
             EXPECT_FALSE(rig.controller->isJumping);
             EXPECT_TRUE(rig.controller->isDoubleJumping) << "only the jump's own flag";
           }},
      {.name = "the double jump ends",
       .fire = event(2),
       .before = inADoubleJump,
       .check =
           [](const PlayerRig& rig) {
             EXPECT_FALSE(rig.controller->isJumping);
             EXPECT_FALSE(rig.controller->isDoubleJumping);
           }},
      {.name = "the crouch holds",
       .fire = event(3),
       .before = [](const PlayerRig& rig) { rig.controller->isCrouched = true; },
       .check = [](const PlayerRig& rig) { EXPECT_EQ(rig.State(), 36); }},
      {.name = "a hurt crouch does not hold",
       .fire = event(3),
       .before =
           [](const PlayerRig& rig) {
             rig.controller->isCrouched = true;
             rig.controller->isHurt = true;
             rig.animation->SetState(kRunState);
           },
       .check = [](const PlayerRig& rig) { EXPECT_EQ(rig.State(), kRunState); }},
      {.name = "the interaction ends",
       .fire = event(21),
       .before =
           [](const PlayerRig& rig) {
             rig.controller->isInteracting = true;
             rig.actions->SetActionsEnabled(false);
           },
       .check =
           [](const PlayerRig& rig) {
             EXPECT_FALSE(rig.controller->isInteracting);
             EXPECT_TRUE(rig.actions->ActionsEnabled());
           }},
      {.name = "an interaction with the actions on is not the clip's",
       .fire = event(21),
       .before = [](const PlayerRig& rig) { rig.controller->isInteracting = true; },
       .check = [](const PlayerRig& rig) { EXPECT_TRUE(rig.controller->isInteracting); }},
      {.name = "the model's pose",
       .fire = event(22),
       .before = [](const PlayerRig&) {},
       .check = [](const PlayerRig& rig) { EXPECT_EQ(rig.State(), 79); }},
      {.name = "back to idle",
       .fire = event(0),
       .before = [](const PlayerRig& rig) { rig.animation->SetState(kRunState); },
       .check = [](const PlayerRig& rig) { EXPECT_EQ(rig.State(), 0); }},
      {.name = "events 4, 9 and 99 do nothing",
       .fire =
           [](PlayerEventRouter& router) {
             for (const int e : {4, 9, 10, 11, 12, 19, 99, -1}) router.OnSceneEvent(e);
           },
       .before = [](const PlayerRig& rig) { rig.animation->SetState(kRunState); },
       .check = [](const PlayerRig& rig) { EXPECT_EQ(rig.State(), kRunState); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(3);
    rig.actions->SetActionsEnabled(true);
    c.before(rig);
    c.fire(*router);
    c.check(rig);
    EXPECT_EQ(Errors(), "");
  }
}

// The hub character's model has the router but no side-view player: event 0 idles it at the hub's
// idle with the hub rig and at the plain idle without, and event 22 poses it.
TEST_F(PlayerEventRouterTest, TheHubModelRoutesWithoutTheSideViewPlayer) {
  struct Case {
    const char* name;
    bool hubRig;
    int event;
    int state;
  };
  const Case cases[] = {
      {.name = "idle without a rig", .hubRig = false, .event = 0, .state = 0},
      {.name = "pose without a rig", .hubRig = false, .event = 22, .state = 79},
      {.name = "idle with the hub rig", .hubRig = true, .event = 0, .state = 60},
      {.name = "pose with the hub rig", .hubRig = true, .event = 22, .state = 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.hubRig && !PlayerCharacterRig::instance) {
      GameObject::Create("Character")->AddComponent<PlayerCharacterRig>();
    }
    const Ref<GameObject> model = GameObject::Create("Model");
    const Ref<Animator> animator = PlayerRig::AddStateAnimator(model);
    animator->SetInteger(PlayerAnimation::kStateParameter, kRunState);
    model->AddComponent<PlayerEventRouter>()->OnSceneEvent(c.event);
    EXPECT_EQ(animator->GetInteger(PlayerAnimation::kStateParameter), c.state);
    EXPECT_FALSE(PlayerController::instance);
    EXPECT_EQ(Errors(), "");
  }
}

// The grip puts the held object into the hand, and the router then holds what carried it.
TEST_F(PlayerEventRouterTest, TheGripPutsTheHeldObjectIntoTheHand) {
  const PlayerRig rig = EnterWithRouter(3);
  const Ref<GameObject> carrier = GameObject::Create("Carrier");
  const Ref<GameObject> held = GameObject::Create("Held");
  held->transform().SetParent(Ref<Transform>(&carrier->transform()));
  const Ref<GameObject> hand = GameObject::Create("Hand");
  rig.actions->holdAnchor = Ref<Transform>(&hand->transform());
  rig.actions->heldObject = Ref<Transform>(&held->transform());
  ClipsPlayed played;
  router->OnSceneEvent(15);
  EXPECT_EQ(rig.actions->heldObject, Ref<Transform>(&carrier->transform()));
  EXPECT_EQ(held->transform().parent(), Ref<Transform>(&hand->transform()));
  EXPECT_EQ(held->transform().localPosition(), Vector3(-0.162f, 0.213f, 0.048f));
  EXPECT_EQ(played.Names(), std::vector<std::string>{"eventClips 2"});
  EXPECT_EQ(Errors(), "");
}

// An equipment use starts and ends by its clip's events outside an exercise: the use starts (the actions
// stop, but for a throw in the air), a throw's end only marks it finished, another item's end gives the
// actions back a tenth of a second later. During an exercise only the end acts: it closes the exercise.
// A dead player's clips do nothing.
TEST_F(PlayerEventRouterTest, EquipmentEventsInAndOutOfAnExercise) {
  struct Case {
    std::string_view name;
    int event;
    int itemType;
    bool grounded;
    int scriptedMode;
    bool dead;
    bool itemActive;      // after the event
    bool actionsEnabled;  // after the event and a tenth of a second
    bool useFinished;
    bool closesExercise;
  };
  const Case cases[] = {
      {.name = "a throw starts on the ground",
       .event = 0,
       .itemType = 0,
       .grounded = true,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = false,
       .useFinished = false,
       .closesExercise = false},
      {.name = "a throw starts in the air",
       .event = 0,
       .itemType = 0,
       .grounded = false,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = true,
       .useFinished = false,
       .closesExercise = false},
      {.name = "the shield starts in the air",
       .event = 0,
       .itemType = 1,
       .grounded = false,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = false,
       .useFinished = false,
       .closesExercise = false},
      {.name = "a start in an exercise",
       .event = 0,
       .itemType = 1,
       .grounded = true,
       .scriptedMode = 1,
       .dead = false,
       .itemActive = false,
       .actionsEnabled = true,
       .useFinished = false,
       .closesExercise = false},
      {.name = "a throw ends",
       .event = 1,
       .itemType = 0,
       .grounded = true,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = false,
       .useFinished = true,
       .closesExercise = false},
      {.name = "the shield ends",
       .event = 1,
       .itemType = 1,
       .grounded = true,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = false,
       .actionsEnabled = true,
       .useFinished = false,
       .closesExercise = false},
      {.name = "the exercise ends",
       .event = 1,
       .itemType = 1,
       .grounded = true,
       .scriptedMode = 2,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = false,
       .useFinished = false,
       .closesExercise = true},
      {.name = "a use ends",
       .event = 4,
       .itemType = 0,
       .grounded = true,
       .scriptedMode = 0,
       .dead = false,
       .itemActive = false,
       .actionsEnabled = true,
       .useFinished = false,
       .closesExercise = false},
      {.name = "a use ends in an exercise",
       .event = 4,
       .itemType = 0,
       .grounded = true,
       .scriptedMode = 1,
       .dead = false,
       .itemActive = true,
       .actionsEnabled = false,
       .useFinished = false,
       .closesExercise = false},
      {.name = "a dead player's start",
       .event = 0,
       .itemType = 1,
       .grounded = true,
       .scriptedMode = 0,
       .dead = true,
       .itemActive = false,
       .actionsEnabled = true,
       .useFinished = false,
       .closesExercise = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(3);
    PlayerEquipment& equipment = *rig.equipment;
    equipment.currentItemType = c.itemType;
    // A start begins with the item put away and the actions on; an end with the item in use, the actions off.
    const bool start = c.event == 0;
    equipment.itemActive = !start;
    rig.actions->SetActionsEnabled(start);
    rig.actions->scriptedMode = c.scriptedMode;
    rig.controller->surfaceContact = c.grounded;
    rig.animation->isDead = c.dead;
    rig.animation->SetState(23);
    ClipsPlayed played;
    router->OnEquipmentEvent(c.event);
    rig.controller->surfaceContact = true;
    EXPECT_EQ(equipment.itemActive, c.itemActive);
    EXPECT_EQ(equipment.useFinished, c.useFinished);
    if (!start && c.actionsEnabled) {
      EXPECT_FALSE(rig.actions->ActionsEnabled()) << "not yet";
    }
    Seconds(0.125f);
    EXPECT_EQ(rig.actions->ActionsEnabled(), c.actionsEnabled);
    EXPECT_EQ(rig.actions->scriptedMode, c.closesExercise ? 0 : c.scriptedMode);
    if (c.closesExercise) {
      EXPECT_EQ(rig.State(), 0);
      EXPECT_EQ(played.Names(), std::vector<std::string>{"guide 1"});
      EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, "Subtitle.ThrowExerciseDone");
    }
    EXPECT_EQ(Errors(), "");
  }
}

// Event 2 throws; event 3 names an operation the equipment does not have and does nothing.
TEST_F(PlayerEventRouterTest, TheThrowEventThrowsAndEvent3DoesNothing) {
  const PlayerRig rig = EnterWithRouter(3);
  const auto inFlight = [&] {
    int active = 0;
    for (const Ref<Transform>& thrown : rig.equipment->projectilePool)
      active += thrown->gameObject().activeSelf();
    return active;
  };
  const int before = inFlight();
  router->OnEquipmentEvent(3);
  EXPECT_EQ(inFlight(), before);
  router->OnEquipmentEvent(2);
  EXPECT_EQ(inFlight(), before + 1);
  EXPECT_EQ(Errors(), "");
}

// The re-enable routine gives the actions back after 0.1 s, but not to a player frozen when it starts or
// by the end of its wait.
TEST_F(PlayerEventRouterTest, TheReenableRoutineLeavesAFrozenPlayerStill) {
  struct Case {
    std::string_view name;
    bool frozenAtStart;
    bool frozenDuringWait;
    bool enabled;
  };
  const Case cases[] = {
      {.name = "not frozen", .frozenAtStart = false, .frozenDuringWait = false, .enabled = true},
      {.name = "frozen at its start", .frozenAtStart = true, .frozenDuringWait = false, .enabled = false},
      {.name = "frozen during its wait", .frozenAtStart = false, .frozenDuringWait = true, .enabled = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(3);
    rig.actions->SetActionsEnabled(false);
    rig.controller->isFrozen = c.frozenAtStart;
    router->StartCoroutine(PlayerEventRouter::kReenableActionsRoutine);
    // Thawed again at once: the routine decided at its start.
    rig.controller->isFrozen = c.frozenDuringWait;
    Frames(4, kStep);
    EXPECT_FALSE(rig.actions->ActionsEnabled()) << "not before 0.1 s";
    Frames(4, kStep);
    EXPECT_EQ(rig.actions->ActionsEnabled(), c.enabled);
    EXPECT_EQ(Errors(), "");
  }
}

// Event clip 1 plays once within its 2 s cooldown, which each event sets again; clips 2 and 3 play
// each time.
TEST_F(PlayerEventRouterTest, TheEventClipWaitsForItsCooldown) {
  const PlayerRig rig = EnterWithRouter(3);
  rig.equipment->eventSoundCooldown = 0.0f;
  ClipsPlayed played;
  router->OnSoundEvent(1);
  EXPECT_EQ(rig.equipment->eventSoundCooldown, 2.0f);
  rig.equipment->eventSoundCooldown = 0.5f;  // as the equipment counts it down
  router->OnSoundEvent(1);
  EXPECT_EQ(rig.equipment->eventSoundCooldown, 2.0f);
  Seconds(1.0f);  // the one-shot sources free again
  router->OnSoundEvent(2);
  Seconds(1.0f);
  router->OnSoundEvent(3);
  router->OnSoundEvent(7);
  EXPECT_THAT(played.Names(), ElementsAre("eventClip 0", "eventClipB 0", "actionClips 1"));
  EXPECT_EQ(Errors(), "");
}

// Footsteps sound the ground's clip group where the player's object carries the footstep marker, and
// always in the last boss's arena; the trace notes the first one only.
TEST_F(PlayerEventRouterTest, FootstepsSoundWithTheMarkerOrInTheLastArena) {
  struct Case {
    std::string_view name;
    int scene;
    bool marker;
    bool sounds;
  };
  const Case cases[] = {
      {.name = "with the marker", .scene = 3, .marker = true, .sounds = true},
      {.name = "without it", .scene = 3, .marker = false, .sounds = false},
      {.name = "in the last arena", .scene = 15, .marker = false, .sounds = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithRouter(c.scene, [&](PlayerRig& built) {
      if (c.marker) built.player->AddComponent<FootstepEventMarker>();
      audio.manager->clipGroups[1] = {Clip("step")};
    });
    audio.manager->currentGroup = 1;
    RunTraceRecorder trace;
    ClipsPlayed played;
    router->OnSoundEvent(0);
    router->OnSoundEvent(0);
    EXPECT_EQ(played.Names().size(), c.sounds ? 2u : 0u);
    if (c.sounds) {
      EXPECT_EQ(trace.NotesOf("player"), std::vector<std::string>{"player: footsteps sound (clip group 1)"});
    } else {
      EXPECT_THAT(trace.NotesOf("player"), IsEmpty());
    }
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
}  // namespace vg::test
