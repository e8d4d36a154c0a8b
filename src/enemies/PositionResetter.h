#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Keeps an object hidden until asked, then brings it out just above itself and starts its bobbing
// appearance. An energy source carries one: the player's draw releases the source's object once.
class PositionResetter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PositionResetter>& c);
  void Start() override;

  // The target is placed at (own x, own y + kLift, 0), shown, and its appearance started by this name
  // on whichever of its components has it.
  void ResetPosition();
  static constexpr char kAppearRoutine[] = "Bob";
  static constexpr float kLift = 0.25f;

  bool armed = true;      // the player's draw releases the target only while set, and clears it
  Ref<Transform> target;  // setting: the object hidden at start and brought back
};

}  // namespace vg
