#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/input/InputControlType.h"
#include "platform/input/KeyCode.h"

namespace vg::input {

// The engine's raw input as the frame sampled it: keys (mouse and joystick buttons are keys too), the
// mouse position in pixels from the bottom left, named axes and the joysticks' names. Headless, the
// scripted input device writes it at the start of each frame.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  // By the engine's key name ("space", "left shift", "Return"); an unknown name is logged once and
  // reads as not pressed.
  static bool GetKey(std::string_view keyName);
  static bool GetKeyDown(std::string_view keyName);
  static bool GetKeyUp(std::string_view keyName);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();

  // Named axes as configured (the content's axes file, else the built-in ones): "Horizontal" and
  // "Vertical" follow the arrow keys and WASD; "Mouse X", "Mouse Y" and "Mouse ScrollWheel" read what
  // was set. A key axis reads -1, 0 or 1; a mouse axis the mouse's move since the last frame (x, y or
  // the wheel) times its sensitivity; a controller axis the active controller's control, 0 inside the
  // dead zone and rescaled outside it, times its sensitivity. A value set for an axis wins until it is
  // cleared. No smoothing, so GetAxis and GetAxisRaw agree. An unknown axis is logged once and reads 0.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);

  static const std::vector<std::string>& GetJoystickNames();
};

// What Input reads, written by the input module.
struct InputState {
  std::bitset<kKeyCodeLimit> keys;
  std::bitset<kKeyCodeLimit> previousKeys;
  Vector3 mousePosition;
  Vector3 previousMousePosition;  // at the frame before: mouse axes read the move
  float scroll = 0.0f;            // the wheel's move this frame
  enum class AxisSource { Set, Keys, Mouse, Controller };
  struct Axis {
    std::string name;
    float value = 0.0f;
    bool set = false;
    AxisSource source = AxisSource::Set;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    int mouseAxis = 0;                                          // 0 x, 1 y, 2 the wheel
    InputControlType control = InputControlType::None;          // the positive side
    InputControlType negativeControl = InputControlType::None;  // subtracted, when given
    float sensitivity = 1.0f;
    float deadZone = 0.0f;
  };
  std::vector<Axis> axes;
  std::vector<std::string> joystickNames;
  std::vector<std::string> warnedNames;  // unknown key and axis names already logged

  static InputState& Get();
  void Reset();
  // The next frame's keys: the current ones become the previous ones.
  void Advance(const std::bitset<kKeyCodeLimit>& next) {
    previousKeys = keys;
    keys = next;
  }
  Axis& AxisNamed(std::string_view name);  // added when new
  // The built-in axes only.
  void ResetAxes();
  const Axis* FindAxis(std::string_view name) const;
};

}  // namespace vg::input
