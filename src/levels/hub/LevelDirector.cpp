#include "levels/hub/LevelDirector.h"

#include <fmt/format.h>

#include "enemies/FleeingCreatureAI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "player/PlayerCharacterRig.h"
#include "services/PersistentSession.h"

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
}

void LevelDirector::Start() {
  if (PlayerCharacterRig* rig = PlayerCharacterRig::instance.get()) {
    rig->SetEnabled(true);
    rig->SetPose();
  }
  ApplyStage();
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

void LevelDirector::ApplyStage() { RunTrace::Note("hub", fmt::format("stage {} set up", stage)); }

void LevelDirector::ApplyTerrainOption() {}

void LevelDirector::SetCollidersEnabled(std::span<const int> first, std::span<const int> second) {
  (void)first;
  (void)second;
}

void LevelDirector::RefreshProgressLabel() {}

void LevelDirector::HideFirstObjectB() {}

}  // namespace vg
