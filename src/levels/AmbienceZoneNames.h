#pragma once

#include <string_view>

namespace vg::AmbienceZoneNames {

// The multi-purpose zone's kinds, told apart by the zone object's own name. The two hand-over zones
// behave alike; a scene has one of each so that each can fire once.
inline constexpr std::string_view kHandOverZoneA = "HandOverZoneA";
inline constexpr std::string_view kHandOverZoneB = "HandOverZoneB";
inline constexpr std::string_view kDetachZone = "DetachZone";
inline constexpr std::string_view kGoalZone = "GoalZone";
inline constexpr std::string_view kOrangeFogZone = "OrangeFogZone";
inline constexpr std::string_view kDarknessBoundary = "DarknessBoundary";

// Tags of what enters: an object the hand-over zones pass on, an object riding a carrier, and the
// sensor the orange fog answers to.
inline constexpr std::string_view kHandOverTag = "HandOver";
inline constexpr std::string_view kCarriedTag = "Carried";
inline constexpr std::string_view kFogSensorTag = "FogSensor";
// The object whose sound set holds the goal zone's clips.
inline constexpr std::string_view kZoneSoundsTag = "ZoneSounds";

// Names of what enters: the carrier the placed object is put on, and the item delivered to the goal.
inline constexpr std::string_view kCarrierName = "PlacementCarrier";
inline constexpr std::string_view kDeliveredItemName = "DeliveredItem";

// The goal zone's texts: the hint when the player arrives first, the success label's key and the menu
// state while the success panel shows.
inline constexpr std::string_view kGoalHintKey = "Zone.GoalHint";
inline constexpr std::string_view kGoalSuccessKey = "Zone.GoalSuccess";
inline constexpr std::string_view kGoalMenuState = "GoalReached";
// The success panel among the HUD's menu panels (list 0), the success label among its labels, and the
// sound set's slots of the two clips.
inline constexpr int kGoalSuccessPanel = 2;
inline constexpr int kGoalSuccessLabel = 4;
inline constexpr int kGoalHintClipSlot = 16;
inline constexpr int kGoalSuccessClipSlot = 9;

}  // namespace vg::AmbienceZoneNames
