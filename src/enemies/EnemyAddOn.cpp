#include "enemies/EnemyAddOn.h"

#include "platform/core/Core.h"

namespace vg {

void EnemyAddOn::Reflect(ClassBuilder<EnemyAddOn>& c) { c.Field("hold", &EnemyAddOn::hold); }

}  // namespace vg
