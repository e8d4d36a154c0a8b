#include "world/FootstepEventMarker.h"

#include "platform/core/Core.h"

namespace vg {

void FootstepEventMarker::Reflect(ClassBuilder<FootstepEventMarker>&) {}

}  // namespace vg
