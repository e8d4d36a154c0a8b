#pragma once

namespace vg {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// The mouse pointer's visibility and lock. Headless they are settings only.
class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool visible);
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);

  static void ResetState();
};

}  // namespace vg
