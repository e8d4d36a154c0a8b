#include "levels/hub/LevelDirector.h"

#include <string>

#include <fmt/format.h>

#include "dialogue/NpcTalker.h"
#include "enemies/FleeingCreatureAI.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "platform/ui/UILocalize.h"
#include "player/PlayerCharacterRig.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {

void LevelDirector::Reflect(ClassBuilder<LevelDirector>& c) {
  c.Field("exitTarget", &LevelDirector::exitTarget);
  c.Field("stageSpawnPoints0", &LevelDirector::stageSpawnPoints0);
  c.Field("stageSpawnPoints1", &LevelDirector::stageSpawnPoints1);
  c.Field("stageSpawnPoints2", &LevelDirector::stageSpawnPoints2);
  c.Field("stageSpawnPoints3", &LevelDirector::stageSpawnPoints3);
  c.Field("stageSpawnPoints4", &LevelDirector::stageSpawnPoints4);
  c.Field("stage", &LevelDirector::stage);
  c.Field("stageRoots", &LevelDirector::stageRoots);
  c.Field("exiting", &LevelDirector::exiting);
  c.Field("controlEnabled", &LevelDirector::controlEnabled);
  c.Field("npcStateObjects", &LevelDirector::npcStateObjects);
  c.Field("npcs", &LevelDirector::npcs);
  c.Field("stageTextObject", &LevelDirector::stageTextObject);
  c.Field("progressLabelObject", &LevelDirector::progressLabelObject);
  c.Field("stageObjectsA", &LevelDirector::stageObjectsA);
  c.Field("stageObjectsB", &LevelDirector::stageObjectsB);
  c.Field("companionCollider", &LevelDirector::companionCollider);
  c.Field("companionBlocker", &LevelDirector::companionBlocker);
  c.Field("eventPointA", &LevelDirector::eventPointA);
  c.Field("animObject", &LevelDirector::animObject);
  c.Field("eventPointB", &LevelDirector::eventPointB);
  c.Field("sunLight", &LevelDirector::sunLight);
  c.Field("objectiveMarker", &LevelDirector::objectiveMarker);
  c.Field("creature", &LevelDirector::creature);
  c.Field("growObject", &LevelDirector::growObject);
  c.Field("collidersA", &LevelDirector::collidersA);
  c.Field("collidersB", &LevelDirector::collidersB);
  c.Field("stage2Object", &LevelDirector::stage2Object);
  c.Field("bossGateObjects", &LevelDirector::bossGateObjects);
  c.Field("stage3Object", &LevelDirector::stage3Object);
  c.Field("stage4BossObject", &LevelDirector::stage4BossObject);
  c.Field("terrain", &LevelDirector::terrain);
  c.Field("lowStageBehaviour", &LevelDirector::lowStageBehaviour);
  c.Field("skyboxes", &LevelDirector::skyboxes);
  c.Field("finaleActor", &LevelDirector::finaleActor);
  c.Field("finaleObject", &LevelDirector::finaleObject);
  c.Method("ApplyStage", &LevelDirector::ApplyStage);
  c.Method(kRefreshProgressLabel, &LevelDirector::RefreshProgressLabel);
  c.Method(kHideFirstObjectB, &LevelDirector::HideFirstObjectB);
  c.Method(kLoadExitScene, &LevelDirector::LoadExitScene);
  c.Coroutine(kFirstVisitRoutine, &LevelDirector::FirstVisitRoutine);
  c.Coroutine(kStageSwitchRoutine, &LevelDirector::StageSwitchRoutine);
  c.Coroutine(kHelpCharacterRoutine, &LevelDirector::HelpCharacterRoutine);
  c.Coroutine(kGrowRevealRoutine, &LevelDirector::GrowRevealRoutine);
  c.Coroutine(kCharacterAnimRoutine, &LevelDirector::CharacterAnimRoutine);
  RegisterInstance(c);
}

