#include "levels/InteractionPromptController.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputManager.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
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

void InteractionPromptController::OnTriggerEnter(Collider& /*other*/) {}
void InteractionPromptController::OnTriggerStay(Collider& /*other*/) {}
void InteractionPromptController::OnTriggerExit(Collider& /*other*/) {}
void InteractionPromptController::CarryAnchor(Transform& /*player*/) const {}
void InteractionPromptController::ReturnAnchor() {}

void InteractionPromptController::ShowPrompt(bool show) {
  HudMenuManager& hud = *HudMenuManager::instance;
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
