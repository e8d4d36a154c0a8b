#include "levels/CheckpointRespawn.h"

#include "dialogue/NpcConversation.h"
#include "dialogue/NpcTalker.h"
#include "levels/CheckpointRespawnRoutine1.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kEarlyProgressEnd = 6;  // the early object stays up to this progress
constexpr int kProgressTen = 10;

}  // namespace

void CheckpointRespawn::Reflect(ClassBuilder<CheckpointRespawn>& c) {
  c.Field("cutsceneCameraA", &CheckpointRespawn::cutsceneCameraA);
  c.Field("mainCamera", &CheckpointRespawn::mainCamera);
  c.Field("cutsceneCameraB", &CheckpointRespawn::cutsceneCameraB);
  c.Field("characterA", &CheckpointRespawn::characterA);
  c.Field("shotEndCollider", &CheckpointRespawn::shotEndCollider);
  c.Field("pickupGateCollider", &CheckpointRespawn::pickupGateCollider);
  c.Field("flagHiddenObject", &CheckpointRespawn::flagHiddenObject);
  c.Field("characterB", &CheckpointRespawn::characterB);
  c.Field("earlyProgressObject", &CheckpointRespawn::earlyProgressObject);
  c.Field("aftermathObject", &CheckpointRespawn::aftermathObject);
  c.Field("encounterEnemy", &CheckpointRespawn::encounterEnemy);
  c.Field("reservedValueA", &CheckpointRespawn::reservedValueA);
  c.Field("reservedValueB", &CheckpointRespawn::reservedValueB);
  c.Field("aftermathCollider", &CheckpointRespawn::aftermathCollider);
  c.Field("progressTenCollider", &CheckpointRespawn::progressTenCollider);
  c.Field("soundObject", &CheckpointRespawn::soundObject);
  c.Method("Respawn", &CheckpointRespawn::Respawn);
  c.Method("RefreshProgressObjects", &CheckpointRespawn::RefreshProgressObjects);
  c.Coroutine(kRunEventRoutine, &CheckpointRespawn::RunEvent);
  RegisterInstance(c);
}

void CheckpointRespawn::Awake() { BecomeInstance(); }

void CheckpointRespawn::Start() {
  mainCamera = Camera::main();
  RefreshProgressObjects();
}

void CheckpointRespawn::RefreshProgressObjects() {
  const SaveData& record = SaveManager::current;
  const int progress = record.storyProgress;
  if (progress <= kEarlyProgressEnd) {
    earlyProgressObject->SetActive(true);
    earlyProgressObject->GetComponentInChildren<NpcConversation>()->talkEnabled = true;
    if (progress > 0) progressTenCollider->SetEnabled(false);
  } else {
    earlyProgressObject->SetActive(false);
    progressTenCollider->SetEnabled(progress == kProgressTen);
  }
  if (record.respawnFlag) {
    encounterEnemy->gameObject().SetActive(false);
    Transform& aftermath = aftermathObject->transform();
    Transform& character = *aftermath.GetChild(0);
    character.SetPosition(kAftermathPosition);
    character.SetRotation(Quaternion::Euler(0.0f, kAftermathYaw, 0.0f));
    aftermath.GetChild(1)->gameObject().SetActive(false);
    NpcConversation& talk = *character.GetChild(1)->gameObject().GetComponent<NpcConversation>();
    talk.key = std::string(record.pickupCount != 0 ? kAftermathKeyWithPickup : kAftermathKeyWithoutPickup);
    pickupGateCollider->SetEnabled(record.pickupCount == 0);
    aftermathCollider->SetEnabled(false);
  }
  if (record.stageCompleted3) flagHiddenObject->SetActive(false);
  RunTrace::Note("story", fmt::format("progress objects refreshed for progress {}{}{}", progress,
                                      record.respawnFlag ? ", after the encounter" : "",
                                      record.stageCompleted3 ? ", the exit reached" : ""));
}

void CheckpointRespawn::Respawn() {
  RunTrace::Note("story", "the encounter ends");
  GameFlowManager& flow = *GameFlowManager::instance;
  flow.controlEnabled = true;
  PlayerEquipment::instance->itemActive = false;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (!actions.ActionsEnabled()) actions.SetActionsEnabled(true);
  encounterEnemy->gameObject().SetActive(false);
  SaveManager::current.respawnFlag = true;
  SaveManager::SaveCheckpoint(0, PlayerController::instance->cachedTransform->position(), GameScenes::kFirstStage,
                              flow.currentRoom, true, false);
  AchievementTracker::instance->Unlock(kEncounterAchievement);
  AudioManager::instance->StartCoroutine(AudioManager::kCrossfadeMusic,
                                         Value(std::string(AudioManager::kWoodsMusic)));
  RefreshProgressObjects();
  Physics::IgnoreLayerCollision(kPlayerLayer, kEnemyLayer, false);
}

Coroutine CheckpointRespawn::RunEvent(int kind) {
  CheckpointRespawnRoutine1 routine;
  routine.kind = kind;
  co_await routine.Run(Ref<CheckpointRespawn>(this));
}

}  // namespace vg
