#include "levels/StageTransition.h"

#include "platform/core/Core.h"
#include "services/GameFlowManager.h"

namespace vg {

namespace {

constexpr float kReturnControlSeconds = 0.5f;

}  // namespace

void StageTransition::Reflect(ClassBuilder<StageTransition>& c) {
  c.Field("lightObject", &StageTransition::lightObject);
  c.Field("swapBehaviour", &StageTransition::swapBehaviour);
  c.Method("CompleteStage", &StageTransition::CompleteStage);
  c.Coroutine(kPresentPoseRoutine, &StageTransition::PresentPose);
  c.Coroutine(kReturnControlRoutine, &StageTransition::ReturnControl);
  RegisterInstance(c);
}

void StageTransition::Awake() { BecomeInstance(); }

void StageTransition::Start() {
  if (lightObject) lightObject->SetActive(false);
  if (swapBehaviour) swapBehaviour->SetEnabled(false);
}

// For now only the trace; the counters, message, sound and save come with the stage clear.
void StageTransition::CompleteStage(int id) { RunTrace::Note("stage", fmt::format("stage {} cleared", id)); }

// For now a frame's wait; the pose comes with the stage clear.
Coroutine StageTransition::PresentPose() { co_await NextFrame{}; }

Coroutine StageTransition::ReturnControl() {
  co_await WaitForSeconds{kReturnControlSeconds};
  if (const Ref<GameFlowManager>& flow = GameFlowManager::instance) flow->controlEnabled = true;
}

}  // namespace vg
