#include "bosses/BossEffectSet.h"

#include "platform/core/Core.h"

namespace vg {

void BossEffectSet::Reflect(ClassBuilder<BossEffectSet>& c) { c.Field("effects", &BossEffectSet::effects); }

}  // namespace vg
