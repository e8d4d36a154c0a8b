#pragma once

#include <string_view>

namespace vg {

// The tag by which triggers and services recognise the player.
inline constexpr std::string_view kPlayerTag = "Player";
// Touching an object with this tag kills the side-view player and puts the hub character back.
inline constexpr std::string_view kDeathZoneTag = "DeathZone";
// The hub character bounces off animated objects with this tag; it is the jump action's name.
inline constexpr std::string_view kJumpTag = "Jump";
// Bounce pads, and ground the side-view player never lands on: its ground probe passes over both.
inline constexpr std::string_view kBounceTag = "Bounce";
inline constexpr std::string_view kNeverGroundTag = "NeverGround";

}  // namespace vg
