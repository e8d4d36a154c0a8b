// Any bytes as an animator controller file: read or rejected with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto controller = vg::AnimatorController::Parse(text, "controller.json", error);
  // A message is one line whatever names the file holds.
  if (!controller && (error.empty() || error.find('\n') != std::string::npos)) __builtin_trap();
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
      for (const vg::AnimatorCurve& curve : state.curves) {
        if (curve.parameter < 0 || static_cast<std::size_t>(curve.parameter) >= read.parameters.size() ||
            read.parameters[static_cast<std::size_t>(curve.parameter)].type !=
                vg::AnimatorControllerParameterType::Float ||
            curve.curve.length() == 0) {
          __builtin_trap();
        }
        const std::vector<vg::Keyframe>& keys = curve.curve.keys();
        for (std::size_t i = 1; i < keys.size(); ++i) {
          if (!(keys[i].time > keys[i - 1].time)) __builtin_trap();
        }
      }
    }
  }
  return 0;
}
