#include "world/UsableObject.h"

#include "platform/core/Core.h"

namespace vg {

void UsableObject::Reflect(ClassBuilder<UsableObject>& c) {
  c.Field("blockedA", &UsableObject::blockedA);
  c.Field("blockedB", &UsableObject::blockedB);
  c.Field("playerNear", &UsableObject::playerNear);
}

}  // namespace vg
