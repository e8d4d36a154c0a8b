#include "levels/StageExitTrigger.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/SaveData.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kMusicChannel = 0;  // FadeRoutine's channels
constexpr int kAmbienceChannel = 1;

using Flag = bool SaveData::*;
constexpr int kInHub = -1;        // the checkpoint goes to the hub
constexpr int kCurrentRoom = -2;  // the checkpoint stays in the room the player is in

struct ExitRow {
  int scene;
  Flag exitFlag;
  int stageRoom;    // the room of a checkpoint kept in the stage, or kInHub, or kCurrentRoom
  Flag bossBeaten;  // the boss ahead, in scene + 1; none: the stage leads to the hub
};

constexpr ExitRow kExits[] = {
    {GameScenes::kOpening, &SaveData::stageCompleted2, kInHub, nullptr},
    {GameScenes::kFirstStage, &SaveData::stageCompleted3, kInHub, nullptr},
    {4, &SaveData::stageCompleted4, 19, &SaveData::bossStageCleared1},
    {GameScenes::kThirdSideStage, &SaveData::stageCompleted6, 9, &SaveData::bossStageCleared2},
    {GameScenes::kIceStage, &SaveData::stageCompleted8, 15, &SaveData::bossStageCleared3},
    {GameScenes::kFifthSideStage, &SaveData::stageCompleted10, kCurrentRoom, &SaveData::bossStageCleared4},
    {GameScenes::kSwitchStage, &SaveData::stageCompleted12, kInHub, nullptr},
    {GameScenes::kFinale, &SaveData::stageCompleted14, kInHub, nullptr},
};

const ExitRow* ExitOf(int scene) {
  for (const ExitRow& row : kExits) {
    if (row.scene == scene) return &row;
  }
  return nullptr;
}

}  // namespace

void StageExitTrigger::Reflect(ClassBuilder<StageExitTrigger>& c) {
  c.Field("hubEntryType", &StageExitTrigger::hubEntryType);
  c.Field("hubEntryRoom", &StageExitTrigger::hubEntryRoom);
  c.Field("exitToRight", &StageExitTrigger::exitToRight);
}

std::optional<int> StageExitTrigger::BossAhead(int scene, const SaveData& save) {
  const ExitRow* row = ExitOf(scene);
  if (!row || !row->bossBeaten || save.*row->bossBeaten) return std::nullopt;
  return scene + 1;
}

void StageExitTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.SetActionsEnabled(false);
  actions.walkInDirection = exitToRight ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(-1.0f, 0.0f, 0.0f);
  actions.walkIn = true;
  FollowCamera::instance->followEnabled = false;
  AudioManager& audio = *AudioManager::instance;
  const bool music = audio.musicSource->volume() > 0.0f;
  const bool ambience = audio.ambienceSource->volume() > 0.0f;
  if (music) audio.StartCoroutine(AudioManager::kFadeRoutine, kMusicChannel);
  if (ambience) audio.StartCoroutine(AudioManager::kFadeRoutine, kAmbienceChannel);
  RunTrace::Note("exit", fmt::format("{}: the player walks out to the {}{}{}", gameObject().name(),
                                     exitToRight ? "right" : "left", music ? ", music fading" : "",
                                     ambience ? ", ambience fading" : ""));
  SaveStageProgress();
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (const std::optional<int> boss = BossAhead(scene, SaveManager::current)) {
    GameFlowManager::instance->EndLevel(*boss, 0, 0);
  } else {
    GameFlowManager::instance->EndLevel(GameScenes::kHub, hubEntryType, hubEntryRoom);
  }
}

void StageExitTrigger::SaveStageProgress() {
  SaveData& save = SaveManager::current;
  const int scene = SceneManager::GetActiveScene().buildIndex;
  const ExitRow* row = ExitOf(scene);
  if (!row) {
    RunTrace::Note("exit", fmt::format("scene {} keeps no exit flag; nothing saved", scene));
    return;
  }
  save.*row->exitFlag = true;
  if (scene == GameScenes::kIceStage) save.worldVariantA = 1;        // daylight from now on
  if (scene == GameScenes::kFifthSideStage) save.worldVariantB = 0;  // lit from now on
  RunTrace::Note("exit", fmt::format("scene {}'s exit flag set", scene));
  if (row->stageRoom == kInHub) {
    SaveManager::SaveCheckpoint(0, Vector3::zero(), GameScenes::kHub, hubEntryRoom, true, false);
    return;
  }
  const int room = row->stageRoom == kCurrentRoom ? GameFlowManager::instance->currentRoom : row->stageRoom;
  const Vector3 position =
      PlayerController::instance->cachedTransform->position() - Vector3(kCheckpointBehind, 0.0f, 0.0f);
  SaveManager::SaveCheckpoint(0, position, scene, room, true, false);
}

}  // namespace vg
