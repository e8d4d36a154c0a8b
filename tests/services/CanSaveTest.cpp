#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/HazardState.h"
#include "levels/hub/LevelDirector.h"
#include "levels/SceneLightingManager.h"
#include "platform/saves/SaveGame.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/services/HudRig.h"

namespace vg::test {
namespace {

// One moment of play: the scene, what it holds and how long it has run.
struct Moment {
  const char* name;
  int scene = 3;
  bool flow = true;
  int room = 1;
  bool levelCompleted = false;
  bool bossDefeated = false;
  bool boss = false;
  bool dark = false;
  bool fog = false;
  bool player = true;
  bool grounded = true;
  bool riding = false;
  bool dead = false;
  float health = 3.0f;
  bool rig = false;
  bool rigControl = true;
  bool director = true;
  bool directorControl = true;
  bool dialogueOpen = false;
  float seconds = 3.0f;  // since the level loaded
  bool checkpointSave = true;
  bool needGround = false;
  bool allowed = true;
};

class CanSaveTest : public GameTest {
 protected:
  void Play(const Moment& m) {
    LoadScene(m.scene, [&m] {
      if (m.flow) {
        Ref<GameObject> object = GameObject::Create("GameFlow");
        Ref<GameFlowManager> flow = object->AddComponent<GameFlowManager>();
        flow->currentRoom = m.room;
        flow->levelCompleted = m.levelCompleted;
        flow->bossDefeated = m.bossDefeated;
        object->AddComponent<HazardState>()->inLethalFog = m.fog;
      }
      if (m.boss) GameObject::Create("Boss")->AddComponent<Boss>();
      GameObject::Create("Lighting")->AddComponent<SceneLightingManager>()->darkness = m.dark;
      if (m.player) {
        Ref<GameObject> player = GameObject::Create("Player");
        player->AddComponent<PlayerController>()->surfaceContact = m.grounded;
        player->AddComponent<PlayerAnimation>()->isDead = m.dead;
        player->AddComponent<PlayerStatus>();
        HudRig::Build();  // where the player finds its health bar
        if (m.riding) player->transform().SetParent(&GameObject::Create("Platform")->transform(), false);
      }
      if (m.rig)
        GameObject::Create("Character")->AddComponent<PlayerCharacterRig>()->controlEnabled = m.rigControl;
      if (m.director)
        GameObject::Create("Director")->AddComponent<LevelDirector>()->controlEnabled = m.directorControl;
      GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>()->dialogueOpen = m.dialogueOpen;
    });
    Frames(static_cast<int>(m.seconds / kDt + 0.5f));
    // The health the player has come down to by now; it started full.
    if (m.player) PlayerStatus::instance->health = m.health;
    // The arena's set-up starts the fight undecided on the first frame; the boss is beaten since.
    if (m.flow && m.boss) GameFlowManager::instance->bossDefeated = m.bossDefeated;
  }
};

TEST_F(CanSaveTest, TheFirstRuleThatAppliesDecides) {
  const std::vector<Moment> moments{
      {.name = "a stage with the player on the ground"},
      {.name = "the finale before its end", .scene = 14, .allowed = false},
      {.name = "the finale once completed", .scene = 14, .levelCompleted = true},
      {.name = "the last boss before its defeat", .scene = 15, .allowed = false},
      {.name = "the last boss beaten", .scene = 15, .bossDefeated = true},
      {.name = "an ending scene before its end", .scene = 20, .allowed = false},
      {.name = "an ending scene without a game flow", .scene = 23, .flow = false, .allowed = false},
      {.name = "an ending scene once completed", .scene = 18, .levelCompleted = true},
      {.name = "a boss still fighting", .scene = 5, .boss = true, .allowed = false},
      {.name = "a boss beaten", .scene = 5, .bossDefeated = true, .boss = true},
      {.name = "the dark scene while dark", .scene = 12, .dark = true, .allowed = false},
      {.name = "the dark scene in the lethal fog", .scene = 12, .fog = true, .allowed = false},
      {.name = "darkness elsewhere counts for nothing", .scene = 10, .dark = true, .fog = true},
      {.name = "riding a moving object", .riding = true, .allowed = false},
      {.name = "riding in the one scene that allows it", .scene = 11, .riding = true},
      {.name = "dead", .dead = true, .allowed = false},
      {.name = "below one health", .health = 0.9f, .allowed = false},
      {.name = "at one health", .health = 1.0f},
      {.name = "airborne, a checkpoint that needs no ground", .grounded = false},
      {.name = "airborne, a checkpoint that needs ground",
       .grounded = false,
       .needGround = true,
       .allowed = false},
      {.name = "airborne, a save from the menus",
       .grounded = false,
       .checkpointSave = false,
       .allowed = false},
      {.name = "on the ground, a save from the menus", .checkpointSave = false},
      {.name = "the hub in its first second",
       .scene = 1,
       .player = false,
       .rig = true,
       .rigControl = false,
       .seconds = 0.5f},
      {.name = "the hub under control", .scene = 1, .player = false, .rig = true},
      {.name = "the hub with the character held",
       .scene = 1,
       .player = false,
       .rig = true,
       .rigControl = false,
       .allowed = false},
      {.name = "the hub with the director holding control",
       .scene = 1,
       .player = false,
       .rig = true,
       .directorControl = false,
       .allowed = false},
      {.name = "the hub without a director",
       .scene = 1,
       .player = false,
       .rig = true,
       .director = false,
       .allowed = false},
      {.name = "the hub held during a dialogue",
       .scene = 1,
       .player = false,
       .rig = true,
       .rigControl = false,
       .dialogueOpen = true},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    Play(m);
    EXPECT_EQ(SaveManager::CanSave(m.checkpointSave, m.needGround), m.allowed);
  }
}

TEST_F(CanSaveTest, EarlyInTheFirstRoomACheckpointIsSavedWhateverThePlayerIsDoing) {
  const std::vector<Moment> moments{
      {.name = "airborne", .room = 0, .grounded = false, .seconds = 1.0f, .needGround = true},
      {.name = "dead", .room = 0, .dead = true, .seconds = 1.0f},
      {.name = "riding", .room = 0, .riding = true, .seconds = 1.0f},
      {.name = "a boss still fighting", .scene = 5, .room = 0, .boss = true, .seconds = 1.0f},
      {.name = "the second room", .room = 1, .dead = true, .seconds = 1.0f, .allowed = false},
      {.name = "after two seconds", .room = 0, .dead = true, .seconds = 2.5f, .allowed = false},
      {.name = "the finale", .scene = 14, .room = 0, .seconds = 1.0f, .allowed = false},
      {.name = "the last boss", .scene = 15, .room = 0, .seconds = 1.0f, .allowed = false},
      {.name = "no game flow", .flow = false, .dead = true, .seconds = 1.0f, .allowed = false},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    Play(m);
    saves::SaveGame::Delete(SaveManager::SlotId(0));
    EXPECT_EQ(
        SaveManager::SaveCheckpoint(0, Vector3(2, 1, 0), m.scene, m.room, m.checkpointSave, m.needGround),
        m.allowed);
    EXPECT_EQ(saves::SaveGame::Exists(SaveManager::SlotId(0)), m.allowed);
  }
}

}  // namespace
}  // namespace vg::test
