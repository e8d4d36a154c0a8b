#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A portal between two hub stages. The character walking in is frozen, the checkpoint is saved in the
// target stage, and under a black screen the target stage replaces this one. A target stage that the
// saved progress has not opened yet only shows why. The portal acts only while its own stage is shown.
class RoomSwitcher : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RoomSwitcher>& c);

  int targetStage = 0;  // setting: the hub stage 0 to 4 the portal leads to
  int fromStage = 0;    // setting: the stage the portal stands in
  int spawnIndex = 0;   // setting: the placement point of the target stage

  // The trigger entry.
  Coroutine SwitchRoutine(Ref<Collider> other);

  // Whether the saved progress lets the character into the stage; stage 0 is always open.
  static bool StageUnlocked(int stage);

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLockedMessageSeconds = 3.0f;
};

}  // namespace vg
