#pragma once

namespace vg::mouse {

// The engine input manager's fixed names of the mouse's axes.
inline constexpr char kX[] = "Mouse X";
inline constexpr char kY[] = "Mouse Y";
inline constexpr char kWheel[] = "Mouse ScrollWheel";

}  // namespace vg::mouse
