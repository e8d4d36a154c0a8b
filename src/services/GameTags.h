#pragma once

#include <string_view>

namespace vg {

// The tag by which triggers and services recognise the player.
inline constexpr std::string_view kPlayerTag = "Player";

}  // namespace vg
