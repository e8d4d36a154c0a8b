#include "world/ObjectListActivator.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void ObjectListActivator::Reflect(ClassBuilder<ObjectListActivator>& c) {
  c.Field("gateCollider", &ObjectListActivator::gateCollider);
  c.Field("exitId", &ObjectListActivator::exitId);
  RegisterInstance(c);
}

void ObjectListActivator::Awake() { BecomeInstance(); }

}  // namespace vg
