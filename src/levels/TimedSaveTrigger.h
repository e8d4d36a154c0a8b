#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A trigger volume that saves a checkpoint as the player passes, at most once every 30 s, and never in
// the first 2 s of the scene. It answers the entry and every physics step inside alike: after the first
// save the gate makes them the same, and a player standing in it from the load, or whose save the game
// refused, is saved as soon as it may be.
class TimedSaveTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<TimedSaveTrigger>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void OnPlayerContact(Collider& other);
  // The 30 s gate alone; when it opens, takes the present time as the last save.
  bool CanSaveNow();

  static constexpr float kSettleSeconds = 2.0f;

  float lastSaveTime = 0.0f;  // game time of the last save written; 0 until the first
};

}  // namespace vg
