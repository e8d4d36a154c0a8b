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

}  // namespace

void StageExitTrigger::Reflect(ClassBuilder<StageExitTrigger>& c) {
  c.Field("hubEntryType", &StageExitTrigger::hubEntryType);
  c.Field("hubEntryRoom", &StageExitTrigger::hubEntryRoom);
  c.Field("exitToRight", &StageExitTrigger::exitToRight);
}

std::optional<int> StageExitTrigger::BossAhead(int scene, const SaveData& save) {
  bool beaten = false;
  switch (scene) {
    case 4:
      beaten = save.bossStageCleared1;
      break;
    case GameScenes::kThirdSideStage:
      beaten = save.bossStageCleared2;
      break;
    case GameScenes::kIceStage:
      beaten = save.bossStageCleared3;
      break;
    case GameScenes::kFifthSideStage:
      beaten = save.bossStageCleared4;
      break;
    default:
      return std::nullopt;
  }
  if (beaten) return std::nullopt;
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
  bool* flag = nullptr;
  std::optional<int> stageRoom;  // the room of a checkpoint kept in the stage; none: in the hub
  switch (scene) {
    case GameScenes::kOpening:
      flag = &save.stageCompleted2;
      break;
    case GameScenes::kFirstStage:
      flag = &save.stageCompleted3;
      break;
    case 4:
      flag = &save.stageCompleted4;
      stageRoom = 19;
      break;
    case GameScenes::kThirdSideStage:
      flag = &save.stageCompleted6;
      stageRoom = 9;
      break;
    case GameScenes::kIceStage:
      flag = &save.stageCompleted8;
      save.worldVariantA = 1;  // daylight from now on
      stageRoom = 15;
      break;
    case GameScenes::kFifthSideStage:
      flag = &save.stageCompleted10;
      save.worldVariantB = 0;  // lit from now on
      stageRoom = GameFlowManager::instance->currentRoom;
      break;
    case GameScenes::kSwitchStage:
      flag = &save.stageCompleted12;
      break;
    case GameScenes::kFinale:
      flag = &save.stageCompleted14;
      break;
    default:
      RunTrace::Note("exit", fmt::format("scene {} keeps no exit flag; nothing saved", scene));
      return;
  }
  *flag = true;
  RunTrace::Note("exit", fmt::format("scene {}'s exit flag set", scene));
  if (stageRoom) {
    const Vector3 position =
        PlayerController::instance->cachedTransform->position() - Vector3(kCheckpointBehind, 0.0f, 0.0f);
    SaveManager::SaveCheckpoint(0, position, scene, *stageRoom, true, false);
  } else {
    SaveManager::SaveCheckpoint(0, Vector3::zero(), GameScenes::kHub, hubEntryRoom, true, false);
  }
}

}  // namespace vg
