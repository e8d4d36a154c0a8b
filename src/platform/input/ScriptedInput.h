#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/InputDevice.h"
#include "platform/input/KeyCode.h"

namespace vg::input {

// The headless input device: tests and the engine player's input script press, release and hold keys
// (mouse and joystick buttons are keys too), move the mouse, set axes and work controllers' controls.
// Every change shows at the start of the next frame, where the frame samples its input.
class ScriptedInput {
 public:
  void Press(KeyCode key);
  void Release(KeyCode key);
  void Tap(KeyCode key);                   // down for one frame
  void Hold(KeyCode key, double seconds);  // released once that much real time has passed
  void SetMousePosition(Vector2 pixels);   // from the bottom left
  // The wheel's move for the next frame (the "Mouse ScrollWheel" source).
  void Scroll(float delta) { m_scroll += delta; }
  // Sets the named axis ("Mouse X", "Horizontal", ...) until it is set again; Horizontal and Vertical
  // follow the keys again once cleared.
  void SetAxis(std::string_view name, float value);
  void ClearAxis(std::string_view name);

  // A controller attached to the kit; its name is also one of the engine's joystick names.
  InputDevicePtr AttachController(std::string name, InputDeviceStyle style = InputDeviceStyle::Generic,
                                  InputDeviceClass deviceClass = InputDeviceClass::Controller,
                                  bool known = true);
  void DetachController(const InputDevicePtr& device);
  void Press(const InputDevicePtr& device, InputControlType control, float value = 1.0f);
  void Release(const InputDevicePtr& device, InputControlType control);
  void Tap(const InputDevicePtr& device, InputControlType control);
  void Hold(const InputDevicePtr& device, InputControlType control, double seconds, float value = 1.0f);

  // Runs the action at the first frame whose time reaches the given real time.
  void At(double seconds, std::function<void(ScriptedInput&)> action);
  void ReleaseAll();

  // Input module side, at the start of each frame.
  void Apply(double now);

 private:
  struct Release_ {
    KeyCode key = KeyCode::None;
    InputDevicePtr device;
    InputControlType control = InputControlType::None;
    double duration = 0.0;
    double due = 0.0;
    bool started = false;
  };
  struct Scheduled {
    double time;
    std::function<void(ScriptedInput&)> action;
  };

  std::bitset<kKeyCodeLimit> m_keys;
  std::bitset<kKeyCodeLimit> m_taps;
  std::vector<Release_> m_releases;
  std::vector<Scheduled> m_scheduled;
  std::size_t m_nextScheduled = 0;
  float m_scroll = 0.0f;
};

}  // namespace vg::input
