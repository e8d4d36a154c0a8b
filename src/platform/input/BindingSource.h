#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "platform/input/InputControlType.h"
#include "platform/input/InputDevice.h"
#include "platform/input/Key.h"
#include "platform/input/Mouse.h"

namespace vg::input {

// The kind of binding an input came through: a controller control, keys, or the mouse.
enum class BindingSourceType : int {
  None = 0,
  DeviceBindingSource = 1,
  KeyBindingSource = 2,
  MouseBindingSource = 3
};

// One binding of an action: up to four keys pressed together, a mouse control or a controller control.
// Made of no valid key or control, it binds nothing (type None) and actions do not take it.
class BindingSource {
 public:
  static constexpr int kMaxKeys = 4;

  BindingSource() = default;
  static BindingSource Keys(std::initializer_list<Key> keys);
  static BindingSource KeyCombo(const std::array<Key, kMaxKeys>& keys, int count);
  static BindingSource MouseControl(Mouse control);
  static BindingSource Control(InputControlType control);

  BindingSourceType type() const { return m_type; }
  int keyCount() const { return m_keyCount; }
  Key key(int i) const { return i >= 0 && i < m_keyCount ? m_keys[static_cast<std::size_t>(i)] : Key::None; }
  Mouse mouseControl() const { return m_mouse; }
  InputControlType control() const { return m_control; }

  // The name prompts show: "E", "Shift + A", "Left Mouse Button", "A" (the face button).
  std::string Name() const;
  // 0 to 1 now; controls are read on the given device.
  float Value(const InputDevice& device) const;

  friend bool operator==(const BindingSource& a, const BindingSource& b) {
    return a.m_type == b.m_type && a.m_keyCount == b.m_keyCount && a.m_keys == b.m_keys &&
           a.m_mouse == b.m_mouse && a.m_control == b.m_control;
  }

 private:
  BindingSourceType m_type = BindingSourceType::None;
  std::array<Key, kMaxKeys> m_keys{};
  int m_keyCount = 0;
  Mouse m_mouse = Mouse::None;
  InputControlType m_control = InputControlType::None;
};

}  // namespace vg::input
