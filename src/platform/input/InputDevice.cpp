#include "platform/input/InputDevice.h"

#include <algorithm>
#include <cmath>

namespace vg::input {

InputDevice::InputDevice(std::string name, InputDeviceClass deviceClass, InputDeviceStyle style, bool known)
    : m_name(std::move(name)), m_class(deviceClass), m_style(style), m_known(known) {}

const std::shared_ptr<InputDevice>& InputDevice::Null() {
  static const auto null =
      std::make_shared<InputDevice>("None", InputDeviceClass::Unknown, InputDeviceStyle::Unknown, false);
  return null;
}

void InputDevice::SetNextValue(InputControlType control, float value) {
  const int slot = ControlSlot(control);
  if (slot < 0 || isNull()) return;
  m_next[static_cast<std::size_t>(slot)] = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void InputDevice::TapNext(InputControlType control) {
  const int slot = ControlSlot(control);
  if (slot < 0 || isNull()) return;
  m_next[static_cast<std::size_t>(slot)] = 1.0f;
  m_tapped.set(static_cast<std::size_t>(slot));
}

void InputDevice::Sample(int frame) {
  m_previous = m_current;
  if (m_current != m_next) m_lastChangeFrame = frame;
  m_current = m_next;
  if (m_tapped.none()) return;
  for (std::size_t slot = 0; slot < m_next.size(); ++slot) {
    if (m_tapped.test(slot)) m_next[slot] = 0.0f;
  }
  m_tapped.reset();
}

}  // namespace vg::input
