#pragma once

#include <optional>
#include <string_view>

namespace vg::input {

// A controller's controls by the kit's numbers. Stick directions read 0 to 1 each; buttons 0 or 1.
// Button0... and Analog0... are the non-standard controls of controllers the kit has no profile for.
enum class InputControlType : int {
  None = 0,
  LeftStickUp = 1,
  LeftStickDown,
  LeftStickLeft,
  LeftStickRight,
  LeftStickButton,
  RightStickUp = 6,
  RightStickDown,
  RightStickLeft,
  RightStickRight,
  RightStickButton,
  DPadUp = 11,
  DPadDown,
  DPadLeft,
  DPadRight,
  LeftTrigger = 15,
  RightTrigger,
  LeftBumper,
  RightBumper,
  Action1 = 19,
  Action2,
  Action3,
  Action4,
  Back = 100,
  Start,
  Select,
  System,
  Options,
  Pause,
  Menu,
  Button0 = 500,
  Analog0 = 600,
};

inline constexpr int kNonStandardControls = 20;  // Button0-19, Analog0-19

// Where a control's value lives in a device; -1 for a number that is no control.
int ControlSlot(InputControlType control);
inline constexpr int kControlSlots = 107 + 2 * kNonStandardControls;
InputControlType ControlOfSlot(int slot);
bool IsStandardControl(InputControlType control);
// "A", "Left Stick Up", "Start", "Button 3".
std::string_view ControlName(InputControlType control);
// A control by its identifier ("Action1", "LeftStickRight", "DPadUp", "Start", "Button3").
std::optional<InputControlType> ControlFromName(std::string_view name);

}  // namespace vg::input
