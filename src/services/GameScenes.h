#pragma once

#include "platform/core/BuildList.h"

namespace vg::GameScenes {

// Build indices with a role of their own.
inline constexpr int kTitle = 0;
inline constexpr int kHub = 1;
// The story's opening, before the hub.
inline constexpr int kOpening = 2;
// The first of the stages.
inline constexpr int kFirstStage = 3;
// The stage of the switch registry, dark until its light is changed.
inline constexpr int kSwitchStage = 12;
// The side stages with a story reward of their own; the ice stage's ground is slippery.
inline constexpr int kThirdSideStage = 6;
inline constexpr int kIceStage = 8;
inline constexpr int kFifthSideStage = 10;
// The side stages, away from the hub's stages.
inline constexpr int kSideStages[] = {kFirstStage,     4,           kThirdSideStage, kIceStage,
                                      kFifthSideStage, kSwitchStage};
// The finale, with a camera controller of its own.
inline constexpr int kFinale = 14;
// The last boss's arena.
inline constexpr int kLastBossArena = 15;
// The boss arenas in the story's order.
inline constexpr int kFirstBossArena = 5;
inline constexpr int kSecondBossArena = 7;
inline constexpr int kThirdBossArena = 9;
inline constexpr int kFourthBossArena = 11;
inline constexpr int kFifthBossArena = 13;
// Every boss's arena, the last one included.
inline constexpr int kBossArenas[] = {kFirstBossArena,  kSecondBossArena, kThirdBossArena,
                                      kFourthBossArena, kFifthBossArena,  kLastBossArena};
// The story reel, a scene of cutscenes only.
inline constexpr int kStoryReel = 16;
// Every scene change but the return to the title goes through it.
inline constexpr int kLoading = 17;
// The endings, one per hub stage (two for the second).
inline constexpr int kFirstEnding = 18;
inline constexpr int kLastEnding = 23;
// The rhythm performance.
inline constexpr int kPerformance = 24;
// The game's scenes are the build indices 0 to kLastScene.
inline constexpr int kLastScene = BuildList::kMaxBuildIndex;
// A saved room from here on means "no room": the scene's own start.
inline constexpr int kNoRoom = 100;
// The hub's rooms are its stages 0 to kLastHubStage.
inline constexpr int kLastHubStage = 4;

}  // namespace vg::GameScenes
