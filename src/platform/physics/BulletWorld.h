#pragma once

// Internal to the physics folder: only its sources include this (Bullet stays out of public headers).

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ColliderShape.h"

namespace vg {

class Collider;
class ContactTracker;
class Rigidbody;
class Transform;
struct BodySlot;

// What the world keeps of one enabled collider on an active object.
struct ColliderSlot {
  Collider* collider = nullptr;  // valid while registered: removed on disable and destroy
  BodySlot* body = nullptr;      // the body it moves with, or none (static)
  ColliderShape shape;           // world shape as of the last sync
  bool valid = false;            // usable sizes and pose
  bool trigger = false;
  bool controller = false;  // a CharacterController: takes part in triggers like a kinematic body
  bool dirty = true;
  bool warned = false;
  std::size_t index = 0;  // in the world's list
  int child = -1;         // in the body's compound
  // Pose relative to the body's transform, for solid and trigger colliders of a body.
  Vector3 localCenter{};
  Quaternion localRotation = Quaternion::identity();
  // The transform as last seen, to notice moves.
  Vector3 seenPosition{};
  Quaternion seenRotation = Quaternion::identity();
  Vector3 seenScale{};
  const Transform* seenParent = nullptr;
  int seenLayer = 0;
  // A body's collider on a child: its pose under the body from the local values between them, to notice
  // the child moved alone.
  Vector3 seenPoseUnderBody{};
  Quaternion seenRotationUnderBody = Quaternion::identity();
  Vector3 seenScaleUnderBody{};
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;  // mesh, terrain: which edges are inside the surface
  std::vector<float> vertices;  // mesh vertices (scaled) or terrain heights
  float heightOffset = 0.0f;    // terrain: Bullet centres the field between its lowest and highest point
  std::vector<int> indices;
  std::unique_ptr<btCollisionObject> object;  // static and trigger colliders have their own
};

struct BodySlot {
  Rigidbody* body = nullptr;
  std::size_t index = 0;
  bool dirty = true;
  bool kinematic = false;
  bool inWorld = false;
  bool warned = false;
  Vector3 com{};                         // centre of mass in the body's frame (unscaled, body rotation)
  std::vector<ColliderSlot*> colliders;  // every collider attached
  std::vector<ColliderSlot*> children;   // by compound child index
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // a body without solid colliders
  std::unique_ptr<btRigidBody> rb;
  // The transform's pose after our last write, to notice moves made by setting it.
  Vector3 syncedPosition{};
  Quaternion syncedRotation = Quaternion::identity();
};

// The Bullet side of the physics: every enabled collider and body, the step, and what queries need.
class BulletWorld {
 public:
  static constexpr int kStaticObject = 1;
  static constexpr int kBodyObject = 2;
  static constexpr int kTriggerGroup = 64;

  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // The running engine's world, if it has physics.
  static BulletWorld* Current();

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void MarkDirty(ColliderSlot& slot);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void MarkDirty(BodySlot& slot);
  // Layer or pair filters changed: contacts are worked out afresh.
  void FiltersChanged();

  // Applies structure changes (new, removed or resized colliders and bodies).
  void Flush();
  // Colliders and bodies to their transforms, without a step (forces and moves wait for the step).
  void SyncTransforms();
  // One fixed step: transforms in, simulate, poses out, contacts and trigger overlaps to the tracker.
  void Step(float dt, ContactTracker& tracker);

  // The body's velocities (zero without a body in the world).
  void SetVelocity(BodySlot& slot, const Vector3& linear, const Vector3& angular);
  void TeleportBody(BodySlot& slot, const Vector3& position, const Quaternion& rotation);
  void SetSleeping(BodySlot& slot, bool sleeping);

  btDiscreteDynamicsWorld& dynamics() { return *m_world; }
  const std::vector<std::unique_ptr<ColliderSlot>>& colliders() const { return m_colliders; }

  // The collider of a broadphase object (a compound child by its index).
  static ColliderSlot* SlotOf(const btCollisionObject* object, int childIndex);
  // Calls fn(ColliderSlot&) for every usable collider of the object.
  template <class F>
  static void ForEachSlot(const btCollisionObject* object, F&& fn) {
    if (object->getUserIndex() == kStaticObject) {
      auto* slot = static_cast<ColliderSlot*>(object->getUserPointer());
      if (slot->valid) fn(*slot);
    } else if (object->getUserIndex() == kBodyObject) {
      auto* body = static_cast<BodySlot*>(object->getUserPointer());
      for (ColliderSlot* slot : body->children) fn(*slot);
    }
  }
  // The collision object and world transform a query tests a collider's shape with.
  static const btCollisionObject* ObjectOf(const ColliderSlot& slot);
  static btTransform WorldTransformOf(const ColliderSlot& slot);
  // Whether contacts and trigger events between the two are allowed (layers, pairs, same body).
  static bool MayTouch(const ColliderSlot& a, const ColliderSlot& b);
  // Discrete overlap of two shapes; depth is the deepest penetration (negative) and normal points from
  // b toward a.
  bool ShapesTouch(const btCollisionShape* shapeA, const btCollisionObject* objectA, const btTransform& a,
                   const btCollisionShape* shapeB, const btCollisionObject* objectB, const btTransform& b,
                   float* depth = nullptr, btVector3* normal = nullptr, btVector3* point = nullptr);

 private:
  void Detach(ColliderSlot& slot);
  void Place(ColliderSlot& slot);
  bool BuildBulletShape(ColliderSlot& slot);
  void RebuildBody(BodySlot& slot);
  void AddRigidBody(BodySlot& slot);
  void RemoveRigidBody(BodySlot& slot);
  BodySlot* ResolveBody(const Collider& collider) const;
  void SyncStatics();
  void FollowChild(ColliderSlot& slot);
  void SyncBodies(float dt);
  void WriteBack();
  // A body's colliders (shapes for queries, trigger objects) to the body's synced pose.
  void PlaceBodyColliders(BodySlot& slot);
  void GatherContacts(ContactTracker& tracker);
  void GatherTriggers(ContactTracker& tracker);
  void PlaceObject(ColliderSlot& slot);
  void CleanPairs(btCollisionObject& object);

  std::unique_ptr<btDefaultCollisionConfiguration> m_config;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_world;
  std::vector<std::unique_ptr<ColliderSlot>> m_colliders;
  std::vector<std::unique_ptr<BodySlot>> m_bodies;
  std::vector<ColliderSlot*> m_dirtyColliders;
  std::vector<BodySlot*> m_dirtyBodies;
  std::vector<const btCollisionObject*> m_candidates;  // reused by the trigger pass
  uint32_t m_filterVersion = 0;
  bool m_dirty = false;
};

}  // namespace vg
