#include "platform/physics/RaycastHit.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

Ref<Rigidbody> RaycastHit::rigidbody() const {
  return hitCollider ? hitCollider->attachedRigidbody() : nullptr;
}
Ref<Transform> RaycastHit::transform() const {
  return hitCollider ? Ref<Transform>(&hitCollider->transform()) : nullptr;
}

}  // namespace vg
