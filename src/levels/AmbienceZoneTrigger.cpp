#include "levels/AmbienceZoneTrigger.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "levels/AmbienceZoneNames.h"
#include "levels/DeliveredItem.h"
#include "levels/FogRiseZone.h"
#include "levels/GoalZoneState.h"
#include "levels/PlacementState.h"
#include "levels/SceneLightingManager.h"
#include "levels/ZoneRoutineHost.h"
#include "levels/cutscenes/CutsceneA.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace names = AmbienceZoneNames;

void AmbienceZoneTrigger::Reflect(ClassBuilder<AmbienceZoneTrigger>& c) { (void)c; }

void AmbienceZoneTrigger::OnTriggerEnter(Collider& other) {
  const std::string& zone = gameObject().name();
  if (zone == names::kHandOverZoneA || zone == names::kHandOverZoneB) HandOver(other);
  if (zone == names::kDetachZone) Detach(other);
  if (zone == names::kGoalZone) Goal(other);
  if (zone == names::kOrangeFogZone) OrangeFogIn(other);
}

void AmbienceZoneTrigger::OnTriggerExit(Collider& other) {
  GameObject& entered = other.gameObject();
  if (!entered.CompareTag(kPlayerTag) && !entered.CompareTag(names::kFogSensorTag)) return;
  const std::string& zone = gameObject().name();
  if (entered.CompareTag(kPlayerTag)) {
    if (const Ref<FollowCamera> camera = FollowCamera::instance) camera->spareLock = false;
    if (zone == names::kDarknessBoundary) {
      const bool darken = PlayerController::instance->facingRight;
      const Ref<SceneLightingManager> lighting = SceneLightingManager::instance;
      lighting->darkness = darken;
      lighting->StartCoroutine(SceneLightingManager::kFadeLight, Value{darken});
      RunTrace::Note("zone", fmt::format("{} left facing {}: {}", zone, darken ? "right" : "left",
                                         darken ? "dark" : "light"));
    }
  }
  if (zone == names::kOrangeFogZone && entered.CompareTag(names::kFogSensorTag) && FogRiseZone::instance &&
      !PlayerAnimation::instance->isDead) {
    FogRiseZone::instance->SetFog(false);
    RunTrace::Note("zone", fmt::format("{} left: fog off", zone));
  }
}

void AmbienceZoneTrigger::HandOver(Collider& other) {
  if (!other.gameObject().CompareTag(names::kHandOverTag)) return;
  const Ref<Transform> parent = transform().parent();
  if (!parent) throw ScriptError(fmt::format("{} has no parent to hand over to", gameObject().name()));
  parent->gameObject().GetComponent<ZoneRoutineHost>()->StartCoroutine(
      ZoneRoutineHost::kReceiveRoutine, Value{Ref<Object>(Ref<Transform>(&other.transform()))});
  DisableSelf();
}

void AmbienceZoneTrigger::Detach(Collider& other) {
  GameObject& entered = other.gameObject();
  const Ref<Transform> carrier = entered.transform().parent();
  if (entered.CompareTag(names::kCarriedTag) && carrier) carrier->SetParent({});
  if (entered.name() != names::kCarrierName) return;
  const Ref<PlacementState> placement = GameFlowManager::instance->GetComponent<PlacementState>();
  if (placement->mode != 1) return;
  const Ref<Transform> placed = placement->placedObject;
  placed->SetPosition(Vector3(placed->position().x, entered.transform().position().y + 0.11f, 0.0f));
  placed->SetParent(entered.transform().parent());
}

void AmbienceZoneTrigger::Goal(Collider& other) {
  GameObject& entered = other.gameObject();
  if (entered.CompareTag(kPlayerTag)) PlayerAtGoal();
  if (entered.name() != names::kDeliveredItemName) return;
  const Ref<GoalZoneState> goal = GameFlowManager::instance->GetComponent<GoalZoneState>();
  if (!goal->playerFirst) goal->itemFirst = true;
  entered.GetComponent<DeliveredItem>()->inTransit = false;
}

void AmbienceZoneTrigger::PlayerAtGoal() {
  const Ref<GoalZoneState> goal = GameFlowManager::instance->GetComponent<GoalZoneState>();
  HudMenuManager& hud = *HudMenuManager::instance;
  const Ref<GameObject> soundSource = GameObject::FindGameObjectWithTag(names::kZoneSoundsTag);
  if (!soundSource) throw ScriptError(fmt::format("no object tagged {}", names::kZoneSoundsTag));
  const Ref<SoundSet> sounds = soundSource->GetComponent<SoundSet>();
  Ref<AudioClip> clip;
  if (!goal->itemFirst) {
    goal->playerFirst = true;
    hud.ShowSubtitle(names::kGoalHintKey);
    clip = ClipAt(sounds->Slot(names::kGoalHintClipSlot), 0);
  } else {
    hud.menuState = names::kGoalMenuState;
    hud.ShowPanel(names::kGoalSuccessPanel, true, 0);
    At(hud.labels, names::kGoalSuccessLabel)->SetText(ui::Localization::Get(names::kGoalSuccessKey));
    clip = FirstClip(sounds->Slot(names::kGoalSuccessClipSlot));
  }
  RunTrace::Note("zone", fmt::format("{}: player {}", gameObject().name(), goal->playerFirst ? "first" : "second"));
  AudioManager::instance->PlaySfx(clip);
  PlayerController& player = *PlayerController::instance;
  if (player.isInteracting) player.EndInteraction();
  PlayerActionLogic::instance->SetActionsEnabled(false);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, Value{0});
}

void AmbienceZoneTrigger::OrangeFogIn(Collider& other) {
  if (!other.gameObject().CompareTag(names::kFogSensorTag)) return;
  if (const Ref<FogRiseZone> fog = FogRiseZone::instance) {
    fog->SetFog(true);
    RunTrace::Note("zone", fmt::format("{} entered: fog on", gameObject().name()));
    if (PlayerAnimation::instance->isDead) DisableSelf();
  }
  const Ref<GameFlowManager> flow = GameFlowManager::instance;
  if (!flow) return;
  if (const Ref<CutsceneA> cutscene = flow->GetComponent<CutsceneA>()) {
    cutscene->ApplyWarmFog();
    DisableSelf();
  }
}

void AmbienceZoneTrigger::DisableSelf() { GetComponent<Collider>()->SetEnabled(false); }

}  // namespace vg
