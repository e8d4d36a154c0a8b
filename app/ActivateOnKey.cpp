#include "ActivateOnKey.h"

#include "platform/core/Core.h"
#include "platform/input/Input.h"

namespace vg::app {

void ActivateOnKey::Reflect(ClassBuilder<ActivateOnKey>& c) {
  c.Field("key", &ActivateOnKey::key);
  c.Field("target", &ActivateOnKey::target);
}

void ActivateOnKey::Update() {
  if (!target || target->activeSelf() || !input::Input::GetKeyDown(key)) return;
  Debug::Log(fmt::format("ActivateOnKey: {} pressed, {} on", key, target->name()), this);
  target->SetActive(true);
}

}  // namespace vg::app
