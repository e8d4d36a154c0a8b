#include "levels/GoalZoneState.h"

#include "platform/core/Core.h"

namespace vg {

void GoalZoneState::Reflect(ClassBuilder<GoalZoneState>& c) {
  c.Field("playerFirst", &GoalZoneState::playerFirst);
  c.Field("itemFirst", &GoalZoneState::itemFirst);
}

}  // namespace vg
