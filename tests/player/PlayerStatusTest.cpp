#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "enemies/EnemyAI.h"
#include "levels/hub/LevelRoom.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/saves/SaveGame.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

class PlayerStatusTest : public PlayerTest {
 protected:
  // A player in the room the session enters, with the record holding this health.
  PlayerRig EnterWith(float savedHealth, int room, bool boss = false, bool session = true,
                      bool checkpointLoad = false) {
    SaveManager::current.health = savedHealth;
    return Enter({}, [=, this](PlayerRig&) {
      // The session outlives the scene, as the game's does.
      Ref<PersistentSession> s = PersistentSession::instance;
      if (session && !s) s = GameObject::Create("Session")->AddComponent<PersistentSession>();
      if (!session && s) Object::DestroyImmediate(Ref<GameObject>(&s->gameObject()));
      if (session) {
        s->entryRoom = room;
        s->checkpointLoad = checkpointLoad;
      } else {
        flow->currentRoom = room;
      }
      if (boss) GameObject::Create("Boss")->AddComponent<Boss>();
    });
  }
};

// The saved maximum counts from 3 up, and a lower one is written back; a second later the bar is
// 50 wide per point up to 6 (the fill 38 narrower), and a maximum past that (beyond int too) leaves it
// as it was.
TEST_F(PlayerStatusTest, TheMaximumAndTheBarWidthsComeFromTheRecord) {
  struct Case {
    float saved;
    float maximum;
    std::pair<int, int> widths;
  };
  const Case cases[] = {
      {.saved = 2.5f, .maximum = 3.0f, .widths = {150, 112}},
      {.saved = 3.0f, .maximum = 3.0f, .widths = {150, 112}},
      {.saved = 3.5f, .maximum = 3.5f, .widths = {150, 112}},
      {.saved = 4.0f, .maximum = 4.0f, .widths = {200, 162}},
      {.saved = 6.0f, .maximum = 6.0f, .widths = {300, 262}},
      {.saved = 7.0f, .maximum = 7.0f, .widths = {90, 52}},
      {.saved = 1e10f, .maximum = 1e10f, .widths = {90, 52}},
      {.saved = -4.0f, .maximum = 3.0f, .widths = {150, 112}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "saved maximum " << c.saved);
    SaveManager::current.maxHealth = c.saved;
    const PlayerRig rig = Enter({}, [](PlayerRig& r) { HudRig::SetWidths(r.hud->healthBar, 90, 52); });
    EXPECT_EQ(rig.status->maxHealth, c.maximum);
    EXPECT_EQ(SaveManager::current.maxHealth, c.maximum);
    EXPECT_EQ(rig.status->healthBar, rig.hud->healthBar);
    EXPECT_EQ(HudRig::Widths(rig.hud->healthBar), std::make_pair(90, 52)) << "before the first second";
    Seconds(1.0f);
    EXPECT_EQ(HudRig::Widths(rig.hud->healthBar), c.widths);
    EXPECT_EQ(Errors(), "");
  }
}

