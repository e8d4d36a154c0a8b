#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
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

  // "Horizontal" and "Vertical" follow the arrow keys and WASD unless a value was set for them;
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel" and any other axis read what was set. No smoothing, so
  // GetAxis and GetAxisRaw agree. An axis never set and not built in is logged once and reads 0.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);

  static const std::vector<std::string>& GetJoystickNames();
};

// What Input reads, written by the input module.
struct InputState {
  std::bitset<kKeyCodeLimit> keys;
  std::bitset<kKeyCodeLimit> previousKeys;
  Vector3 mousePosition;
  struct Axis {
    std::string name;
    float value = 0.0f;
    bool set = false;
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
  const Axis* FindAxis(std::string_view name) const;
};

}  // namespace vg::input
