#include "world/GroundSurface.h"

#include "platform/core/Core.h"

namespace vg {

void GroundSurface::Reflect(ClassBuilder<GroundSurface>& c) {
  c.Field("clipGroup", &GroundSurface::clipGroup);
}

}  // namespace vg
