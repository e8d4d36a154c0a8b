#include "levels/hub/LevelDirector.h"

#include "platform/core/Core.h"

namespace vg {

void LevelDirector::Update() {}

void LevelDirector::ExitStage(int scene) { (void)scene; }

void LevelDirector::ExitStageFromPanel() {}

void LevelDirector::LoadExitScene() {}

Coroutine LevelDirector::FirstVisitRoutine() { co_return; }

Coroutine LevelDirector::StageSwitchRoutine(int newStage) {
  (void)newStage;
  co_return;
}

Coroutine LevelDirector::HelpCharacterRoutine() { co_return; }

Coroutine LevelDirector::GrowRevealRoutine() { co_return; }

Coroutine LevelDirector::CharacterAnimRoutine() { co_return; }

}  // namespace vg
