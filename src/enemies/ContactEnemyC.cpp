#include "enemies/ContactEnemyC.h"

#include "platform/core/Core.h"

namespace vg {

void ContactEnemyC::Reflect(ClassBuilder<ContactEnemyC>& c) { c.Field("awake", &ContactEnemyC::awake); }

}  // namespace vg
