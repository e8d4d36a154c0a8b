#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A trigger volume that saves a checkpoint as the player enters it, at most once every 30 s, and never in
// the first 2 s of the scene. It answers the entry only, as the checkpoint trigger does: a save the game
// refuses, or a file that cannot be written, is tried again at the next entry, not on every physics step.
class TimedSaveTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<TimedSaveTrigger>& c);
  void OnTriggerEnter(Collider& other) override;

  void OnPlayerContact(Collider& other);
  // The 30 s gate alone; when it opens, takes the present time as the last save.
  bool CanSaveNow();

  static constexpr float kSettleSeconds = 2.0f;

  float lastSaveTime = 0.0f;  // game time of the last save written; 0 until the first
};

}  // namespace vg
