#pragma once

#include <string_view>

namespace vg::input {

// The kit's mouse controls: buttons 1-3 (left, right, middle), the motion directions and the wheel.
enum class Mouse : int {
  None = 0,
  LeftButton = 1,
  RightButton,
  MiddleButton,
  NegativeX = 4,
  PositiveX,
  NegativeY,
  PositiveY,
  PositiveScrollWheel = 8,
  NegativeScrollWheel,
  Button4 = 10,
  Button5,
  Button6,
  Button7,
};

inline constexpr int kMouseLimit = 14;

bool IsMouseButton(Mouse control);
// The engine mouse button (0 left) of a button control; -1 otherwise.
int MouseButtonIndex(Mouse control);
std::string_view MouseName(Mouse control);

}  // namespace vg::input