// Only a later room of a level reached from the one before keeps the saved health; the first room, a
// boss, a restart or no session start full and write it back. A saved health of none or more than the
// maximum starts full too (with none left no hit would count).
TEST_F(PlayerStatusTest, TheHealthComesFromTheRecordOnlyInALaterRoom) {
  struct Case {
    const char* name;
    float saved;
    int room = 1;
    bool boss = false;
    bool session = true;
    bool checkpointLoad = false;
    float health;
  };
  const Case cases[] = {
      {.name = "a later room", .saved = 2.0f, .health = 2.0f},
      {.name = "the first room", .saved = 2.0f, .room = 0, .health = 3.0f},
      {.name = "a boss", .saved = 2.0f, .boss = true, .health = 3.0f},
      {.name = "a restart", .saved = 2.0f, .checkpointLoad = true, .health = 3.0f},
      {.name = "no session", .saved = 2.0f, .session = false, .health = 3.0f},
      {.name = "a saved 0", .saved = 0.0f, .health = 3.0f},
      {.name = "a saved negative", .saved = -1.0f, .health = 3.0f},
      {.name = "more than the maximum", .saved = 5.0f, .health = 3.0f},
      {.name = "just the maximum", .saved = 3.0f, .health = 3.0f},
      {.name = "a part of a point", .saved = 0.5f, .health = 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWith(c.saved, c.room, c.boss, c.session, c.checkpointLoad);
    EXPECT_EQ(rig.status->health, c.health);
    EXPECT_EQ(SaveManager::current.health, c.health);
    EXPECT_FLOAT_EQ(rig.hud->healthBar->value(), c.health / 3.0f);
  }
  // What the record kept still hurts: one hit at the last point dies.
  const PlayerRig rig = EnterWith(0.0f, 1);
  rig.status->TakeDamage(3.0f, 50);
  EXPECT_TRUE(rig.animation->isDead);
}

// A hit lowers the health and shows the hurt look; the last point lost dies with the death state of
// the hit's side; with no health left a hit changes nothing, not even the bar.
TEST_F(PlayerStatusTest, TakeDamageHurtsAndTheLastPointDies) {
  struct Case {
    const char* name;
    float health;
    float amount;
    int reaction;
    float after;
    bool dead;
    int state;  // the animator's; 7 is where it stood
    float bar;
  };
  const Case cases[] = {
      {.name = "a hit from behind at 1",
       .health = 1,
       .amount = 1,
       .reaction = 50,
       .after = 0,
       .dead = true,
       .state = 28,
       .bar = 0},
      {.name = "a hit from in front at 1",
       .health = 1,
       .amount = 1,
       .reaction = 18,
       .after = 0,
       .dead = true,
       .state = 51,
       .bar = 0},
      {.name = "2 at 1",
       .health = 1,
       .amount = 2,
       .reaction = 50,
       .after = 0,
       .dead = true,
       .state = 28,
       .bar = 0},
      {.name = "1 at 3",
       .health = 3,
       .amount = 1,
       .reaction = 50,
       .after = 2,
       .dead = false,
       .state = 91,
       .bar = 2.0f / 3.0f},
      {.name = "at 0",
       .health = 0,
       .amount = 1,
       .reaction = 50,
       .after = 0,
       .dead = false,
       .state = 7,
       .bar = 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    rig.animation->SetState(7);
    rig.status->health = c.health;
    rig.hud->healthBar->SetValue(0.5f);
    const ClipsPlayed plays;
    rig.status->TakeDamage(c.amount, c.reaction);
    EXPECT_EQ(rig.status->health, c.after);
    EXPECT_EQ(rig.animation->isDead, c.dead);
    EXPECT_EQ(rig.State(), c.state);
    EXPECT_FLOAT_EQ(rig.hud->healthBar->value(), c.bar);
    const bool hurtLook = !c.dead && c.health > 0;
    EXPECT_EQ(rig.bodyRenderer->sharedMaterial(), rig.materials[hurtLook ? 1 : 0]);
    // A hit that leaves health shows the hurt state from behind with its cry.
    const std::vector<std::string> sounds = c.dead     ? std::vector<std::string>{"deathClips 0"}
                                            : hurtLook ? std::vector<std::string>{"hurtClips 0"}
                                                       : std::vector<std::string>{};
    EXPECT_EQ(plays.Names(), sounds);
  }
}

// A point back, never past the maximum; the restore sound only when it gains, the pickup sound always.
TEST_F(PlayerStatusTest, HealGivesAPointBackUpToTheMaximum) {
  struct Case {
    float health;
    float after;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {.health = 3.0f, .after = 3.0f, .sounds = {"pickupClip 0"}},
      {.health = 2.0f, .after = 3.0f, .sounds = {"restoreClips 0", "pickupClip 0"}},
      {.health = 2.5f, .after = 3.0f, .sounds = {"restoreClips 0", "pickupClip 0"}},
      {.health = 1.0f, .after = 2.0f, .sounds = {"restoreClips 0", "pickupClip 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health);
    const PlayerRig rig = Enter();
    rig.status->health = c.health;
    const ClipsPlayed plays;
    rig.status->Heal();
    EXPECT_EQ(rig.status->health, c.after);
    EXPECT_FLOAT_EQ(rig.hud->healthBar->value(), c.after / 3.0f);
    EXPECT_EQ(plays.Names(), c.sounds);
  }
}

// Every death stops the player where it is; then each cause has its state, sounds and camera.
TEST_F(PlayerStatusTest, DieByCause) {
  struct Case {
    const char* name;
    int cause;
    int deathState = 0;
    int scene = 3;
    int state;  // 7 is where it stood
    bool kinematic = false;
    bool follows;
    float fogEnd = 300.0f;
    std::vector<std::string> sounds;
    bool wallSliding = true;
    // The loops stopped: the hold loop always, the wall slide's while sliding.
    std::vector<std::string> stops = {"wallSlideLoopClip 0", "holdLoopClip 0"};
  };
  const Case cases[] = {
      {.name = "a hit",
       .cause = 0,
       .deathState = 28,
       .state = 28,
       .follows = false,
       .sounds = {"deathClips 0"}},
      {.name = "a hit without a death state",
       .cause = 0,
       .state = 7,
       .follows = false,
       .sounds = {"deathClips 0"}},
      {.name = "a hit off the wall",
       .cause = 0,
       .deathState = 28,
       .state = 28,
       .follows = false,
       .sounds = {"deathClips 0"},
       .wallSliding = false,
       .stops = {"holdLoopClip 0"}},
      {.name = "vanishing in the first stage",
       .cause = 1,
       .state = 53,
       .kinematic = true,
       .follows = true,
       .fogEnd = 10.0f,
       .sounds = {"deathClips 1", "deathSceneClips 0"}},
      {.name = "vanishing in scene 4",
       .cause = 1,
       .scene = 4,
       .state = 53,
       .kinematic = true,
       .follows = true,
       .sounds = {"deathClips 1", "deathSceneClips 0"}},
      {.name = "vanishing in scene 6",
       .cause = 1,
       .scene = 6,
       .state = 53,
       .kinematic = true,
       .follows = true,
       .sounds = {"deathClips 1", "deathSceneClips 1"}},
      {.name = "vanishing in scene 20",
       .cause = 1,
       .scene = 20,
       .state = 53,
       .kinematic = true,
       .follows = true,
       .sounds = {"deathClips 1", "deathSceneClips 1"}},
      {.name = "the restart hazard", .cause = 2, .state = 7, .follows = false, .sounds = {"deathClips 2"}},
      {.name = "a crush", .cause = 3, .state = 51, .follows = true, .sounds = {"deathClips 3"}},
      {.name = "an unknown cause", .cause = 7, .state = 7, .follows = false, .sounds = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderSettings::SetFogEndDistance(300.0f);
    Ref<FollowCamera> camera;
    Ref<GameObject> platform;
    const PlayerRig rig = Enter({.scene = c.scene}, [&](PlayerRig& r) {
      camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
      platform = GameObject::Create("Platform");
      r.player->transform().SetParent(&platform->transform());
    });
    rig.animation->SetState(7);
    rig.actions->SetActionsEnabled(true);
    rig.body->SetIsKinematic(true);
    rig.capsule->SetCenter(Vector3(0.4f, 1.0f, 0.0f));
    rig.controller->isOnRope = rig.controller->isHanging = true;
    rig.controller->isWallSliding = c.wallSliding;
    rig.outfit->ApplyAltOutfit();
    for (const int shown : {1, 9, 15}) rig.holderObjects[shown]->SetActive(true);
    AudioManager::instance->SetLoop(true, FirstClip(rig.sounds->wallSlideLoopClip));
    AudioManager::instance->SetLoop(true, FirstClip(rig.sounds->holdLoopClip));
    const ClipsPlayed plays;

    rig.status->Die(c.cause, c.deathState);

    EXPECT_EQ(rig.status->health, 0.0f);
    EXPECT_EQ(rig.hud->healthBar->value(), 0.0f);
    EXPECT_TRUE(rig.animation->isDead);
    EXPECT_FALSE(rig.actions->ActionsEnabled());
    EXPECT_FALSE(flow->controlEnabled);
    EXPECT_EQ(rig.capsule->center(), Vector3(0.0f, 0.75f, 0.0f));
    EXPECT_FALSE(rig.controller->isWallSliding || rig.controller->isOnRope || rig.controller->isHanging);
    EXPECT_EQ(rig.bodyRenderer->sharedMaterial(), rig.materials[0]);
    for (const Ref<GameObject>& object : rig.holderObjects) EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(rig.State(), c.state);
    EXPECT_EQ(rig.body->isKinematic(), c.kinematic);
    EXPECT_EQ(camera->followEnabled, c.follows);
    EXPECT_EQ(RenderSettings::fogEndDistance(), c.fogEnd);
    EXPECT_EQ(plays.Names(), c.sounds);
    EXPECT_EQ(plays.Names(AudioEventKind::Stop), c.stops);
    // Only the vanishing player leaves what it stood on and hides its pieces.
    EXPECT_EQ(rig.player->transform().parent() == nullptr, c.cause == 1);
    EXPECT_EQ(rig.pieces[0]->activeSelf(), c.cause != 1);
    EXPECT_EQ(Errors(), "");
  }
}

// A kind-2 boss answers the death with its two routines, started by name; other kinds, or a boss whose
// object is off, do nothing.
TEST_F(PlayerStatusTest, DieTellsAKind2Boss) {
  struct Case {
    int kind;
    bool active = true;
    bool starts;
  };
  const Case cases[] = {
      {.kind = 2, .starts = true},
      {.kind = 0, .starts = false},
      {.kind = 2, .active = false, .starts = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.active ? "" : ", off"));
    Ref<Boss> boss;
    const PlayerRig rig = Enter({}, [&](PlayerRig&) {
      boss = GameObject::Create("Boss")->AddComponent<Boss>();
      boss->kind = c.kind;
    });
    boss->gameObject().SetActive(c.active);
    log().Clear();
    rig.status->Die(0, 28);
    // The routines come with the fights: today a start by name shows as the missing routine's line.
    const std::vector<std::string> expected = {"Boss has no routine named Kind2PlayerDownRoutine",
                                               "Boss has no routine named Kind2ObjectShrinkRoutine"};
    std::vector<std::string> started;
    for (const std::string& line : log().Messages(LogLevel::Verbose)) {
      if (line.starts_with("Boss ")) started.push_back(line);
    }
    EXPECT_EQ(started, c.starts ? expected : std::vector<std::string>{});
  }
}

// The enemies stop colliding in the rooms whose contents are there and active in the scene; the
// enemies of a room whose contents, or what holds them, went off after they woke are left as they are.
TEST_F(PlayerStatusTest, DieDisablesTheEnemiesOfActiveRoomsOnly) {
  struct Room {
    const char* name;
    bool hasContent = true;
    bool contentOff = false;  // the content root, switched off once the scene runs
    bool holderOff = false;   // the object above an active content root, likewise
    bool disabled;
  };
  const Room rooms[] = {
      {.name = "Room 0", .disabled = true},
      {.name = "Room 1", .contentOff = true, .disabled = false},
      {.name = "Room 2", .hasContent = false, .disabled = false},
      {.name = "Room 3", .holderOff = true, .disabled = false},
      {.name = "Room 4", .disabled = true},
  };
  std::vector<std::vector<Ref<BoxCollider>>> colliders(std::size(rooms));
  std::vector<Ref<GameObject>> holders, contents;
  const PlayerRig rig = Enter({}, [&](PlayerRig&) {
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
      const Room& room = rooms[i];
      Ref<LevelRoom> r = GameObject::Create(room.name)->AddComponent<LevelRoom>();
      flow->rooms.push_back(r);
      holders.push_back(GameObject::Create(std::string(room.name) + " holder"));
      contents.push_back(HudRig::Child(holders.back(), std::string(room.name) + " content"));
      if (!room.hasContent) continue;
      r->contentRoot = contents.back();
      Ref<GameObject> enemy = HudRig::Child(r->contentRoot, "Enemy");
      Ref<GameObject> nested = HudRig::Child(HudRig::Child(r->contentRoot, "Nested enemy"), "Body");
      for (const Ref<GameObject>& e : {enemy, nested}) {
        colliders[i].push_back(e->AddComponent<BoxCollider>());
        e->AddComponent<EnemyAI>();
      }
    }
  });
  for (std::size_t i = 0; i < std::size(rooms); ++i) {
    if (rooms[i].contentOff) contents[i]->SetActive(false);
    if (rooms[i].holderOff) holders[i]->SetActive(false);
  }
  rig.status->Die(0, 28);
  for (std::size_t i = 0; i < std::size(rooms); ++i) {
    SCOPED_TRACE(rooms[i].name);
    for (const Ref<BoxCollider>& collider : colliders[i]) EXPECT_EQ(collider->enabled(), !rooms[i].disabled);
  }
  EXPECT_EQ(Errors(), "");
}

// The trace shows the health as it is set up and every time it changes.
TEST_F(PlayerStatusTest, TheTraceShowsEveryChangeOfHealth) {
  RunTraceRecorder trace;
  const PlayerRig rig = Enter();
  rig.status->TakeDamage(1.0f, 50);
  rig.status->Heal();
  rig.status->Heal();
  rig.status->TakeDamage(3.0f, 18);
  EXPECT_EQ(trace.NotesOf("health"),
            (std::vector<std::string>{"health: 3 / 3 (set up)", "health: 2 / 3 (hit for 1)",
                                      "health: 3 / 3 (healed)", "health: 0 / 3 (died, cause 0)"}));
}

// A scene that saves as it starts saves the health and energy the player has set up, not the values
// they had before the first frame.
TEST_F(PlayerStatusTest, TheStartSaveTakesTheSetUpHealthAndEnergy) {
  const PlayerRig rig =
      Enter({.scene = 5}, [](PlayerRig&) { GameObject::Create("Saves")->AddComponent<SaveManager>(); });
  const std::optional<SaveData> saved = saves::SaveGame::Load<SaveData>(SaveManager::SlotId(0));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->checkpointScene, 5);
  EXPECT_EQ(saved->health, 3.0f);
  EXPECT_EQ(saved->energy, 100.0f);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
