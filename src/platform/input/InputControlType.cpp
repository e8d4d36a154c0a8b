#include "platform/input/InputControlType.h"

#include <array>
#include <span>
#include <string>

#include <fmt/format.h>

#include "platform/input/Mouse.h"

namespace vg::input {
namespace {

constexpr const char* kCommands[] = {"Back", "Start", "Select", "System", "Options", "Pause", "Menu"};

// One name per slot: the standard controls', the command buttons', then the numbered buttons and analogs.
std::array<std::string, kControlSlots> MakeNames(std::span<const char* const> standard,
                                                 std::string_view buttonFormat,
                                                 std::string_view analogFormat) {
  std::array<std::string, kControlSlots> names;
  for (std::size_t i = 0; i < standard.size(); ++i) names[i] = standard[i];
  for (std::size_t i = 0; i < std::size(kCommands); ++i) names[100 + i] = kCommands[i];
  for (int i = 0; i < kNonStandardControls; ++i) {
    names[static_cast<std::size_t>(107 + i)] = fmt::format(fmt::runtime(buttonFormat), i);
    names[static_cast<std::size_t>(107 + kNonStandardControls + i)] =
        fmt::format(fmt::runtime(analogFormat), i);
  }
  return names;
}

const std::array<std::string, kControlSlots>& ControlNames() {
  static constexpr const char* kStandard[] = {"None",
                                              "Left Stick Up",
                                              "Left Stick Down",
                                              "Left Stick Left",
                                              "Left Stick Right",
                                              "Left Stick Button",
                                              "Right Stick Up",
                                              "Right Stick Down",
                                              "Right Stick Left",
                                              "Right Stick Right",
                                              "Right Stick Button",
                                              "DPad Up",
                                              "DPad Down",
                                              "DPad Left",
                                              "DPad Right",
                                              "Left Trigger",
                                              "Right Trigger",
                                              "Left Bumper",
                                              "Right Bumper",
                                              "A",
                                              "B",
                                              "X",
                                              "Y"};
  static const auto names = MakeNames(kStandard, "Button {}", "Analog {}");
  return names;
}

const std::array<std::string, kControlSlots>& Identifiers() {
  static constexpr const char* kStandard[] = {
      "None",           "LeftStickUp",     "LeftStickDown",    "LeftStickLeft",
      "LeftStickRight", "LeftStickButton", "RightStickUp",     "RightStickDown",
      "RightStickLeft", "RightStickRight", "RightStickButton", "DPadUp",
      "DPadDown",       "DPadLeft",        "DPadRight",        "LeftTrigger",
      "RightTrigger",   "LeftBumper",      "RightBumper",      "Action1",
      "Action2",        "Action3",         "Action4"};
  static const auto names = MakeNames(kStandard, "Button{}", "Analog{}");
  return names;
}

}  // namespace

std::optional<InputControlType> ControlFromName(std::string_view name) {
  const auto& identifiers = Identifiers();
  for (int slot = 1; slot < kControlSlots; ++slot) {
    const std::string& id = identifiers[static_cast<std::size_t>(slot)];
    if (!id.empty() && id == name) return ControlOfSlot(slot);
  }
  return std::nullopt;
}

int ControlSlot(InputControlType control) {
  const int v = static_cast<int>(control);
  if (v > 0 && v <= 22) return v;
  if (v >= 100 && v <= 106) return v;
  if (v >= 500 && v < 500 + kNonStandardControls) return 107 + (v - 500);
  if (v >= 600 && v < 600 + kNonStandardControls) return 107 + kNonStandardControls + (v - 600);
  return -1;
}

InputControlType ControlOfSlot(int slot) {
  if (slot >= 107 + kNonStandardControls)
    return static_cast<InputControlType>(600 + slot - 107 - kNonStandardControls);
  if (slot >= 107) return static_cast<InputControlType>(500 + slot - 107);
  return static_cast<InputControlType>(slot);
}

bool IsStandardControl(InputControlType control) {
  const int slot = ControlSlot(control);
  return slot > 0 && slot < 107;
}

std::string_view ControlName(InputControlType control) {
  const int slot = ControlSlot(control);
  return slot < 0 ? std::string_view("None")
                  : std::string_view(ControlNames()[static_cast<std::size_t>(slot)]);
}

bool IsMouseButton(Mouse control) {
  return (control >= Mouse::LeftButton && control <= Mouse::MiddleButton) ||
         (control >= Mouse::Button4 && control <= Mouse::Button7);
}

int MouseButtonIndex(Mouse control) {
  if (control >= Mouse::LeftButton && control <= Mouse::MiddleButton) return static_cast<int>(control) - 1;
  if (control >= Mouse::Button4 && control <= Mouse::Button7) return static_cast<int>(control) - 7;
  return -1;
}

std::string_view MouseName(Mouse control) {
  static constexpr const char* kNames[kMouseLimit] = {
      "None",           "Left Mouse Button", "Right Mouse Button", "Middle Mouse Button", "Mouse Left",
      "Mouse Right",    "Mouse Down",        "Mouse Up",           "Mouse Wheel Up",      "Mouse Wheel Down",
      "Mouse Button 4", "Mouse Button 5",    "Mouse Button 6",     "Mouse Button 7"};
  const int v = static_cast<int>(control);
  return v >= 0 && v < kMouseLimit ? kNames[v] : "None";
}

}  // namespace vg::input
