#include "levels/InteractionPromptController.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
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
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"

namespace vg {

void InteractionPromptController::Reflect(ClassBuilder<InteractionPromptController>& c) {
  c.Field("ready", &InteractionPromptController::ready);
  c.Field("active", &InteractionPromptController::active);
  c.Field("anchor", &InteractionPromptController::anchor);
  c.Field("kind", &InteractionPromptController::kind);
  c.Field("hiddenObject", &InteractionPromptController::hiddenObject);
  c.Field("playerInside", &InteractionPromptController::playerInside);
  c.Method("ShowPrompt", &InteractionPromptController::ShowPrompt);
}

void InteractionPromptController::Start() {
  if (hiddenObject) hiddenObject->SetActive(false);
}

void InteractionPromptController::OnTriggerEnter(Collider& other) {
  if (!active || !other.CompareTag(kPlayerTag)) return;
  // A usable object's prompt depends on its own blocks, which come with the usable objects.
  if (kind != 0) ShowPrompt(true);
  PlayerActionLogic* actions = PlayerActionLogic::instance.get();
  PlayerController* player = PlayerController::instance.get();
  const bool canAct =
      actions != nullptr &&
      (actions->ActionsEnabled() || (player != nullptr && (player->isHanging || player->isInteracting)));
  if (canAct) {
    const Ref<Transform> parent = transform().parent();
    if (kind == kFreeMoveZone && player != nullptr) {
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
    if (kind == kFreeMoveZone && player != nullptr) {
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

void InteractionPromptController::CarryAnchor(Transform& player) const {
  anchor->SetPosition(player.position() + Vector3(0.0f, kAnchorHeight, 0.0f));
  anchor->SetParent(Ref<Transform>(&player));
}

void InteractionPromptController::ReturnAnchor() { anchor->SetParent(Ref<Transform>(&transform())); }

// Only the hub's and the finish scene's spots act on the interact action themselves.
bool InteractionPromptController::TracksPlayerInside() {
  return PlayerCharacterRig::instance || SceneManager::GetActiveScene().buildIndex == GameScenes::kFinale;
}

void InteractionPromptController::ShowPrompt(bool show) {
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
      const auto& keys = bindings->actions.interact.Bindings();
      label.SetText(fmt::format("[{}]", keys.empty() ? std::string() : keys.front().Name()));
    }
    label.SetEnabled(show);
    icon.SetEnabled(false);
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
}

}  // namespace vg
