#pragma once

#include "player/PlayerSoundSet.h"

// The player's clips the level sequences play. The sequences were written against an older numbering
// of the player's sound set (its names on the right); the slots are matched by their use, not by that
// number.
namespace vg::LevelSoundSlots {

using Slot = ClipList PlayerSoundSet::*;

inline constexpr Slot kCutsceneClips = &PlayerSoundSet::cutsceneClipsA;  // clips5
inline constexpr Slot kSequenceClip = &PlayerSoundSet::sequenceClip;     // clip15
inline constexpr Slot kLeverClips = &PlayerSoundSet::impactClips;        // clips16 ([2] the lever pull)
inline constexpr Slot kItemUseClip = &PlayerSoundSet::itemUseClip;       // clip24
inline constexpr Slot kEventClip = &PlayerSoundSet::eventClip;           // clip25
inline constexpr Slot kHoldLoopClip = &PlayerSoundSet::holdLoopClip;     // clip29
inline constexpr Slot kClearClip = &PlayerSoundSet::rewardClip;          // clip33
inline constexpr Slot kObjectClip = &PlayerSoundSet::objectClip;         // clip35
inline constexpr Slot kArenaLoopClip = &PlayerSoundSet::arenaLoopClip;   // clip36
// The last boss's arrival, where a figure stands in for the player.
inline constexpr Slot kActionClips = &PlayerSoundSet::actionClips;         // clips4 ([1] the walk)
inline constexpr Slot kCutsceneClipsB = &PlayerSoundSet::cutsceneClipsB;   // clips7
inline constexpr Slot kHurtClips = &PlayerSoundSet::hurtClips;             // clips10 ([2] in a cutscene)
inline constexpr Slot kDeathClips = &PlayerSoundSet::deathClips;           // clips11
inline constexpr Slot kLightClip = &PlayerSoundSet::itemSelectClip1;       // clip20

}  // namespace vg::LevelSoundSlots
