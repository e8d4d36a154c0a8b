#pragma once

#include <array>
#include <string_view>

// The hub's fixed texts: object names the scene must match, music clip names and localization keys.
namespace vg::HubTexts {

// Under a stage's root, the container of its pickups is this prefix followed by the stage number.
inline constexpr std::string_view kPickupContainerPrefix = "Pickups";

// The music of stages 0 to 4.
inline constexpr std::array<std::string_view, 5> kStageMusic = {"HubDawn", "HubDay", "HubDusk", "HubNight",
                                                                "HubStorm"};

// The progress label: once the last boss stage is cleared, else the prefix and the story progress.
inline constexpr std::string_view kProgressDoneKey = "Hub.Progress.Done";
inline constexpr std::string_view kProgressKeyPrefix = "Hub.Progress.";

// The stage-4 sign: the companion waiting, the finale reached, every boss stage cleared, the fifth
// cleared; else the prefix and the saved text number.
inline constexpr std::string_view kSignCompanionKey = "Hub.Sign.Companion";
inline constexpr std::string_view kSignFinaleKey = "Hub.Sign.Finale";
inline constexpr std::string_view kSignAllClearedKey = "Hub.Sign.AllCleared";
inline constexpr std::string_view kSignFifthClearedKey = "Hub.Sign.FifthCleared";
inline constexpr std::string_view kSignKeyPrefix = "Hub.Sign.";

// The stage-4 host's words: after the finale, after the last boss stage, before it.
inline constexpr std::string_view kHostFinaleKey = "Hub.Host.Finale";
inline constexpr std::string_view kHostAllClearedKey = "Hub.Host.AllCleared";
inline constexpr std::string_view kHostWaitingKey = "Hub.Host.Waiting";

// What the stage-1 creature says once it rests on the grown tree.
inline constexpr std::string_view kCreatureRestKey = "Hub.Creature.Rest";

}  // namespace vg::HubTexts
