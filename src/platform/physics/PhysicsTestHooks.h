#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class Collider;

// For tests of one component: delivers a trigger or collision callback to the scripts of `self`'s object
// (and of its rigidbody's object) as the physics step would, about `other`. Nothing is simulated.
class PhysicsTestHooks {
 public:
  static void InjectTriggerEnter(const Ref<Collider>& self, const Ref<Collider>& other);
  static void InjectTriggerStay(const Ref<Collider>& self, const Ref<Collider>& other);
  static void InjectTriggerExit(const Ref<Collider>& self, const Ref<Collider>& other);
  // One contact point at `point` whose normal points toward `self`.
  static void InjectCollisionEnter(const Ref<Collider>& self, const Ref<Collider>& other,
                                   const Vector3& normal = Vector3::up(),
                                   const Vector3& point = Vector3::zero());
  static void InjectCollisionStay(const Ref<Collider>& self, const Ref<Collider>& other,
                                  const Vector3& normal = Vector3::up(),
                                  const Vector3& point = Vector3::zero());
  static void InjectCollisionExit(const Ref<Collider>& self, const Ref<Collider>& other,
                                  const Vector3& normal = Vector3::up(),
                                  const Vector3& point = Vector3::zero());
};

}  // namespace vg
