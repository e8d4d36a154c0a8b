#include "levels/InteractionPromptController.h"

#include <fmt/format.h>

#include "camera/StageCameraAnchor.h"
#include "dialogue/CompanionFollower.h"
#include "levels/LevelSoundSlots.h"
#include "levels/StageTransition.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/RunTrace.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputManager.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UIFollowTarget.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "world/UsableObject.h"

namespace vg {
namespace {

bool IsKeyText(std::string_view text, std::string_view name) {
  using P = InteractionPromptController;
  return text.size() == P::kKeyPrefix.size() + name.size() + P::kKeySuffix.size() &&
         text.starts_with(P::kKeyPrefix) && text.ends_with(P::kKeySuffix) &&
         text.substr(P::kKeyPrefix.size(), name.size()) == name;
}

// One trace line per showing: nothing while the same prompt stays up, again once it was hidden.
void NoteShown(bool show, std::string_view kind, const std::string& shown, std::string& noted) {
  if (!show) {
    noted.clear();
    return;
  }
  if (noted == shown) return;
  noted = shown;
  RunTrace::Note("prompt", fmt::format("{} {}", kind, shown));
}

}  // namespace

void InteractionPromptController::Reflect(ClassBuilder<InteractionPromptController>& c) {
  c.Field("active", &InteractionPromptController::active);
  c.Field("anchor", &InteractionPromptController::anchor);
  c.Field("kind", &InteractionPromptController::kind);
  c.Field("gates", &InteractionPromptController::gates);
  c.Field("hiddenObject", &InteractionPromptController::hiddenObject);
  c.Field("reservedValue", &InteractionPromptController::reservedValue);
  c.Field("playerInside", &InteractionPromptController::playerInside);
  c.Method("ShowPrompt", &InteractionPromptController::ShowPrompt);
}

void InteractionPromptController::Start() {
  if (hiddenObject) hiddenObject->SetActive(false);
}

Ref<UsableObject> InteractionPromptController::ParentUsable() const {
  const Ref<Transform> parent = transform().parent();
  return parent ? parent->GetComponent<UsableObject>() : Ref<UsableObject>();
}

bool InteractionPromptController::UsablePromptShown() const {
  if (const Ref<UsableObject> usable = ParentUsable(); usable && !usable->Blocked()) return true;
  // A first gate that is clear needs a second one: a list of one is the scene's error, reported.
  return !gates.empty() && !At(gates, 0)->Blocked() && !At(gates, 1)->Blocked();
}

void InteractionPromptController::OnTriggerEnter(Collider& other) {
  if (!active || !other.CompareTag(kPlayerTag)) return;
  if (kind != kUsableZone || UsablePromptShown()) ShowPrompt(true);
  PlayerActionLogic* actions = PlayerActionLogic::instance.get();
  PlayerController* player = PlayerController::instance.get();
  const bool canAct =
      actions != nullptr &&
      (actions->ActionsEnabled() || (player != nullptr && (player->isHanging || player->isInteracting)));
  if (canAct) {
    const Ref<Transform> parent = transform().parent();
    if (kind == kUsableZone) {
      // Near even when blocked: the object itself decides what that means.
      if (const Ref<UsableObject> usable = ParentUsable()) usable->playerNear = true;
    } else if (kind == kFreeMoveZone && player != nullptr) {
      player->freeMoveAvailable = true;
      player->freeMovePrompt = Ref<InteractionPromptController>(this);
      CarryAnchor(*player->cachedTransform);
    } else if (kind == kLadderZone && player != nullptr) {
      CarryAnchor(*player->cachedTransform);
      player->ladderAvailable = true;
      player->ladderTransform = parent;
    } else if (kind == kHandleZone) {
      actions->interactTarget = parent ? parent->GetComponent<Animator>() : Ref<Animator>();
      actions->interactAvailable = true;
    }
  }
  if (TracksPlayerInside()) playerInside = true;
}

void InteractionPromptController::OnTriggerStay(Collider& other) {
  PlayerController* player = PlayerController::instance.get();
  if (!active || player == nullptr || !GameFlowManager::instance->controlEnabled ||
      !other.CompareTag(kPlayerTag))
    return;
  if (kind == kLadderZone) {
    if (player->isOnLadder) return;
    if (player->HasSurfaceContact()) player->ladderAvailable = true;
  } else if (kind != kFreeMoveZone) {
    return;
  }
  CarryAnchor(*player->cachedTransform);
  ShowPrompt(true);
}

void InteractionPromptController::OnTriggerExit(Collider& other) {
  if (!active || !other.CompareTag(kPlayerTag)) return;
  ShowPrompt(false);
  if (PlayerActionLogic* actions = PlayerActionLogic::instance.get()) {
    PlayerController* player = PlayerController::instance.get();
    if (kind == kUsableZone) {
      if (const Ref<UsableObject> usable = ParentUsable()) {
        usable->playerNear = false;
      } else {
        ClearGatesNear();
      }
    } else if (kind == kFreeMoveZone && player != nullptr) {
      player->freeMoveAvailable = false;
      player->freeMovePrompt = {};
      ReturnAnchor();
    } else if (kind == kLadderZone && player != nullptr) {
      ReturnAnchor();
      player->ladderAvailable = false;
      player->ladderTransform = {};
    } else if (kind == kHandleZone && PlayerAnimation::instance->State() != kInteractingState) {
      // Mid-interaction the handle stays in reach.
      actions->interactAvailable = false;
      actions->interactTarget = {};
    }
  }
  if (TracksPlayerInside()) playerInside = false;
}

void InteractionPromptController::ClearGatesNear() {
  for (const Ref<UsableObject>& gate : gates) {
    if (gate && gate->gameObject().activeInHierarchy()) gate->playerNear = false;
  }
}

void InteractionPromptController::Update() {
  if (!playerInside || Time::timeScale() <= PlayerController::kPausedTimeScale) return;
  if (kind == kCompanionSpot && PlayerCharacterRig::instance && InteractPressed()) {
    JoinCompanion();
  } else if (kind == kFinishSpot && SceneManager::GetActiveScene().buildIndex == GameScenes::kFinale &&
             InteractPressed()) {
    Finish();
  }
}

bool InteractionPromptController::InteractPressed() {
  return InputBindingsManager::instance->actions.interact.WasPressed();
}

void InteractionPromptController::JoinCompanion() {
  const PlayerSoundSet& sounds = *PlayerCharacterRig::instance->gameObject().GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(FirstClip(sounds.*LevelSoundSlots::kClearClip));
  if (const Ref<GameObject> blocker = LevelDirector::instance->companionBlocker) blocker->SetActive(false);
  SaveManager::current.companionStage = kCompanionJoinedStage;
  RunTrace::Note("story", "the companion joins");
  CompanionFollower::instance->RefreshFromSave();
  ShowPrompt(false);
  gameObject().SetActive(false);
}

void InteractionPromptController::Finish() {
  StageCameraAnchor& stage = *StageCameraAnchor::instance;
  if (stage.anchored) {
    StageTransition::instance->lightObject = stage.finishObject;
    StageTransition::instance->StartCoroutine(StageTransition::kPresentPoseRoutine);
  } else {
    stage.StartCoroutine(StageCameraAnchor::kRevealRoutine);
  }
  ShowPrompt(false);
  gameObject().SetActive(false);
}

void InteractionPromptController::CarryAnchor(Transform& player) const {
  anchor->SetPosition(player.position() + Vector3(0.0f, kAnchorHeight, 0.0f));
  anchor->SetParent(Ref<Transform>(&player));
}

void InteractionPromptController::ReturnAnchor() { anchor->SetParent(Ref<Transform>(&transform())); }

// Only the hub's and the finish scene's spots act on the interact action themselves.
bool InteractionPromptController::TracksPlayerInside() {
  return PlayerCharacterRig::instance || SceneManager::GetActiveScene().buildIndex == GameScenes::kFinale;
}

void InteractionPromptController::ShowPrompt(bool show) { Display(anchor, show, m_noted); }

void InteractionPromptController::Display(const Ref<Transform>& anchor, bool show, std::string& noted) {
  HudMenuManager& hud = *HudMenuManager::instance;
  if (const Ref<ui::UIFollowTarget> follow =
          At(hud.panels, HudMenuManager::kPromptPanel)->GetComponentInChildren<ui::UIFollowTarget>(true))
    follow->SetTarget(anchor);
  ui::UILabel& label = *hud.PromptLabel();
  ui::UISprite& icon = *hud.PromptIcon();
  // Hiding needs no key or device: a scene without the bindings still hides its prompt.
  InputBindingsManager* bindings = InputBindingsManager::instance.get();
  const PersistentSession* session = PersistentSession::instance.get();
  if (session != nullptr && session->inputMode == 0) {
    if (bindings != nullptr) {
      // While the label still shows what this caller noted, the key's name is not built again each step.
      if (!show || noted.empty() || noted != label.text()) {
        // The player may have removed every key of the action: the prompt then names none.
        const auto& keys = bindings->actions.interact.Bindings();
        const std::string name = keys.empty() ? std::string() : keys.front().Name();
        if (!IsKeyText(label.text(), name))
          label.SetText(fmt::format("{}{}{}", kKeyPrefix, name, kKeySuffix));
      }
    }
    label.SetEnabled(show);
    icon.SetEnabled(false);
    NoteShown(show, "key", label.text(), noted);
    return;
  }
  label.SetEnabled(false);
  if (bindings != nullptr) {
    if (bindings->activeDevice == input::InputDevice::Null() && !input::InputManager::devices().empty()) {
      bindings->activeDevice = input::InputManager::devices().front();
    }
    const bool playStation = bindings->activeDevice &&
                             bindings->activeDevice->deviceStyle() == input::InputDeviceStyle::PlayStation4;
    icon.SetSpriteName(playStation ? kPlayStationIcon : kPadIcon);
  }
  icon.SetEnabled(show);
  NoteShown(show, "icon", icon.spriteName(), noted);
}

}  // namespace vg
