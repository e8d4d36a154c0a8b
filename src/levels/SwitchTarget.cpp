#include "levels/SwitchTarget.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void SwitchTarget::Reflect(ClassBuilder<SwitchTarget>& c) {
  c.Field("movers", &SwitchTarget::movers);
  c.Field("colliders", &SwitchTarget::colliders);
  c.Field("basePosition", &SwitchTarget::basePosition);
}

}  // namespace vg
