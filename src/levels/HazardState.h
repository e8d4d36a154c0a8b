#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Hazard flags on the game flow's object: whether a lethal fog is counting down on the player. Each
// lethal fog zone counts only while the player is inside it, so the flag stands for "any zone is
// counting": zones enter and leave through the calls below, and a zone leaving does not clear the flag
// while another one still counts. With one zone it is simply that zone's state.
class HazardState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HazardState>& c);

  bool inLethalFog = false;  // set while a lethal fog's grace time runs (checkpoint saves are refused)

  // A zone starts counting; a zone already counting calls it once only.
  void EnterLethalFog();
  // A counting zone stops (the player left it).
  void LeaveLethalFog();
  // The fog has done its work: every zone stops counting.
  void ClearLethalFog();
  int CountingZones() const { return inLethalFog ? m_countingZones : 0; }

 private:
  // Zones counting; only meaningful while the flag is set (whoever clears the flag ends them all).
  int m_countingZones = 0;
};

}  // namespace vg
