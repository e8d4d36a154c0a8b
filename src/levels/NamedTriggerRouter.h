#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// The switch stage's switch triggers: what the player's entry does depends on the trigger object's
// name. Switches A and B each turn one of the switch registry's behaviours on, the timed switch shows
// its objects until the registry's timer runs out (it can be used again after that), and the light
// switch starts the registry's light change; the camera shows what was switched, holds, and comes back.
// All but the timed switch act once.
//
// The switch registry's members, as this router knows them:
//   switchClip         triggerClip
//   switchBehaviours   behaviours
//   switchObjects      objects
//   busy               timerRunning
//   TimedSwitchRoutine TimerRoutine
class NamedTriggerRouter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NamedTriggerRouter>& c);
  void OnTriggerEnter(Collider& other) override;

  Coroutine ShowSwitch(int kind);

  static constexpr std::string_view kSwitchAName = "SwitchA";
  static constexpr std::string_view kSwitchBName = "SwitchB";
  static constexpr std::string_view kTimedSwitchName = "SwitchTimed";
  static constexpr std::string_view kLightSwitchName = "SwitchLight";
  static constexpr char kShowSwitchRoutine[] = "ShowSwitch";
  // The kinds ShowSwitch takes: the behaviour of that index, or the timed objects.
  static constexpr int kTimedKind = 2;
  // The registry's object the camera shows for the timed kind.
  static constexpr int kTimedPointOfInterest = 1;
  static constexpr float kPanSeconds = 2.0f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kTimedBackSeconds = 1.0f;
  static constexpr float kBackSeconds = 2.0f;

 private:
  // Whether the stage has what the kind shows and the player, actions and camera; warns when not.
  bool CanShow(int kind) const;
  // False, with nothing played, set or disabled, when there is nothing to show.
  bool Fire(int kind, bool once);
  void DisableOwnCollider();
};

}  // namespace vg
