#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

class Collider;

// Shows the two-way hint panel while the player slides down a wall inside the zone, its first child for
// a wall on the right and its second for one on the left; gone once scene 3's exit has been reached.
//
// Of the player it reads PlayerController.IsWallSliding and WallOnRight as IsTurning and TurnDirection
// (the wall slide, and the wall's side).
class HintZoneTrigger : public MonoBehaviour {
 public:
  void Start() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Show(bool show, bool firstChild);
  // What the panel last showed, so that the trace tells each change once.
  bool m_shown = false;
  bool m_first = false;
};

}  // namespace vg
