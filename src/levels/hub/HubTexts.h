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
// The prefix is also the host's: the dialogue's "host object" is this sign (the director's
// stageTextObject), and it appends the same saved number (hubStageState, its hostDialogueIndex) to it.
inline constexpr std::string_view kSignKeyPrefix = "Hub.Sign.";

// The stage-4 host's words: after the finale, after the last boss stage, before it.
inline constexpr std::string_view kHostFinaleKey = "Hub.Host.Finale";
inline constexpr std::string_view kHostAllClearedKey = "Hub.Host.AllCleared";
inline constexpr std::string_view kHostWaitingKey = "Hub.Host.Waiting";

// What the stage-1 creature says once it rests on the grown tree.
inline constexpr std::string_view kCreatureRestKey = "Hub.Creature.Rest";

// The director's scripted moments: the first visit's subtitle, the key handed on once a character is
// helped, the grown tree's subtitle and the animator state it plays.
inline constexpr std::string_view kFirstVisitKey = "Hub.FirstVisit";
inline constexpr std::string_view kHelpedKey = "Hub.Helped";
inline constexpr std::string_view kGrownKey = "Hub.Grown";
inline constexpr std::string_view kGrownState = "Grown";

// Why a portal's stage 1 to 4 is still closed (none for stage 0).
inline constexpr std::array<std::string_view, 5> kLockedStageKeys = {
    "", "Hub.Locked.Stage1", "Hub.Locked.Stage2", "Hub.Locked.Stage3", "Hub.Locked.Stage4"};

// The stage-1 guide's words by place and progress.
inline constexpr std::string_view kGuideFirstMeetingKey = "Hub.Guide.FirstMeeting";
inline constexpr std::string_view kGuideRiverReachedKey = "Hub.Guide.RiverReached";
inline constexpr std::string_view kGuideFirstBossClearedKey = "Hub.Guide.FirstBossCleared";
inline constexpr std::string_view kGuideBeforeGrowthKey = "Hub.Guide.BeforeGrowth";
inline constexpr std::string_view kGuideGrownKey = "Hub.Guide.Grown";

}  // namespace vg::HubTexts
