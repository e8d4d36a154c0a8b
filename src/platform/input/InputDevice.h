#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>

#include "platform/input/InputControlType.h"

namespace vg::input {

// What kind of device it is; the menus compare with Controller.
enum class InputDeviceClass : int {
  Unknown = 0,
  Keyboard = 1,
  Mouse = 2,
  Controller = 3,
  Remote = 4,
  Other = 5
};

// Which controller family it looks like; prompts pick their icons by it.
enum class InputDeviceStyle : int {
  Unknown = 0,
  Generic = 1,
  Xbox360 = 2,
  XboxOne = 3,
  PlayStation3 = 4,
  PlayStation4 = 5,
  NintendoSwitch = 6,
  Steam = 7,
};

// A controller: its name, class, style and the value of each control, sampled once per frame. The kit's
// devices outlive scenes (they are not engine objects), so holders keep a shared pointer.
class InputDevice {
 public:
  InputDevice(std::string name, InputDeviceClass deviceClass, InputDeviceStyle style, bool known = true);

  // The device that stands in when none is attached; never attached itself.
  static const std::shared_ptr<InputDevice>& Null();

  const std::string& name() const { return m_name; }
  InputDeviceClass deviceClass() const { return m_class; }
  InputDeviceStyle deviceStyle() const { return m_style; }
  // Known: the kit has a profile for it (unknown controllers are listened for only when asked).
  bool isKnown() const { return m_known; }
  bool isNull() const { return this == Null().get(); }

  float Value(InputControlType control) const { return At(m_current, control); }
  float LastValue(InputControlType control) const { return At(m_previous, control); }
  bool IsPressed(InputControlType control) const { return Value(control) > kPressThreshold; }
  bool WasPressed(InputControlType control) const {
    return IsPressed(control) && !(LastValue(control) > kPressThreshold);
  }
  // The frame in which the device last changed a control (0: never).
  int lastChangeFrame() const { return m_lastChangeFrame; }

  // Driver side: the value the next sample takes (clamped to 0..1); Sample moves it in.
  void SetNextValue(InputControlType control, float value);
  float NextValue(InputControlType control) const { return At(m_next, control); }
  // Pressed for the next sample only.
  void TapNext(InputControlType control);
  void Sample(int frame);

  static constexpr float kPressThreshold = 0.5f;

 private:
  using Values = std::array<float, kControlSlots>;
  static float At(const Values& values, InputControlType control) {
    const int slot = ControlSlot(control);
    return slot < 0 ? 0.0f : values[static_cast<std::size_t>(slot)];
  }

  std::string m_name;
  InputDeviceClass m_class;
  InputDeviceStyle m_style;
  bool m_known;
  Values m_next{};
  Values m_current{};
  Values m_previous{};
  std::bitset<kControlSlots> m_tapped;
  int m_lastChangeFrame = 0;
};

using InputDevicePtr = std::shared_ptr<InputDevice>;

}  // namespace vg::input
