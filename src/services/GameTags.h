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

// What the side-view player's capsule touches tells it what it is by these tags. The platform,
// pushable, hazard and enemy tags are also read by the rooms, the enemies, the boss props and the attack.
inline constexpr std::string_view kPlatformTag = "Platform";
inline constexpr std::string_view kPushableTag = "Pushable";
inline constexpr std::string_view kHazardTag = "Hazard";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kHealthPickupTag = "HealthPickup";
inline constexpr std::string_view kBoxTopTag = "BoxTop";
inline constexpr std::string_view kRopeTag = "Rope";
inline constexpr std::string_view kMaterialSwapTag = "MaterialSwap";
inline constexpr std::string_view kBossCatchTag = "BossCatch";
// Walls the player slides down, ledges it grabs and the stop at a ladder's top.
inline constexpr std::string_view kWallSlideTag = "WallSlide";
inline constexpr std::string_view kLedgeTag = "Ledge";
inline constexpr std::string_view kLadderStopTag = "LadderStop";

// Objects the side-view player recognises by their exact name.
inline constexpr std::string_view kWeatherSlideName = "WeatherSlide";
inline constexpr std::string_view kCameraHoldZoneName = "CameraHoldZone";
inline constexpr std::string_view kArenaCameraZoneName = "ArenaCameraZone";
inline constexpr std::string_view kCameraTransitionZoneName = "CameraTransitionZone";
inline constexpr std::string_view kBossIntroTriggerName = "BossIntroTrigger";
inline constexpr std::string_view kBossArenaTriggerName = "BossArenaTrigger";
inline constexpr std::string_view kLowJumpZoneName = "LowJumpZone";
inline constexpr std::string_view kBossRoutineTriggerName = "BossRoutineTrigger";
inline constexpr std::string_view kWeatherRoutineTriggerName = "WeatherRoutineTrigger";
inline constexpr std::string_view kWeatherDirectionTriggerName = "WeatherDirectionTrigger";
inline constexpr std::string_view kSaveFlagTriggerName = "SaveFlagTrigger";
inline constexpr std::string_view kSurfaceBoundaryName = "SurfaceBoundary";

}  // namespace vg
