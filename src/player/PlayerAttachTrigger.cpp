#include "player/PlayerAttachTrigger.h"

#include "platform/core/Core.h"

namespace vg {

void PlayerAttachTrigger::Reflect(ClassBuilder<PlayerAttachTrigger>& c) {
  c.Method(kEventMethod, &PlayerAttachTrigger::OnAttachEvent);
}

void PlayerAttachTrigger::OnAttachEvent(int /*value*/) {}

}  // namespace vg
