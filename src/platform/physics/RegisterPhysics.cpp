#include "platform/physics/RegisterPhysics.h"

#include "platform/core/ClassBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace vg {

void RegisterPhysicsComponents(Registry& registry) {
  registry.Register<Collider>("Collider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
  registry.Register<TerrainCollider>("TerrainCollider");
  registry.Register<CharacterController>("CharacterController");
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<ConstantForce>("ConstantForce");
  registry.Register<PhysicMaterial>("PhysicMaterial");
  registry.Register<Mesh>("Mesh");
  registry.Register<TerrainData>("TerrainData");
  registry.AddStaticReset("Physics", [] { PhysicsSettings::Reset(); });
}

}  // namespace vg
