#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Behaviour;
class Collider;
class GameObject;
class SwitchTarget;

// The switch stage's switches: what they switch, kept as the record says when the scene starts, and the
// two sequences the level's trigger router starts by name: the timer that shows the objects for ten
// seconds, and the light change, which is saved with the checkpoint and so lasts.
//
// The level's trigger router names some members differently; these are the same members:
//   triggerClip    switchClip
//   behaviours     switchBehaviours
//   objects        switchObjects
//   timerRunning   busy
//   TimerRoutine   TimedSwitchRoutine
class SwitchRegistry : public MonoBehaviour, public Singleton<SwitchRegistry> {
 public:
  // The names the router starts the two sequences by.
  static constexpr char kTimerRoutine[] = "TimerRoutine";
  static constexpr char kLightRoutine[] = "LightRoutine";
  // The behaviour the light change shows and switches on.
  static constexpr int kLightTarget = 2;
  static constexpr float kTimerSeconds = 10.0f;
  static constexpr float kLightIntensity = 1.8f;

  static void Reflect(ClassBuilder<SwitchRegistry>& c);
  void Awake() override;
  void Start() override;

  Coroutine TimerRoutine();
  Coroutine LightRoutine();

  Ref<AudioClip> triggerClip;  // the router plays it for each switch
  Ref<AudioClip> timerClip;
  std::vector<Ref<Behaviour>> behaviours;  // on once the light has been changed
  std::vector<Ref<GameObject>> objects;    // shown by the router, hidden again by the timer
  std::vector<Ref<Collider>> colliders;    // off once the light has been changed
  bool timerRunning = false;               // the router sets it as it starts the timer
  Ref<SwitchTarget> target;                // lowered by the light change
};

}  // namespace vg
