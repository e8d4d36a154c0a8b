#pragma once

#include <string_view>

namespace vg {

// The menu state while the game is paused; the pause action carries the same name.
inline constexpr std::string_view kPauseState = "Pause";

}  // namespace vg
