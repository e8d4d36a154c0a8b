#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/SoundSet.h"

namespace vg {

template <class T>
class ClassBuilder;

// The player character's clips, for the side-view player and the hub character alike. It does nothing
// itself: the player's components read the slots and play them through the AudioManager. Slots that
// the callers index must hold enough clips (the scenes fill them); ClipAt past the end is a
// ScriptError.
class PlayerSoundSet : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerSoundSet>& c);

  static constexpr int kSlotCount = 34;

  ClipList jumpClips;
  ClipList attackExtraClips;
  ClipList attackClips;
  ClipList actionClips;     // at least 3
  ClipList cutsceneClipsA;  // at least 5
  ClipList cutsceneClipsB;
  ClipList eventClips;    // at least 3
  ClipList restoreClips;  // at least 2
  ClipList hurtClips;
  ClipList deathClips;       // one per death cause 0 to 3
  ClipList deathSceneClips;  // at least 2
  ClipList grabClip;
  ClipList releaseClip;
  ClipList sequenceClip;
  ClipList impactClips;  // at least 4
  ClipList wallSlideLoopClip;
  ClipList hubActionClip;
  ClipList itemSelectClip0;
  ClipList itemSelectClip1;
  ClipList itemSelectClip2;
  ClipList itemSelectClip3;
  ClipList itemSelectClip4;
  ClipList itemUseClip;
  ClipList eventClip;
  ClipList itemLoopClip;
  ClipList itemEffectClip;
  ClipList holdLoopClip;
  ClipList enemyEventClip;
  ClipList eventClipB;
  ClipList itemReceivedClip;
  ClipList rewardClip;
  ClipList pickupClip;
  ClipList objectClip;
  ClipList arenaLoopClip;

  // Slot 1 to kSlotCount, in the order above; any other number is a ScriptError.
  const ClipList& Slot(int number) const;
  // Ends the hold loop (the energy draw's and item 4's hum).
  void StopHoldLoop() const;
};

}  // namespace vg
