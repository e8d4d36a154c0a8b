#include "player/HubAnimState.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerAnimation.h"

namespace vg::HubAnimState {

int Get(const Animator& animator) { return animator.GetInteger(PlayerAnimation::kStateParameter); }

void Set(Animator& animator, int state) {
  if (Get(animator) == state) return;
  animator.SetInteger(PlayerAnimation::kStateParameter, state);
  RunTrace::Note("hub", fmt::format("state {}", state));
}

}  // namespace vg::HubAnimState
