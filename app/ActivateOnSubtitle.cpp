#include "ActivateOnSubtitle.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "services/HudMenuManager.h"

namespace vg::app {

void ActivateOnSubtitle::Reflect(ClassBuilder<ActivateOnSubtitle>& c) {
  c.Field("key", &ActivateOnSubtitle::key);
  c.Field("target", &ActivateOnSubtitle::target);
}

void ActivateOnSubtitle::Update() {
  if (!target || target->activeSelf() || key.empty()) return;
  const Ref<HudMenuManager>& hud = HudMenuManager::instance;
  if (!hud || hud->currentSubtitleKey != key) return;
  Debug::Log(fmt::format("ActivateOnSubtitle: {} shown, {} on", key, target->name()), this);
  target->SetActive(true);
}

}  // namespace vg::app
