#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The timer of what a homing projectile leaves stuck on the player: five seconds on it bursts and
// hurts the player (when the player can take damage), and three seconds later it is gone.
class CoroutineStarter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CoroutineStarter>& c);
  void Start() override;

  Coroutine CoroutineStarterRoutine();
  static constexpr char kRoutine[] = "CoroutineStarterRoutine";

  static constexpr float kFuseSeconds = 5.0f;
  static constexpr float kLingerSeconds = 3.0f;
  static constexpr float kDamage = 1.0f;
  static constexpr int kReactionState = 18;
};

}  // namespace vg