void LevelDirector::Awake() {
  BecomeInstance();
  if (PersistentSession::instance) stage = PersistentSession::instance->hubEntryRoom;
  // The entry room comes from the scene that was left; a stage the hub does not have would index past
  // the stage roots and the pickup flags.
  if (!IsStage(stage)) {
    Debug::LogWarning(fmt::format("LevelDirector: the hub has no stage {}; stage 0 is shown", stage), this);
    stage = 0;
  }
  Time::SetTimeScale(1.0f);
  lowStageBehaviour = GetComponent<LowStageBehaviour>();
}

void LevelDirector::Start() {
  finaleActor->SetActive(false);
  finaleObject->SetActive(false);
  if (const Ref<Camera> camera = Camera::main()) {
    if (const Ref<ScreenFadeOverlay> fade = camera->GetComponent<ScreenFadeOverlay>()) {
      fade->SetColor(Color::black());
      fade->FadeTo(Color::clear(), kStartFadeSeconds);
    }
  }
  for (int i = 0; i < static_cast<int>(stageRoots.size()); ++i) At(stageRoots, i)->SetActive(i == stage);
  PlayerCharacterRig& rig = *PlayerCharacterRig::instance;
  rig.SetEnabled(true);
  rig.SetPose();
  ApplyStage();
  if (SaveManager::current.hubIntroState != 0) {
    SaveManager::SaveCheckpoint(0, rig.transform().position(), GameScenes::kHub, stage, true, false);
  } else {
    StartCoroutine(FirstVisitRoutine());
  }
  RefreshTalkers();
  RefreshProgressLabel();
  if (PersistentSession::instance) PersistentSession::instance->checkpointLoad = false;
}

void LevelDirector::RefreshTalkers() const {
  for (const Ref<GameObject>& npc : npcs) {
    if (const Ref<NpcTalker> talker = Needed(npc->GetComponent<NpcTalker>(), *npc))
      talker->RefreshThresholdDialogue(false);
  }
}

void LevelDirector::ReportMissing(const GameObject& object, const std::type_info& type) const {
  Debug::LogError(fmt::format("LevelDirector: {} has no {}; the set-up goes on without it", object.name(),
                              ShortTypeName(type)),
                  this);
}

const std::vector<Vector3>& LevelDirector::StageSpawnPoints(int stageNumber) const {
  switch (stageNumber) {
    case 0:
      return stageSpawnPoints0;
    case 1:
      return stageSpawnPoints1;
    case 2:
      return stageSpawnPoints2;
    case 3:
      return stageSpawnPoints3;
    case 4:
      return stageSpawnPoints4;
    default:
      throw ScriptError(fmt::format("LevelDirector: no hub stage {}", stageNumber));
  }
}

void LevelDirector::SetCollidersEnabled(std::span<const int> first, std::span<const int> second) {
  for (const int i : first) {
    if (InRange(collidersA, i)) collidersA[static_cast<std::size_t>(i)]->SetEnabled(true);
  }
  for (const int i : second) {
    if (InRange(collidersB, i)) collidersB[static_cast<std::size_t>(i)]->SetEnabled(true);
  }
}

void LevelDirector::RefreshProgressLabel() {
  SaveData& save = SaveManager::current;
  if (!HubSaveFlags::BossStageCleared(save, 0)) {
    progressLabelObject->SetActive(false);
    return;
  }
  progressLabelObject->SetActive(true);
  const std::string key = HubSaveFlags::BossStageCleared(save, kLastBossStage)
                              ? std::string(HubTexts::kProgressDoneKey)
                              : fmt::format("{}{}", HubTexts::kProgressKeyPrefix, save.storyProgress);
  SetTextKey(*progressLabelObject, key);
}

void LevelDirector::HideFirstObjectB() { At(stageObjectsB, 0)->SetActive(false); }

void LevelDirector::SetTextKey(GameObject& object, std::string_view key) const {
  if (const Ref<ui::UILocalize> label = Needed(object.GetComponentInChildren<ui::UILocalize>(true), object))
    label->SetKey(key);
}

}  // namespace vg
