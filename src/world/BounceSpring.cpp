#include "world/BounceSpring.h"

#include "platform/core/Core.h"

namespace vg {

void BounceSpring::Reflect(ClassBuilder<BounceSpring>& c) {
  c.Field("launchForce", &BounceSpring::launchForce);
}

}  // namespace vg
