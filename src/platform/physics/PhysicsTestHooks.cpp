#include "platform/physics/PhysicsTestHooks.h"

#include "platform/core/ScriptError.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"

namespace vg {
namespace {

void Trigger(const Ref<Collider>& self, const Ref<Collider>& other, ContactPhase phase) {
  if (!self || !other) throw ScriptError("PhysicsTestHooks: both colliders must exist");
  ContactTracker::DeliverTrigger(*self, *other, phase);
}

void Contact(const Ref<Collider>& self, const Ref<Collider>& other, const Vector3& normal,
             const Vector3& point, ContactPhase phase) {
  if (!self || !other) throw ScriptError("PhysicsTestHooks: both colliders must exist");
  Collision collision;
  collision.Reset(other);
  collision.AddContact(ContactPoint{point, normal, 0.0f, self, other});
  ContactTracker::DeliverCollision(*self, collision, phase);
}

}  // namespace

void PhysicsTestHooks::InjectTriggerEnter(const Ref<Collider>& self, const Ref<Collider>& other) {
  Trigger(self, other, ContactPhase::Enter);
}
void PhysicsTestHooks::InjectTriggerStay(const Ref<Collider>& self, const Ref<Collider>& other) {
  Trigger(self, other, ContactPhase::Stay);
}
void PhysicsTestHooks::InjectTriggerExit(const Ref<Collider>& self, const Ref<Collider>& other) {
  Trigger(self, other, ContactPhase::Exit);
}
void PhysicsTestHooks::InjectCollisionEnter(const Ref<Collider>& self, const Ref<Collider>& other,
                                            const Vector3& normal, const Vector3& point) {
  Contact(self, other, normal, point, ContactPhase::Enter);
}
void PhysicsTestHooks::InjectCollisionStay(const Ref<Collider>& self, const Ref<Collider>& other,
                                           const Vector3& normal, const Vector3& point) {
  Contact(self, other, normal, point, ContactPhase::Stay);
}
void PhysicsTestHooks::InjectCollisionExit(const Ref<Collider>& self, const Ref<Collider>& other,
                                           const Vector3& normal, const Vector3& point) {
  Contact(self, other, normal, point, ContactPhase::Exit);
}

}  // namespace vg
