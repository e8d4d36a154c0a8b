#pragma once

#include "player/PlayerSoundSet.h"
#include "services/SoundSet.h"

// The sound-set slots the finale's reveal plays as the camera turns to the stage and as the last enemy
// appears.
namespace vg::RevealSoundSlots {

inline constexpr ClipList PlayerSoundSet::*kPlayerClip = &PlayerSoundSet::enemyEventClip;
inline constexpr ClipList SoundSet::*kEnemyClip = &SoundSet::clip08;

}  // namespace vg::RevealSoundSlots
