#include "platform/input/BindingSource.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace vg::input {
namespace {

bool KeyHeld(Key key) {
  const KeyCodes codes = KeyCodesOf(key);
  return Input::GetKey(codes.first) || Input::GetKey(codes.second);
}

float MouseValue(Mouse control) {
  const int button = MouseButtonIndex(control);
  if (button >= 0) return Input::GetMouseButton(button) ? 1.0f : 0.0f;
  float axis = 0.0f;
  float sign = 1.0f;
  switch (control) {
    case Mouse::NegativeX:
      axis = Input::GetAxisRaw("Mouse X"), sign = -1.0f;
      break;
    case Mouse::PositiveX:
      axis = Input::GetAxisRaw("Mouse X");
      break;
    case Mouse::NegativeY:
      axis = Input::GetAxisRaw("Mouse Y"), sign = -1.0f;
      break;
    case Mouse::PositiveY:
      axis = Input::GetAxisRaw("Mouse Y");
      break;
    case Mouse::PositiveScrollWheel:
      axis = Input::GetAxisRaw("Mouse ScrollWheel");
      break;
    case Mouse::NegativeScrollWheel:
      axis = Input::GetAxisRaw("Mouse ScrollWheel"), sign = -1.0f;
      break;
    default:
      return 0.0f;
  }
  return std::clamp(axis * sign, 0.0f, 1.0f);
}

}  // namespace

BindingSource BindingSource::Keys(std::initializer_list<Key> keys) {
  std::array<Key, kMaxKeys> list{};
  int count = 0;
  for (Key key : keys) {
    if (count < kMaxKeys) list[static_cast<std::size_t>(count++)] = key;
  }
  return KeyCombo(list, count);
}

BindingSource BindingSource::KeyCombo(const std::array<Key, kMaxKeys>& keys, int count) {
  BindingSource b;
  b.m_type = BindingSourceType::KeyBindingSource;
  for (int i = 0; i < std::min(count, kMaxKeys); ++i) {
    const Key key = keys[static_cast<std::size_t>(i)];
    if (!IsValidKey(static_cast<int>(key))) continue;
    if (std::find(b.m_keys.begin(), b.m_keys.begin() + b.m_keyCount, key) != b.m_keys.begin() + b.m_keyCount)
      continue;
    b.m_keys[static_cast<std::size_t>(b.m_keyCount++)] = key;
  }
  // Order does not matter for a combination: keep one order so equal combinations compare equal.
  if (b.m_keyCount == 0) return BindingSource();  // binds nothing
  for (int i = 1; i < b.m_keyCount; ++i) {
    for (int j = i;
         j > 0 && b.m_keys[static_cast<std::size_t>(j)] < b.m_keys[static_cast<std::size_t>(j - 1)]; --j) {
      std::swap(b.m_keys[static_cast<std::size_t>(j)], b.m_keys[static_cast<std::size_t>(j - 1)]);
    }
  }
  return b;
}

BindingSource BindingSource::MouseControl(Mouse control) {
  BindingSource b;
  if (static_cast<int>(control) <= 0 || static_cast<int>(control) >= kMouseLimit) return b;
  b.m_type = BindingSourceType::MouseBindingSource;
  b.m_mouse = control;
  return b;
}

BindingSource BindingSource::Control(InputControlType control) {
  BindingSource b;
  if (ControlSlot(control) <= 0) return b;
  b.m_type = BindingSourceType::DeviceBindingSource;
  b.m_control = control;
  return b;
}

std::string BindingSource::Name() const {
  switch (m_type) {
    case BindingSourceType::KeyBindingSource: {
      std::string name;
      for (int i = 0; i < m_keyCount; ++i) {
        if (i > 0) name += " + ";
        name += KeyName(m_keys[static_cast<std::size_t>(i)]);
      }
      return name;
    }
    case BindingSourceType::MouseBindingSource:
      return std::string(MouseName(m_mouse));
    case BindingSourceType::DeviceBindingSource:
      return std::string(ControlName(m_control));
    default:
      return "None";
  }
}

float BindingSource::Value(const InputDevice& device) const {
  switch (m_type) {
    case BindingSourceType::KeyBindingSource: {
      if (m_keyCount == 0) return 0.0f;
      for (int i = 0; i < m_keyCount; ++i) {
        if (!KeyHeld(m_keys[static_cast<std::size_t>(i)])) return 0.0f;
      }
      return 1.0f;
    }
    case BindingSourceType::MouseBindingSource:
      return MouseValue(m_mouse);
    case BindingSourceType::DeviceBindingSource:
      return device.Value(m_control);
    default:
      return 0.0f;
  }
}

}  // namespace vg::input
