#include "levels/LightStation.h"

#include <fmt/format.h>

#include "levels/InteractionPromptController.h"
#include "levels/SceneItemHolder.h"
#include "levels/StageTransition.h"
#include "platform/core/Core.h"
#include "platform/core/RunTrace.h"
#include "platform/physics/Collider.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/MenuStates.h"

namespace vg {
namespace {

SceneItemHolder& Items() { return *GameFlowManager::instance->gameObject().GetComponent<SceneItemHolder>(); }

}  // namespace

void LightStation::Reflect(ClassBuilder<LightStation>& c) {
  c.Field("index", &LightStation::index);
  c.Field("playerInside", &LightStation::playerInside);
  c.Field("anchor", &LightStation::anchor);
  c.Method("ShowPrompt", &LightStation::ShowPrompt);
}

void LightStation::Start() { anchor = transform().GetChild(0); }

void LightStation::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  ShowPrompt(true);
  Items().selectedIndex = index;
  playerInside = true;
}

void LightStation::OnTriggerExit(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  ShowPrompt(false);
  playerInside = false;
}

void LightStation::ShowPrompt(bool show) { InteractionPromptController::Display(anchor, show, m_noted); }

// The gates in this order: later ones read what earlier ones made sure exists.
bool LightStation::CanTakeLight() const {
  if (!isActiveAndEnabled() || Time::timeScale() <= PlayerController::kPausedTimeScale || !playerInside) {
    return false;
  }
  if (HudMenuManager::instance->menuState == kPauseState) return false;
  const PlayerActionLogic* actions = PlayerActionLogic::instance.get();
  return actions != nullptr && InteractionPromptController::InteractPressed() &&
         PlayerController::instance->HasSurfaceContact() && actions->ActionsEnabled();
}

void LightStation::Update() {
  if (!CanTakeLight()) return;
  ShowPrompt(false);
  StageTransition& clear = *StageTransition::instance;
  clear.lightObject = Items().lightObject;
  RunTrace::Note("story", fmt::format("light station {}: the light is taken, the clear pose", index));
  clear.StartCoroutine(StageTransition::kPresentPoseRoutine);
  PlayerActionLogic::instance->SetActionsEnabled(false);
}

}  // namespace vg
