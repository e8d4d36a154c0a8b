#include "InputReplay.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Quoted.h"
#include "platform/core/RunTrace.h"
#include "platform/input/KeyCode.h"
#include "platform/render/GUIRecorder.h"

namespace vg::app {
namespace {

using input::InputAction;
using input::InputControlType;
using input::KeyCode;

struct Target {
  std::optional<KeyCode> key;
  std::optional<InputControlType> control;
};

}  // namespace

bool ScheduleInputScript(const input::InputScript& script, std::string_view fileName,
                         input::ScriptedInput& device, std::string& error) {
  std::vector<Target> targets;
  targets.reserve(script.events().size());
  bool controller = false;
  for (const input::InputEvent& event : script.events()) {
    if (event.control.empty()) {  // a pointer line
      targets.push_back(Target{});
      continue;
    }
    Target target{input::KeyCodeFromName(event.control), std::nullopt};
    if (!target.key) target.control = input::ControlFromName(event.control);
    if (!target.key && !target.control) {
      error = fmt::format("{}:{}: {} is neither a key nor a controller control", fileName, event.line,
                          PlainOrQuoted(event.control));
      return false;
    }
    if (target.key && event.action == InputAction::Hold && event.value != 1.0f) {
      error = fmt::format("{}:{}: {} is a key, held only fully: a value needs a controller control", fileName,
                          event.line, PlainOrQuoted(event.control));
      return false;
    }
    controller = controller || target.control.has_value();
    targets.push_back(target);
  }
  const input::InputDevicePtr pad = controller ? device.AttachController("Scripted Gamepad") : nullptr;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const input::InputEvent& event = script.events()[i];
    const Target target = targets[i];
    device.At(event.time, [event, target, pad](input::ScriptedInput& in) {
      RunTrace::Note("input", Describe(event));
      switch (event.action) {
        case InputAction::Press:
          target.key ? in.Press(*target.key) : in.Press(pad, *target.control);
          break;
        case InputAction::Release:
          target.key ? in.Release(*target.key) : in.Release(pad, *target.control);
          break;
        case InputAction::Hold:
          target.key ? in.Hold(*target.key, event.duration)
                     : in.Hold(pad, *target.control, event.duration, event.value);
          break;
        case InputAction::MouseMove:
          in.SetMousePosition(Vector2(event.x, event.y));
          break;
        case InputAction::Scroll:
          in.Scroll(event.value);
          break;
        case InputAction::GuiClick:
          GUIRecorder::InjectClick(Vector2(event.x, event.y));
          break;
        case InputAction::GuiSlider:
          GUIRecorder::InjectSlider(Vector2(event.x, event.y), event.value);
          break;
      }
    });
  }
  return true;
}

}  // namespace vg::app
