#include "bosses/BossAttackVolume.h"

#include "platform/core/Core.h"

namespace vg {

void BossAttackVolume::Reflect(ClassBuilder<BossAttackVolume>&) {}

}  // namespace vg
