#include "platform/physics/ControllerColliderHit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

Ref<GameObject> ControllerColliderHit::gameObject() const {
  return collider ? Ref<GameObject>(&collider->gameObject()) : nullptr;
}
Ref<Transform> ControllerColliderHit::transform() const {
  return collider ? Ref<Transform>(&collider->transform()) : nullptr;
}
Ref<Rigidbody> ControllerColliderHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace vg
