#pragma once

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace vg::test {

// Small scenes for the physics tests: boxes, spheres and bodies placed in one call.
class PhysicsTest : public EngineTest {
 protected:
  Ref<BoxCollider> Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    Ref<BoxCollider> box = Spawn<BoxCollider>(name);
    box->transform().SetPosition(position);
    box->SetSize(size);
    box->gameObject().SetLayer(layer);
    return box;
  }
  Ref<SphereCollider> Sphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
    Ref<SphereCollider> sphere = Spawn<SphereCollider>(name);
    sphere->transform().SetPosition(position);
    sphere->SetRadius(radius);
    sphere->gameObject().SetLayer(layer);
    return sphere;
  }
  // A body with one collider of type C on the same object.
  template <class C>
  Ref<Rigidbody> Body(const std::string& name, Vector3 position) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetPosition(position);
    Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    object->AddComponent<C>();
    return body;
  }
};

}  // namespace vg::test
