#include "services/SaveManager.h"

#include <fmt/format.h>

#include "bosses/Boss.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/HazardState.h"
#include "levels/hub/LevelDirector.h"
#include "levels/SceneLightingManager.h"
#include "platform/core/Core.h"
#include "platform/core/DateTime.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"

namespace vg {
namespace {

constexpr int kDarkScene = GameScenes::kSwitchStage;
// The one scene where the player may save while riding a moving object.
constexpr int kRideSaveScene = 11;
constexpr float kHubSaveDelay = 1.0f;
// A save in the first room this early in a level goes ahead even where the rules would refuse it.
constexpr float kEarlySaveWindow = 2.0f;
constexpr float kLowestSavedHealth = 1.0f;
constexpr float kIndicatorSeconds = 1.0f;
constexpr int kNoItem = 5;

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

bool LevelCompleted() { return GameFlowManager::instance && GameFlowManager::instance->levelCompleted; }
bool BossDefeated() { return GameFlowManager::instance && GameFlowManager::instance->bossDefeated; }

bool InLethalFog() {
  if (!GameFlowManager::instance) return false;
  const Ref<HazardState> hazard = GameFlowManager::instance->GetComponent<HazardState>();
  return hazard && hazard->inLethalFog;
}

// The side-view player's rules; true when the player may save as it stands.
bool PlayerAllowsSave(int scene, bool checkpointSave, bool needGround) {
  const PlayerController& player = *PlayerController::instance;
  if (player.transform().parent() && scene != kRideSaveScene) return false;
  if (PlayerAnimation::instance && PlayerAnimation::instance->isDead) return false;
  if (PlayerStatus::instance && PlayerStatus::instance->health < kLowestSavedHealth) return false;
  return player.HasSurfaceContact() || (checkpointSave && !needGround);
}

bool EarlySaveAllowed() {
  const int scene = ActiveScene();
  return GameFlowManager::instance && GameFlowManager::instance->currentRoom == 0 &&
         Time::timeSinceLevelLoad() < kEarlySaveWindow && scene != GameScenes::kFinale &&
         scene != GameScenes::kLastBossArena;
}

// In the opening the indicator waits for the opening dialogue; the story reel shows none.
bool ShowsIndicator(int scene) {
  if (scene == GameScenes::kStoryReel) return false;
  return scene != GameScenes::kOpening || SaveManager::current.openingDialogueDone;
}

}  // namespace

void SaveManager::Reflect(ClassBuilder<SaveManager>& c) {
  c.Field("deleteAllPreferences", &SaveManager::deleteAllPreferences);
  c.Coroutine(kSaveManagerRoutine, &SaveManager::SaveManagerRoutine);
  RegisterInstance(c, [] {
    current = SaveData{};
    selectedSlot = 0;
    recordAheadOfFile = false;
  });
}

void SaveManager::Awake() {
  BecomeInstance();
  const int scene = ActiveScene();
  if (scene > GameScenes::kTitle) {
    // Nothing is written for a first play: the first checkpoint writes the file. Where the file is
    // behind the record in play (it could not be read or written), the record is all that is left of
    // the progress and stays.
    bool damaged = false;
    if (recordAheadOfFile) {
      Debug::Log(
          "SaveManager: the current-progress file is behind the record in play (it could not be read or "
          "written); the game goes on with the record in play");
    } else if (std::optional<SaveData> saved = ReadSlot(0, &damaged)) {
      current = std::move(*saved);
    } else if (!damaged) {
      current = SaveData{};
    }
  } else if (scene == GameScenes::kTitle) {
    // An installation without slots has nothing to reset; one with slots but without the reset key
    // starts once from a fresh record.
    if (!PlayerPrefs::HasKey(PreferenceKeys::kSaveSlots))
      PlayerPrefs::SetInt(PreferenceKeys::kRecordReset, 1);
    if (!PlayerPrefs::HasKey(PreferenceKeys::kRecordReset)) {
      current = SaveData{};
      PlayerPrefs::SetInt(PreferenceKeys::kRecordReset, 1);
    }
  }
  if (deleteAllPreferences) PlayerPrefs::DeleteAll();
}

void SaveManager::Update() {
  if (instance.get() != this) return;
  const Ref<InputBindingsManager>& bindings = InputBindingsManager::instance;
  if (bindings && bindings->actions.quickSave.WasReleased()) QuickSave();
}

void SaveManager::QuickSave() {
  const int scene = ActiveScene();
  if (scene == GameScenes::kHub) {
    const Ref<PlayerCharacterRig>& rig = PlayerCharacterRig::instance;
    if (!rig || !LevelDirector::instance) return;
    SaveCheckpoint(0, rig->transform().position(), scene, LevelDirector::instance->stage, true, true);
  } else if (PlayerController::instance && GameFlowManager::instance) {
    SaveCheckpoint(0, PlayerController::instance->transform().position(), scene,
                   GameFlowManager::instance->currentRoom, true, true);
  }
}

std::string SaveManager::SlotId(int slot) { return fmt::format("{}{}", kSlotPrefix, slot); }

bool SaveManager::CanSave(bool checkpointSave, bool needGround) {
  const int scene = ActiveScene();
  if (scene == GameScenes::kFinale && !LevelCompleted()) return false;
  if (scene == GameScenes::kLastBossArena && !BossDefeated()) return false;
  if (scene >= GameScenes::kFirstEnding && scene <= GameScenes::kLastEnding && !LevelCompleted())
    return false;
  if (Boss::instance && !BossDefeated()) return false;
  if (scene == kDarkScene) {
    if (SceneLightingManager::instance && SceneLightingManager::instance->darkness) return false;
    if (InLethalFog()) return false;
  }
  if (PlayerController::instance && !PlayerAllowsSave(scene, checkpointSave, needGround)) return false;
  const Ref<PlayerCharacterRig>& rig = PlayerCharacterRig::instance;
  if (!rig || Time::timeSinceLevelLoad() <= kHubSaveDelay) return true;
  if (rig->controlEnabled && LevelDirector::instance && LevelDirector::instance->controlEnabled) return true;
  return DialogueSequencer::instance && DialogueSequencer::instance->dialogueOpen;
}

bool SaveManager::SaveCheckpoint(int slot, Vector3 position, int scene, int room, bool checkpointSave,
                                 bool needGround) {
  if (!CanSave(checkpointSave, needGround) && !EarlySaveAllowed()) return false;
  current.checkpointX = position.x;
  current.checkpointY = position.y;
  current.checkpointZ = position.z;
  if (PlayerStatus::instance) current.health = PlayerStatus::instance->health;
  if (PlayerEquipment::instance) {
    current.energy = PlayerEquipment::instance->energy;
    StoreCurrentItem();
  }
  current.checkpointScene = scene;
  current.checkpointRoom = room;
  const DateTime now = DateTime::Now();
  current.slotLabel =
      now.ToString(kLabelDateFormat) + std::string(kLabelSeparator) + now.ToString(kLabelTimeFormat);
  current.menuSaveMarker = checkpointSave ? 0 : 1;
  // Each file is replaced whole or not at all, so a failed write leaves the save before it loadable.
  bool written = slot <= 0 || WriteSlot(slot, current, "SaveCheckpoint");
  written = WriteSlot(0, current, "SaveCheckpoint") && written;
  if (!written) return false;
  RunTrace::Note("saved", fmt::format("checkpoint in scene {}, room {}, at ({:g}, {:g}, {:g})", scene, room,
                                      position.x, position.y, position.z));
  if (ShowsIndicator(ActiveScene())) ShowSaveIndicator();
  return true;
}

void SaveManager::ShowSaveIndicator() {
  if (!HudMenuManager::instance) {
    Debug::LogWarning("SaveManager: this scene has no HudMenuManager to show the save indicator");
    return;
  }
  HudMenuManager::instance->ShowTimedMessage({}, kIndicatorSeconds, {}, false, {}, true);
}

void SaveManager::LoadCheckpoint() {
  if (!instance) {
    Debug::LogError(
        "SaveManager.LoadCheckpoint: this scene has no SaveManager; the checkpoint is not loaded");
    return;
  }
  if (PersistentSession* session = PersistentSession::instance.get()) {
    session->spawnPosition = Vector3(current.checkpointX, current.checkpointY, current.checkpointZ);
    if (current.checkpointRoom < GameScenes::kNoRoom) {
      if (current.checkpointScene == GameScenes::kHub) {
        session->hubEntryRoom = current.checkpointRoom;
      } else {
        session->entryRoom = current.checkpointRoom;
      }
    }
    session->targetScene = current.checkpointScene;
  }
  instance->StartCoroutine(kSaveManagerRoutine);
}

Coroutine SaveManager::SaveManagerRoutine() {
  int scene = current.checkpointScene;
  // A damaged record must not keep the game on the loading screen.
  if (scene == GameScenes::kLoading || !SceneManager::IsSceneInBuild(scene)) {
    Debug::LogError(fmt::format(
        "SaveManager: the checkpoint's scene {} cannot be loaded; the title scene loads instead", scene));
    scene = GameScenes::kTitle;
  }
  RunTrace::Note("loading", fmt::format("scene {}", scene));
  co_await SceneManager::LoadSceneAsync(scene);
}

void SaveManager::StartNewGame() {
  current = SaveData{};
  SaveCheckpoint(0, Vector3(0.0f, 0.0f, 0.0f), GameScenes::kOpening, 0, true, false);
}

void SaveManager::StoreCurrentItem() {
  const Ref<PlayerEquipment>& equipment = PlayerEquipment::instance;
  if (equipment && equipment->currentItemType >= 0 && equipment->currentItemType < kNoItem) {
    current.currentItem = equipment->currentItemType;
  }
}

}  // namespace vg
