#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// One trigger whose kind is its object's name (levels/AmbienceZoneNames.h):
// - hand-over zones A and B pass a hand-over object to their parent's ZoneRoutineHost, once;
// - the detach zone frees a carried object's carrier, and in placement mode 1 puts the placed object on
//   the carrier that enters;
// - the goal zone: the player arriving after the delivered item is a success (panel, label, clip), before
//   it a hint; either way the player's actions stop and the music fades for the scene to take over;
// - the orange-fog zone switches the orange fog on for the fog sensor (and off again on leaving, unless
//   the player holds the toggled pose, which also keeps the zone from firing again);
// - the darkness boundary darkens the scene when the player leaves it facing right, relights it facing
//   left.
// Any zone the player leaves clears the follow camera's spare lock.
class AmbienceZoneTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AmbienceZoneTrigger>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void HandOver(Collider& other);
  void Detach(Collider& other);
  void Goal(Collider& other);
  void PlayerAtGoal();
  void OrangeFogIn(Collider& other);
  void DisableSelf();
};

}  // namespace vg
