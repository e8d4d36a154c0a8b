#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for what hurts and heals the player (a hazard, an enemy's hit, a health pickup): `seconds`
// after the stage starts, kind "hurt" takes `amount` of health with the hit's `reactionState` (18 from
// in front, 50 from behind), kind "hit" strikes the player as an enemy does (the controller's hit: the
// hurt pose, the knock-back and the damage), kind "heal" gives one point back, kind "kill" kills it with
// the death `cause` (2, a fall: the HUD restarts the level at its checkpoint) unless the stage was
// entered at its checkpoint, so that the restart it brings plays on. None acts on a dead player.
class ChangeHealthAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ChangeHealthAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  std::string kind = "hurt";
  float amount = 1.0f;
  int reactionState = 50;
  int cause = 2;  // kind "kill"

 private:
  void Change();
  static bool EnteredAtCheckpoint();
  static constexpr char kChange[] = "Change";
};

}  // namespace vg::app
