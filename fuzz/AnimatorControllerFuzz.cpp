// Any bytes as an animator controller file: read or rejected with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto controller = vg::AnimatorController::Parse(text, "controller.json", error);
  if (!controller && error.empty()) __builtin_trap();
  if (controller) {
    const vg::AnimatorControllerData& read = *controller;
    if (read.states.empty() || read.defaultState < 0 ||
        static_cast<std::size_t>(read.defaultState) >= read.states.size()) {
      __builtin_trap();
    }
    for (const vg::AnimatorStateSelection& selection : read.selections) {
      if (selection.state < 0 || static_cast<std::size_t>(selection.state) >= read.states.size())
        __builtin_trap();
    }
    for (const vg::AnimatorState& state : read.states) {
      for (const vg::AnimationEvent& event : state.events) {
        if (!(event.time >= 0.0f && event.time <= state.length)) __builtin_trap();
      }
    }
  }
  return 0;
}
