#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/input/Input.h"
#include "platform/input/InputManager.h"

namespace vg::input {
namespace {

// Frame times are sums of float steps: a time a hair past the frame's is still due in it.
constexpr double kDueSlack = 1e-6;

bool Valid(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeLimit; }

}  // namespace

void ScriptedInput::Press(KeyCode key) {
  if (Valid(key)) m_keys.set(static_cast<std::size_t>(key));
}

void ScriptedInput::Release(KeyCode key) {
  if (Valid(key)) m_keys.reset(static_cast<std::size_t>(key));
}

void ScriptedInput::Tap(KeyCode key) {
  Press(key);
  if (Valid(key)) m_taps.set(static_cast<std::size_t>(key));
}

void ScriptedInput::Hold(KeyCode key, double seconds) {
  if (!Valid(key)) return;
  Press(key);
  m_releases.push_back(Release_{key, nullptr, InputControlType::None, seconds, 0.0, false});
}

void ScriptedInput::SetMousePosition(Vector2 pixels) {
  InputState::Get().mousePosition = Vector3(pixels.x, pixels.y, 0.0f);
}

void ScriptedInput::SetAxis(std::string_view name, float value) {
  InputState::Axis& axis = InputState::Get().AxisNamed(name);
  axis.value = value;
  axis.set = true;
}

void ScriptedInput::ClearAxis(std::string_view name) {
  InputState::Axis& axis = InputState::Get().AxisNamed(name);
  axis.value = 0.0f;
  axis.set = false;
}

InputDevicePtr ScriptedInput::AttachController(std::string name, InputDeviceStyle style,
                                               InputDeviceClass deviceClass, bool known) {
  auto device = std::make_shared<InputDevice>(name, deviceClass, style, known);
  InputState::Get().joystickNames.push_back(std::move(name));
  InputManager::AttachDevice(device);
  return device;
}

void ScriptedInput::DetachController(const InputDevicePtr& device) {
  if (!device) return;
  auto& names = InputState::Get().joystickNames;
  const auto& list = InputManager::devices();
  if (std::find(list.begin(), list.end(), device) == list.end()) return;
  const auto name = std::find(names.begin(), names.end(), device->name());
  if (name != names.end()) names.erase(name);
  InputManager::DetachDevice(device);
}

void ScriptedInput::Press(const InputDevicePtr& device, InputControlType control, float value) {
  if (device) device->SetNextValue(control, value);
}

void ScriptedInput::Release(const InputDevicePtr& device, InputControlType control) {
  if (device) device->SetNextValue(control, 0.0f);
}

void ScriptedInput::Tap(const InputDevicePtr& device, InputControlType control) {
  if (device) device->TapNext(control);
}

void ScriptedInput::Hold(const InputDevicePtr& device, InputControlType control, double seconds,
                         float value) {
  if (!device) return;
  Press(device, control, value);
  m_releases.push_back(Release_{KeyCode::None, device, control, seconds, 0.0, false});
}

void ScriptedInput::At(double seconds, std::function<void(ScriptedInput&)> action) {
  Scheduled entry{seconds, std::move(action)};
  const auto at =
      std::upper_bound(m_scheduled.begin() + static_cast<std::ptrdiff_t>(m_nextScheduled), m_scheduled.end(),
                       entry.time, [](double t, const Scheduled& s) { return t < s.time; });
  m_scheduled.insert(at, std::move(entry));
}

void ScriptedInput::ReleaseAll() {
  m_keys.reset();
  m_taps.reset();
  m_releases.clear();
  for (const InputDevicePtr& device : InputManager::devices()) {
    for (int slot = 1; slot < kControlSlots; ++slot) device->SetNextValue(ControlOfSlot(slot), 0.0f);
  }
}

void ScriptedInput::Apply(double now) {
  while (m_nextScheduled < m_scheduled.size() && m_scheduled[m_nextScheduled].time <= now + kDueSlack) {
    // The action may schedule more: take it out of the list before it runs.
    auto action = std::move(m_scheduled[m_nextScheduled].action);
    ++m_nextScheduled;
    // A failing action is logged; the frame still samples its input.
    if (action) Guarded(nullptr, "ScriptedInput.At", [&] { action(*this); });
  }
  // A hold releases at the first sample at or after its due time, never in the one that pressed it.
  for (std::size_t i = 0; i < m_releases.size();) {
    const Release_& r = m_releases[i];
    if (!r.started || r.due > now + kDueSlack) {
      ++i;
      continue;
    }
    if (r.device) {
      r.device->SetNextValue(r.control, 0.0f);
    } else {
      Release(r.key);
    }
    m_releases.erase(m_releases.begin() + static_cast<std::ptrdiff_t>(i));
  }
  InputState::Get().Advance(m_keys);
  InputState::Get().scroll = std::exchange(m_scroll, 0.0f);
  for (Release_& r : m_releases) {
    if (r.started) continue;
    r.started = true;
    r.due = now + r.duration;
  }
  m_keys &= ~m_taps;
  m_taps.reset();
}

}  // namespace vg::input
