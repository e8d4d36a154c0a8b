#include "player/HubAnimState.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerAnimation.h"

namespace vg::HubAnimState {

namespace {

constexpr std::array<std::string_view, kRun + 1> kNames = {"idle",    "jump",     "jump again", "fall",
                                                           "landing", "scripted", "walk",       "run"};

}  // namespace

int Get(const Animator& animator) { return animator.GetInteger(PlayerAnimation::kStateParameter); }

void Set(Animator& animator, int state) {
  if (Get(animator) == state) return;
  animator.SetInteger(PlayerAnimation::kStateParameter, state);
  RunTrace::Note("hub",
                 fmt::format("state {} ({})", state, InRange(kNames, state) ? At(kNames, state) : "other"));
}

}  // namespace vg::HubAnimState
