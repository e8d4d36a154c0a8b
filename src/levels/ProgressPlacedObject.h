#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class Transform;

// A hub character that stands where the story has got to, with the conversation that fits, and turns
// to face the hub character when it comes near (never during a dialogue).
class ProgressPlacedObject : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ProgressPlacedObject>& c);
  void Update() override;

  Ref<Collider> blockCollider;     // setting: disabled and taken off its parent once placed
  Ref<Transform> cachedTransform;  // taken by Place

  // Places the character by the saved progress; the director calls it when it sets stage 1 up.
  void Place();
  void TurnTowardCharacter();

  // Closer than this (squared, on the ground plane) it turns to the character...
  static constexpr float kTurnRangeSquared = 25.0f;
  // ...until it faces it within this angle.
  static constexpr float kFacingDegrees = 2.0f;
  static constexpr float kTurnRate = 3.0f;
  static constexpr int kTurningState = 2;
  static constexpr int kStillState = 0;
  // From this story step on it waits further along the path.
  static constexpr int kLaterPlaceStoryStep = 26;
};

}  // namespace vg
