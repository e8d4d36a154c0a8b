#include "levels/HazardState.h"

#include "platform/core/Core.h"

namespace vg {

void HazardState::Reflect(ClassBuilder<HazardState>& c) { c.Field("inLethalFog", &HazardState::inLethalFog); }

void HazardState::EnterLethalFog() {
  m_countingZones = CountingZones() + 1;
  inLethalFog = true;
}

void HazardState::LeaveLethalFog() {
  m_countingZones = CountingZones() > 0 ? CountingZones() - 1 : 0;
  inLethalFog = m_countingZones > 0;
}

void HazardState::ClearLethalFog() {
  m_countingZones = 0;
  inLethalFog = false;
}

}  // namespace vg
