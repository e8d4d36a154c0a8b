#pragma once

#include <string_view>

namespace vg {

// The tag by which triggers and services recognise the player.
inline constexpr std::string_view kPlayerTag = "Player";
// Bounce pads, and ground the side-view player never lands on: its ground probe passes over both.
inline constexpr std::string_view kBounceTag = "Bounce";
inline constexpr std::string_view kNeverGroundTag = "NeverGround";

}  // namespace vg
