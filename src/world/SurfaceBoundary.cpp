#include "world/SurfaceBoundary.h"

#include "platform/core/Core.h"

namespace vg {

void SurfaceBoundary::Reflect(ClassBuilder<SurfaceBoundary>& c) {
  c.Field("leftGroup", &SurfaceBoundary::leftGroup);
  c.Field("rightGroup", &SurfaceBoundary::rightGroup);
}

}  // namespace vg
