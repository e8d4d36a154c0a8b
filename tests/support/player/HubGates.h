#pragma once

#include "levels/LevelDirector.h"
#include "platform/core/Time.h"
#include "support/player/HubRig.h"

namespace vg::test {

// The hub character's control gates: each case closes one, the last leaves all open.
struct HubGateCase {
  const char* name;
  float timeScale = 1.0f;
  bool rigControl = true;
  bool directorControl = true;
  bool rigEnabled = true;
  bool open = false;
};

inline constexpr HubGateCase kHubGateCases[] = {
    {.name = "paused", .timeScale = 0.0001f},
    {.name = "rig control off", .rigControl = false},
    {.name = "director control off", .directorControl = false},
    {.name = "rig disabled", .rigEnabled = false},
    {.name = "all open", .open = true},
};

// Sets the gates as the case has them; Time::SetTimeScale(1) puts the time back afterwards.
inline void SetGates(const HubGateCase& c, const HubRig& hub, LevelDirector& director) {
  Time::SetTimeScale(c.timeScale);
  hub.rig->controlEnabled = c.rigControl;
  director.controlEnabled = c.directorControl;
  hub.rig->SetEnabled(c.rigEnabled);
}

}  // namespace vg::test
