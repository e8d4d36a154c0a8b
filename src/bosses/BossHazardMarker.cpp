#include "bosses/BossHazardMarker.h"

#include "platform/core/Core.h"

namespace vg {

void BossHazardMarker::Reflect(ClassBuilder<BossHazardMarker>&) {}

}  // namespace vg
