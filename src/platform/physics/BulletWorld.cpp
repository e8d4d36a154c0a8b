#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace vg {
namespace {

BulletWorld* g_current = nullptr;
constexpr float kContactDistance = 0.01f;  // manifold points farther apart than this are not touching

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The transform's pose under `root` from the local values between them: exact whatever the root's world
// pose, so a moving body never looks like a moved child.
void PoseUnder(const Transform& t, const Transform& root, ColliderSlot& out) {
  Vector3 p = t.localPosition();
  Quaternion q = t.localRotation();
  Vector3 s = t.localScale();
  for (const Transform* a = t.parentPointer(); a != nullptr && a != &root; a = a->parentPointer()) {
    p = a->localPosition() + a->localRotation() * Vector3::Scale(a->localScale(), p);
    q = a->localRotation() * q;
    s = Vector3::Scale(a->localScale(), s);
  }
  out.seenPoseUnderBody = p;
  out.seenRotationUnderBody = q;
  out.seenScaleUnderBody = s;
}

// The collider's shape relative to its body's transform.
void TakeLocalPose(ColliderSlot& slot, const Transform& body) {
  const Quaternion inverse = Quaternion::Inverse(body.rotation());
  slot.localCenter = inverse * (slot.shape.center - body.position());
  slot.localRotation = inverse * slot.shape.rotation;
}

const ColliderSlot* SlotOfShape(const btCollisionShape* shape) {
  return static_cast<const ColliderSlot*>(shape->getUserPointer());
}

// Bullet asks before it pairs the child shapes of compounds: the layer matrix and ignored pairs decide.
bool ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderSlot* slotA = SlotOfShape(a);
  const ColliderSlot* slotB = SlotOfShape(b);
  if (slotA == nullptr || slotB == nullptr) return true;
  return BulletWorld::MayTouch(*slotA, *slotB);
}

// The collider a contact side belongs to: a mesh or terrain side is one of its triangles, whose shape
// carries no slot; the object's own shape does.
const ColliderSlot* SlotOfSide(const btCollisionObjectWrapper* side) {
  if (const ColliderSlot* slot = SlotOfShape(side->getCollisionShape())) return slot;
  return SlotOfShape(side->getCollisionObject()->getCollisionShape());
}

// The core of a round shape (sphere: a point; capsule: its segment) in world space, and its radius.
bool RoundCore(const btCollisionObjectWrapper* side, btVector3& from, btVector3& to, btScalar& radius) {
  const btCollisionShape* shape = side->getCollisionShape();
  const btTransform& frame = side->getWorldTransform();
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    from = to = frame.getOrigin();
    radius = static_cast<const btSphereShape*>(shape)->getRadius();
    return true;
  }
  if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
  const auto* capsule = static_cast<const btCapsuleShape*>(shape);
  btVector3 axis(0, 0, 0);
  axis[capsule->getUpAxis()] = capsule->getHalfHeight();
  from = frame * -axis;
  to = frame * axis;
  radius = capsule->getRadius();
  return true;
}

// A sphere or capsule against a box face: GJK and EPA give normals a little off, and on long faces now
// and then one pointing into the box, which pushes a resting body sideways or down. Away from the box's
// edges the contact is worked out from the face: its outward normal, and the round shape's core point
// nearest the contact, a radius below which is the deepest point. Returns false where the face does not
// decide (near an edge, other shapes: box against box is exact already).
bool BoxFaceContact(const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* other,
                    const btVector3& pointOnBox, const btVector3& pointOnOther, btVector3& outward,
                    btVector3& deepest, btScalar& depth) {
  constexpr btScalar kEdgeBand = 0.05f;  // closer to an edge than this: the edge may hold the contact
  if (box->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  btVector3 from, to;
  btScalar radius = 0;
  if (!RoundCore(other, from, to, radius)) return false;
  const btTransform& frame = box->getWorldTransform();
  const btVector3 half = static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin();
  const btVector3 local = frame.invXform(pointOnBox);
  const int axis = (half - local.absolute()).minAxis();
  const btScalar side = local[axis] > 0 ? 1.0f : -1.0f;
  outward = frame.getBasis().getColumn(axis) * side;
  const btVector3 segment = to - from;
  const btScalar length2 = segment.length2();
  const btScalar t =
      length2 > 0 ? btClamped((pointOnOther - from).dot(segment) / length2, btScalar(0), btScalar(1)) : 0;
  deepest = from + segment * t - outward * radius;
  const btVector3 onFace = frame.invXform(deepest);
  for (int k = 0; k < 3; ++k) {
    if (k != axis && std::abs(onFace[k]) > half[k] - kEdgeBand) return false;
  }
  depth = (onFace[axis] - side * half[axis]) * side;
  return depth < 0.05f;  // a contact far above the face is not this face's
}

// A triangle (mesh, terrain): a normal close to the triangle's takes it exactly.
bool TriangleFaceNormal(const btCollisionObjectWrapper* side, const btVector3& normal, btVector3& face) {
  constexpr btScalar kNearFace = 0.98f;  // about 11 degrees
  if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
  btVector3 local;
  static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(local);
  const btVector3 world = side->getWorldTransform().getBasis() * local;
  const btScalar dot = world.dot(normal);
  if (std::abs(dot) < kNearFace) return false;
  face = dot > 0 ? world : -world;
  return true;
}

// A contact on a flat face gets that face's exact normal. The manifold point keeps local points that
// agree, so that Bullet's refresh in the next step reads the same contact.
void SnapToFace(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  btVector3 outward, deepest;
  btScalar depth = 0;
  if (BoxFaceContact(b, a, cp.m_positionWorldOnB, cp.m_positionWorldOnA, outward, deepest, depth)) {
    cp.m_normalWorldOnB = outward;
    cp.m_positionWorldOnA = deepest;
    cp.m_positionWorldOnB = deepest - outward * depth;
  } else if (BoxFaceContact(a, b, cp.m_positionWorldOnA, cp.m_positionWorldOnB, outward, deepest, depth)) {
    cp.m_normalWorldOnB = -outward;
    cp.m_positionWorldOnB = deepest;
    cp.m_positionWorldOnA = deepest - outward * depth;
  } else {
    btVector3 face;
    if (!TriangleFaceNormal(b, cp.m_normalWorldOnB, face) &&
        !TriangleFaceNormal(a, cp.m_normalWorldOnB, face)) {
      return;
    }
    cp.m_normalWorldOnB = face;
    cp.m_positionWorldOnA = cp.m_positionWorldOnB + face * cp.m_distance1;
    depth = cp.m_distance1;
  }
  cp.m_distance1 = depth;
  cp.m_localPointA = a->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnA);
  cp.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

// Every new or refreshed contact point: the face normal, and the engine's friction and bounce
// combination instead of Bullet's product.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                      const btCollisionObjectWrapper* b, int partB, int indexB) {
  // A shape sliding over an edge between two triangles of one surface would bump on it.
  if (b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    btAdjustInternalEdgeContacts(cp, b, a, partB, indexB);
  } else if (a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    btAdjustInternalEdgeContacts(cp, a, b, partA, indexA);
  }
  SnapToFace(cp, a, b);
  const ColliderSlot* slotA = SlotOfSide(a);
  const ColliderSlot* slotB = SlotOfSide(b);
  if (slotA == nullptr || slotB == nullptr || slotA->collider == nullptr || slotB->collider == nullptr) {
    return true;
  }
  const PhysicMaterial* ma = slotA->collider->material().get();
  const PhysicMaterial* mb = slotB->collider->material().get();
  const auto frictionMode = [](const PhysicMaterial* m) {
    return m != nullptr ? m->frictionCombine : PhysicMaterialCombine::Average;
  };
  const auto bounceMode = [](const PhysicMaterial* m) {
    return m != nullptr ? m->bounceCombine : PhysicMaterialCombine::Average;
  };
  cp.m_combinedFriction = PhysicMaterial::Combine(slotA->collider->frictionValue(), frictionMode(ma),
                                                  slotB->collider->frictionValue(), frictionMode(mb));
  cp.m_combinedRestitution = PhysicMaterial::Combine(slotA->collider->bouncinessValue(), bounceMode(ma),
                                                     slotB->collider->bouncinessValue(), bounceMode(mb));
  return true;
}

// Collects the deepest point of a discrete overlap test.
struct TouchResult : public btManifoldResult {
  TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
      : btManifoldResult(a, b) {}
  void addContactPoint(const btVector3& normalOnB, const btVector3& point, btScalar depth) override {
    if (depth < deepest) {
      deepest = depth;
      normal = normalOnB;
      where = point;
      // Algorithms may run with the pair swapped; keep the normal pointing from b toward a.
      if (m_body0Wrap != nullptr && m_body0Wrap->getCollisionObject() != first) normal = -normal;
    }
  }
  const btCollisionObject* first = nullptr;
  btScalar deepest = BT_LARGE_FLOAT;
  btVector3 normal{0, 1, 0};
  btVector3 where{0, 0, 0};
};

struct CandidateCollector : public btBroadphaseAabbCallback {
  explicit CandidateCollector(std::vector<const btCollisionObject*>& out) : found(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& found;
};

float ShapeVolume(const ColliderShape& s) {
  switch (s.kind) {
    case ShapeKind::Box:
      return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ShapeKind::Sphere:
      return 4.18879f * s.radius * s.radius * s.radius;
    case ShapeKind::Capsule:
      return 4.18879f * s.radius * s.radius * s.radius + 6.28319f * s.radius * s.radius * s.halfSegment;
    case ShapeKind::Mesh:
    case ShapeKind::Terrain:
      break;
  }
  const Vector3 size = s.bounds.size();
  return std::max(size.x * size.y * size.z, 1e-6f);
}

}  // namespace

BulletWorld::BulletWorld()
    : m_config(std::make_unique<btDefaultCollisionConfiguration>()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_config.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_config.get())) {
  m_world->setGravity(btVector3(0, 0, 0));  // each body gets its own, asleep or not
  m_world->setForceUpdateAllAabbs(false);   // static colliders are updated when they move
  gCompoundChildShapePairCallback = &ChildPairFilter;
  gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
  gContactAddedCallback = &CombineMaterials;
  m_candidates.reserve(64);
  g_current = this;
}

BulletWorld::~BulletWorld() {
  if (g_current == this) g_current = nullptr;
  // The engine has freed its objects by now: only Bullet's side is taken down.
  for (auto& body : m_bodies) {
    if (body->inWorld) m_world->removeRigidBody(body->rb.get());
  }
  for (auto& slot : m_colliders) {
    if (slot->object && slot->object->getBroadphaseHandle() != nullptr) {
      m_world->removeCollisionObject(slot->object.get());
    }
  }
}

BulletWorld* BulletWorld::Current() { return g_current; }

// --- registration ---------------------------------------------------------------------------------------

void BulletWorld::AddCollider(Collider& collider) {
  if (collider.slot() != nullptr) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &collider;
  slot->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
  slot->index = m_colliders.size();
  collider.SetSlot(slot.get());
  m_dirtyColliders.push_back(slot.get());
  m_colliders.push_back(std::move(slot));
  m_dirty = true;
}

void BulletWorld::RemoveCollider(Collider& collider) {
  ColliderSlot* slot = collider.slot();
  if (slot == nullptr) return;
  Detach(*slot);
  std::erase(m_dirtyColliders, slot);
  collider.SetSlot(nullptr);
  const std::size_t index = slot->index;
  if (index + 1 != m_colliders.size()) {
    std::swap(m_colliders[index], m_colliders.back());
    m_colliders[index]->index = index;
  }
  m_colliders.pop_back();
}

void BulletWorld::MarkDirty(ColliderSlot& slot) {
  if (!slot.dirty) {
    slot.dirty = true;
    m_dirtyColliders.push_back(&slot);
  }
  m_dirty = true;
}

void BulletWorld::AddBody(Rigidbody& body) {
  if (body.slot() != nullptr) return;
  auto slot = std::make_unique<BodySlot>();
  slot->body = &body;
  slot->index = m_bodies.size();
  body.SetSlot(slot.get());
  BodySlot& added = *slot;
  m_bodies.push_back(std::move(slot));
  MarkDirty(added);
  // Colliders below it that are registered now move with it.
  for (const Ref<Collider>& collider : body.gameObject().GetComponentsInChildren<Collider>()) {
    if (ColliderSlot* cs = collider->slot()) MarkDirty(*cs);
  }
}

void BulletWorld::RemoveBody(Rigidbody& body) {
  BodySlot* slot = body.slot();
  if (slot == nullptr) return;
  if (slot->rb) {
    const btVector3 v = slot->rb->getLinearVelocity();
    const btVector3 w = slot->rb->getAngularVelocity();
    body.StoreVelocities(ToVg(v), ToVg(w));
  }
  RemoveRigidBody(*slot);
  body.SetSlot(nullptr);
  for (ColliderSlot* cs : slot->colliders) {
    cs->body = nullptr;
    if (cs->object && cs->object->getBroadphaseHandle() != nullptr)
      m_world->removeCollisionObject(cs->object.get());
    cs->object.reset();
    MarkDirty(*cs);
  }
  std::erase(m_dirtyBodies, slot);
  const std::size_t index = slot->index;
  if (index + 1 != m_bodies.size()) {
    std::swap(m_bodies[index], m_bodies.back());
    m_bodies[index]->index = index;
  }
  m_bodies.pop_back();
}

void BulletWorld::MarkDirty(BodySlot& slot) {
  if (!slot.dirty || std::find(m_dirtyBodies.begin(), m_dirtyBodies.end(), &slot) == m_dirtyBodies.end()) {
    slot.dirty = true;
    if (std::find(m_dirtyBodies.begin(), m_dirtyBodies.end(), &slot) == m_dirtyBodies.end()) {
      m_dirtyBodies.push_back(&slot);
    }
  }
  m_dirty = true;
}

void BulletWorld::FiltersChanged() {
  for (auto& body : m_bodies) {
    if (body->inWorld) CleanPairs(*body->rb);
  }
}

void BulletWorld::CleanPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher.get());
  }
}

BodySlot* BulletWorld::ResolveBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parentPointer()) {
    for (Component* component : t->gameObject().components()) {
      if (auto* body = dynamic_cast<Rigidbody*>(component); body != nullptr && body->slot() != nullptr) {
        return body->slot();
      }
    }
  }
  return nullptr;
}

// --- structure ------------------------------------------------------------------------------------------

void BulletWorld::Detach(ColliderSlot& slot) {
  if (slot.object) {
    if (slot.object->getBroadphaseHandle() != nullptr) m_world->removeCollisionObject(slot.object.get());
    slot.object.reset();
  }
  if (slot.body != nullptr) {
    std::erase(slot.body->colliders, &slot);
    if (slot.child >= 0) MarkDirty(*slot.body);
    slot.body = nullptr;
  }
  slot.child = -1;
}

bool BulletWorld::BuildBulletShape(ColliderSlot& slot) {
  const ColliderShape& s = slot.shape;
  slot.meshData.reset();
  slot.edgeInfo.reset();
  switch (s.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
      const float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
      box->setMargin(std::clamp(smallest * 0.25f, 0.0001f, 0.04f));
      slot.btShape = std::move(box);
      break;
    }
    case ShapeKind::Sphere:
      slot.btShape = std::make_unique<btSphereShape>(s.radius);
      break;
    case ShapeKind::Capsule:
      if (s.halfSegment <= 0.0f) {
        slot.btShape = std::make_unique<btSphereShape>(s.radius);
      } else if (s.axis == 0) {
        slot.btShape = std::make_unique<btCapsuleShapeX>(s.radius, 2.0f * s.halfSegment);
      } else if (s.axis == 2) {
        slot.btShape = std::make_unique<btCapsuleShapeZ>(s.radius, 2.0f * s.halfSegment);
      } else {
        slot.btShape = std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.halfSegment);
      }
      break;
    case ShapeKind::Mesh: {
      const Mesh* mesh = s.mesh.get();
      if (mesh == nullptr) return false;
      slot.vertices.clear();
      for (const Vector3& v : mesh->vertices()) {
        const Vector3 w = Vector3::Scale(v, s.scale);
        slot.vertices.insert(slot.vertices.end(), {w.x, w.y, w.z});
      }
      if (s.convex) {
        auto hull = std::make_unique<btConvexHullShape>(slot.vertices.data(), mesh->vertexCount(),
                                                        static_cast<int>(3 * sizeof(float)));
        hull->setMargin(0.0f);
        slot.btShape = std::move(hull);
        break;
      }
      slot.indices = mesh->triangles();
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(slot.indices.size() / 3);
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(slot.indices.data());
      part.m_triangleIndexStride = 3 * sizeof(int);
      part.m_numVertices = mesh->vertexCount();
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(slot.vertices.data());
      part.m_vertexStride = 3 * sizeof(float);
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      slot.meshData = std::make_unique<btTriangleIndexVertexArray>();
      slot.meshData->addIndexedMesh(part, PHY_INTEGER);
      auto shape = std::make_unique<btBvhTriangleMeshShape>(slot.meshData.get(), true);
      slot.edgeInfo = std::make_unique<btTriangleInfoMap>();
      btGenerateInternalEdgeInfo(shape.get(), slot.edgeInfo.get());
      slot.btShape = std::move(shape);
      break;
    }
    case ShapeKind::Terrain: {
      const TerrainData* data = s.terrain.get();
      if (data == nullptr) return false;
      const int res = data->heightmapResolution();
      const Vector3 size = data->size();
      slot.vertices.resize(static_cast<std::size_t>(res) * static_cast<std::size_t>(res));
      float low = Mathf::Infinity, high = -Mathf::Infinity;
      for (std::size_t i = 0; i < slot.vertices.size(); ++i) {
        slot.vertices[i] = data->heights()[i] * size.y;
        low = std::min(low, slot.vertices[i]);
        high = std::max(high, slot.vertices[i]);
      }
      auto field =
          std::make_unique<btHeightfieldTerrainShape>(res, res, slot.vertices.data(), low, high, 1, false);
      field->setLocalScaling(
          btVector3(size.x / static_cast<float>(res - 1), 1.0f, size.z / static_cast<float>(res - 1)));
      slot.heightOffset = 0.5f * (low + high);
      slot.edgeInfo = std::make_unique<btTriangleInfoMap>();
      btGenerateInternalEdgeInfo(field.get(), slot.edgeInfo.get());
      slot.btShape = std::move(field);
      break;
    }
  }
  slot.btShape->setUserPointer(&slot);
  return true;
}

btTransform BulletWorld::WorldTransformOf(const ColliderSlot& slot) {
  if (slot.object) return slot.object->getWorldTransform();
  if (slot.body != nullptr && slot.body->rb && slot.child >= 0) {
    return slot.body->rb->getWorldTransform() * slot.body->compound->getChildTransform(slot.child);
  }
  return btTransform::getIdentity();
}

const btCollisionObject* BulletWorld::ObjectOf(const ColliderSlot& slot) {
  if (slot.object) return slot.object.get();
  return slot.body != nullptr ? slot.body->rb.get() : nullptr;
}

void BulletWorld::PlaceObject(ColliderSlot& slot) {
  const ColliderShape& s = slot.shape;
  btTransform tr;
  if (s.kind == ShapeKind::Terrain) {
    const Vector3 size = s.terrain ? s.terrain->size() : Vector3::zero();
    tr = btTransform(btQuaternion::getIdentity(),
                     ToBt(s.center + Vector3(size.x * 0.5f, slot.heightOffset, size.z * 0.5f)));
  } else {
    tr = btTransform(ToBt(s.rotation), ToBt(s.center));
  }
  slot.object->setWorldTransform(tr);
  slot.object->setInterpolationWorldTransform(tr);
}

void BulletWorld::Place(ColliderSlot& slot) {
  Collider& collider = *slot.collider;
  const Transform& t = collider.transform();
  slot.seenPosition = t.position();
  slot.seenRotation = t.rotation();
  slot.seenScale = t.lossyScale();
  slot.seenParent = t.parentPointer();
  slot.seenLayer = collider.gameObject().layer();
  slot.trigger = collider.isTrigger();
  slot.shape = ColliderShape{};
  slot.valid = collider.BuildShape(slot.shape) && BuildBulletShape(slot);
  if (!slot.valid) {
    if (!slot.warned) {
      Debug::LogWarning(fmt::format("{} on '{}' has a size or pose that is not usable; it touches nothing",
                                    collider.typeName(), collider.gameObject().name()),
                        &collider);
      slot.warned = true;
    }
    return;
  }
  slot.warned = false;
  slot.body = ResolveBody(collider);
  if (slot.body != nullptr) {
    BodySlot& body = *slot.body;
    body.colliders.push_back(&slot);
    TakeLocalPose(slot, body.body->transform());
    PoseUnder(t, body.body->transform(), slot);
    if (!slot.trigger) {
      MarkDirty(body);
      return;
    }
  }
  slot.object = std::make_unique<btCollisionObject>();
  slot.object->setCollisionShape(slot.btShape.get());
  slot.object->setUserPointer(&slot);
  slot.object->setUserIndex(kStaticObject);
  slot.object->forceActivationState(ISLAND_SLEEPING);
  if (slot.trigger) slot.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  PlaceObject(slot);
  if (slot.trigger) {
    m_world->addCollisionObject(slot.object.get(), kTriggerGroup, 0);
  } else {
    m_world->addCollisionObject(slot.object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
}

void BulletWorld::RemoveRigidBody(BodySlot& slot) {
  if (slot.inWorld) {
    m_world->removeRigidBody(slot.rb.get());
    slot.inWorld = false;
  }
}

void BulletWorld::AddRigidBody(BodySlot& slot) {
  const bool solid = slot.placeholder == nullptr;
  if (!solid) {
    m_world->addRigidBody(slot.rb.get(), 0, 0);
  } else if (slot.kinematic) {
    m_world->addRigidBody(slot.rb.get(), btBroadphaseProxy::StaticFilter,
                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  } else {
    m_world->addRigidBody(slot.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
  slot.inWorld = true;
}

void BulletWorld::RebuildBody(BodySlot& slot) {
  slot.dirty = false;
  Rigidbody& body = *slot.body;
  Vector3 linear = body.velocity();
  Vector3 angular = body.angularVelocity();
  RemoveRigidBody(slot);

  const Transform& t = body.transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  if (!Finite(position) || !Finite(rotation)) {
    if (!slot.warned) {
      Debug::LogWarning(fmt::format("Rigidbody on '{}' has a position that is not a number; it stays out of "
                                    "the simulation",
                                    body.gameObject().name()),
                        &body);
      slot.warned = true;
    }
    return;
  }
  slot.warned = false;
  slot.kinematic = body.isKinematic();
  // Centre of mass: the volume-weighted centre of the solid colliders.
  slot.children.clear();
  Vector3 weighted = Vector3::zero();
  float volume = 0.0f;
  for (ColliderSlot* cs : slot.colliders) {
    if (cs->trigger || !cs->valid) continue;
    const float v = ShapeVolume(cs->shape);
    weighted += cs->localCenter * v;
    volume += v;
    slot.children.push_back(cs);
  }
  slot.com = volume > 0.0f ? weighted / volume : Vector3::zero();
  slot.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(slot.children.size()));
  for (std::size_t i = 0; i < slot.children.size(); ++i) {
    ColliderSlot* cs = slot.children[i];
    cs->child = static_cast<int>(i);
    const btTransform local(ToBt(cs->localRotation), ToBt(cs->localCenter - slot.com));
    slot.compound->addChildShape(local, cs->btShape.get());
  }
  btCollisionShape* shape = slot.compound.get();
  slot.placeholder.reset();
  if (slot.children.empty()) {
    slot.placeholder = std::make_unique<btSphereShape>(0.05f);
    shape = slot.placeholder.get();
  }
  const float mass = slot.kinematic ? 0.0f : std::max(body.mass(), 1e-7f);
  btVector3 inertia(0, 0, 0);
  if (!slot.kinematic) shape->calculateLocalInertia(mass, inertia);
  if (!slot.rb) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = 0.6f;
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    slot.rb = std::make_unique<btRigidBody>(info);
    slot.rb->setUserPointer(&slot);
    slot.rb->setUserIndex(kBodyObject);
  } else {
    slot.rb->setCollisionShape(shape);
    slot.rb->setMassProps(mass, inertia);
  }
  int flags = slot.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags = slot.kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                         : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  slot.rb->setCollisionFlags(flags);
  slot.rb->setFlags(slot.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  slot.rb->updateInertiaTensor();
  const btTransform frame(ToBt(rotation), ToBt(position + rotation * slot.com));
  slot.rb->setWorldTransform(frame);
  slot.rb->setInterpolationWorldTransform(frame);
  slot.syncedPosition = position;
  slot.syncedRotation = rotation;
  const int c = static_cast<int>(body.constraints());
  slot.rb->setLinearFactor(btVector3((c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f, (c & 8) ? 0.0f : 1.0f));
  slot.rb->setAngularFactor(
      btVector3((c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f, (c & 64) ? 0.0f : 1.0f));
  if (slot.kinematic) {
    linear = angular = Vector3::zero();
  }
  slot.rb->setLinearVelocity(ToBt(linear));
  slot.rb->setAngularVelocity(ToBt(angular));
  slot.rb->forceActivationState(body.sleeping() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  AddRigidBody(slot);
  // Triggers of the body follow it.
  for (ColliderSlot* cs : slot.colliders) {
    if (cs->object) PlaceObject(*cs), m_world->updateSingleAabb(cs->object.get());
  }
}

void BulletWorld::Flush() {
  if (m_filterVersion != PhysicsSettings::Get().filterVersion) {
    m_filterVersion = PhysicsSettings::Get().filterVersion;
    FiltersChanged();
  }
  if (!m_dirty) return;
  m_dirty = false;
  // Rebuilding a collider may dirty its body; rebuilding a body dirties nothing else.
  for (std::size_t i = 0; i < m_dirtyColliders.size(); ++i) {
    ColliderSlot* slot = m_dirtyColliders[i];
    slot->dirty = false;
    Detach(*slot);
    Place(*slot);
  }
  m_dirtyColliders.clear();
  for (std::size_t i = 0; i < m_dirtyBodies.size(); ++i) RebuildBody(*m_dirtyBodies[i]);
  m_dirtyBodies.clear();
}

// --- the step -------------------------------------------------------------------------------------------

void BulletWorld::SyncStatics() {
  for (auto& owned : m_colliders) {
    ColliderSlot& slot = *owned;
    const Collider& collider = *slot.collider;
    const Transform& t = collider.transform();
    if (t.parentPointer() != slot.seenParent) {
      MarkDirty(slot);
      continue;
    }
    const int layer = collider.gameObject().layer();
    if (layer != slot.seenLayer) {
      slot.seenLayer = layer;
      if (slot.body != nullptr && slot.body->inWorld) CleanPairs(*slot.body->rb);
      if (slot.object) CleanPairs(*slot.object);
    }
    if (slot.body != nullptr) {  // moves with its body
      FollowChild(slot);
      continue;
    }
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (Same(p, slot.seenPosition) && Same(q, slot.seenRotation)) continue;
    const Vector3 s = t.lossyScale();
    if (!Same(s, slot.seenScale) || !slot.valid) {
      MarkDirty(slot);
      continue;
    }
    slot.seenPosition = p;
    slot.seenRotation = q;
    if (!collider.BuildShape(slot.shape)) {
      MarkDirty(slot);
      continue;
    }
    PlaceObject(slot);
    m_world->updateSingleAabb(slot.object.get());
  }
  Flush();
}

// A collider on a child of its body whose own pose changed: its compound child (or trigger object) is
// moved in place; a changed scale rebuilds it.
void BulletWorld::FollowChild(ColliderSlot& slot) {
  const Transform& body = slot.body->body->transform();
  const Transform& t = slot.collider->transform();
  if (&t == &body) return;
  const Vector3 position = slot.seenPoseUnderBody;
  const Quaternion rotation = slot.seenRotationUnderBody;
  const Vector3 scale = slot.seenScaleUnderBody;
  PoseUnder(t, body, slot);
  if (Same(position, slot.seenPoseUnderBody) && Same(rotation, slot.seenRotationUnderBody) &&
      Same(scale, slot.seenScaleUnderBody)) {
    return;
  }
  if (!Same(scale, slot.seenScaleUnderBody) || !slot.collider->BuildShape(slot.shape)) {
    MarkDirty(slot);
    return;
  }
  TakeLocalPose(slot, body);
  BodySlot& owner = *slot.body;
  if (slot.child >= 0 && owner.compound) {
    const btTransform local(ToBt(slot.localRotation), ToBt(slot.localCenter - owner.com));
    owner.compound->updateChildTransform(slot.child, local, true);
    if (owner.inWorld) m_world->updateSingleAabb(owner.rb.get());
  } else if (slot.object) {
    PlaceObject(slot);
    m_world->updateSingleAabb(slot.object.get());
  }
}

void BulletWorld::SyncTransforms() {
  Flush();
  SyncStatics();
  for (auto& owned : m_bodies) {
    BodySlot& slot = *owned;
    if (!slot.inWorld) continue;
    const Transform& t = slot.body->transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (Finite(p) && Finite(q) && (!Same(p, slot.syncedPosition) || !Same(q, slot.syncedRotation))) {
      TeleportBody(slot, p, q);
      PlaceBodyColliders(slot);
    }
  }
}

void BulletWorld::SyncBodies(float dt) {
  const Vector3 gravity = PhysicsSettings::Get().gravity;
  for (auto& owned : m_bodies) {
    BodySlot& slot = *owned;
    if (!slot.inWorld) continue;
    Rigidbody& body = *slot.body;
    btRigidBody& rb = *slot.rb;
    Rigidbody::Pending& pending = body.pending();
    const Transform& t = body.transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (Finite(p) && Finite(q) && (!Same(p, slot.syncedPosition) || !Same(q, slot.syncedRotation))) {
      TeleportBody(slot, p, q);
    }
    if (pending.hasMovePosition || pending.hasMoveRotation) {
      const btTransform current = rb.getWorldTransform();
      const Quaternion currentRotation = ToVg(current.getRotation());
      const Quaternion targetRotation = pending.hasMoveRotation ? pending.moveRotation : currentRotation;
      const Vector3 targetPosition = pending.hasMovePosition
                                         ? pending.movePosition
                                         : ToVg(current.getOrigin()) - currentRotation * slot.com;
      const btTransform target(ToBt(targetRotation), ToBt(targetPosition + targetRotation * slot.com));
      rb.setWorldTransform(target);
      if (!slot.kinematic) rb.setInterpolationWorldTransform(target);  // a dynamic body is placed there
      pending.hasMovePosition = pending.hasMoveRotation = false;
      if (body.sleeping()) SetSleeping(slot, false);
    }
    if (slot.kinematic) {
      pending = Rigidbody::Pending{};
      continue;
    }
    const bool pushed = pending.force.sqrMagnitude() > 0.0f || pending.impulse.sqrMagnitude() > 0.0f ||
                        pending.torque.sqrMagnitude() > 0.0f || pending.torqueImpulse.sqrMagnitude() > 0.0f ||
                        pending.angularAcceleration.sqrMagnitude() > 0.0f ||
                        pending.angularVelocityChange.sqrMagnitude() > 0.0f;
    if (body.sleeping() && (pushed || rb.getActivationState() != ISLAND_SLEEPING)) SetSleeping(slot, false);
    if (body.sleeping()) {
      pending = Rigidbody::Pending{};
      continue;
    }
    rb.setGravity(body.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    if (pending.force.sqrMagnitude() > 0.0f) rb.applyCentralForce(ToBt(pending.force));
    if (pending.impulse.sqrMagnitude() > 0.0f) rb.applyCentralImpulse(ToBt(pending.impulse));
    if (pending.torque.sqrMagnitude() > 0.0f) rb.applyTorque(ToBt(pending.torque));
    if (pending.torqueImpulse.sqrMagnitude() > 0.0f) rb.applyTorqueImpulse(ToBt(pending.torqueImpulse));
    btVector3 angular =
        rb.getAngularVelocity() +
        ToBt(pending.angularAcceleration * dt + pending.angularVelocityChange) * rb.getAngularFactor();
    btVector3 linear = rb.getLinearVelocity() * rb.getLinearFactor();
    if (body.drag() > 0.0f) linear *= 1.0f / (1.0f + body.drag() * dt);
    if (body.angularDrag() > 0.0f) angular *= 1.0f / (1.0f + body.angularDrag() * dt);
    rb.setLinearVelocity(linear);
    rb.setAngularVelocity(angular);
    pending = Rigidbody::Pending{};
  }
}

void BulletWorld::WriteBack() {
  for (auto& owned : m_bodies) {
    BodySlot& slot = *owned;
    if (!slot.inWorld) continue;
    Rigidbody& body = *slot.body;
    btRigidBody& rb = *slot.rb;
    if (!slot.kinematic) {
      const float maxSpin = body.maxAngularVelocity();
      if (rb.getAngularVelocity().length2() > maxSpin * maxSpin) {
        rb.setAngularVelocity(rb.getAngularVelocity().normalized() * maxSpin);
      }
    }
    const btTransform& frame = rb.getWorldTransform();
    const Quaternion rotation = ToVg(frame.getRotation()).normalized();
    const Vector3 position = ToVg(frame.getOrigin()) - rotation * slot.com;
    Transform& t = body.transform();
    if (!Same(position, slot.syncedPosition) || !Same(rotation, slot.syncedRotation)) {
      t.SetPositionAndRotation(position, rotation);
      slot.syncedPosition = t.position();
      slot.syncedRotation = t.rotation();
    }
    PlaceBodyColliders(slot);
  }
}

void BulletWorld::PlaceBodyColliders(BodySlot& slot) {
  for (ColliderSlot* cs : slot.colliders) {
    cs->shape.center = slot.syncedPosition + slot.syncedRotation * cs->localCenter;
    cs->shape.rotation = slot.syncedRotation * cs->localRotation;
    cs->shape.ComputeBounds();
    if (cs->object) {
      PlaceObject(*cs);
      m_world->updateSingleAabb(cs->object.get());
    }
  }
}

void BulletWorld::Step(float dt, ContactTracker& tracker) {
  Flush();
  SyncStatics();
  SyncBodies(dt);
  if (dt > 0.0f) m_world->stepSimulation(dt, 0);
  WriteBack();
  tracker.BeginStep();
  GatherContacts(tracker);
  GatherTriggers(tracker);
  tracker.EndStep();
}

void BulletWorld::TeleportBody(BodySlot& slot, const Vector3& position, const Quaternion& rotation) {
  if (!slot.rb) return;
  const btTransform frame(ToBt(rotation), ToBt(position + rotation * slot.com));
  slot.rb->setWorldTransform(frame);
  slot.rb->setInterpolationWorldTransform(frame);
  slot.syncedPosition = position;
  slot.syncedRotation = rotation;
  if (slot.inWorld) m_world->updateSingleAabb(slot.rb.get());
}

void BulletWorld::SetVelocity(BodySlot& slot, const Vector3& linear, const Vector3& angular) {
  if (!slot.rb || slot.kinematic) return;
  slot.rb->setLinearVelocity(ToBt(linear) * slot.rb->getLinearFactor());
  slot.rb->setAngularVelocity(ToBt(angular) * slot.rb->getAngularFactor());
}

void BulletWorld::SetSleeping(BodySlot& slot, bool sleeping) {
  slot.body->SetSleeping(sleeping);
  if (!slot.rb) return;
  if (sleeping) {
    slot.rb->setLinearVelocity(btVector3(0, 0, 0));
    slot.rb->setAngularVelocity(btVector3(0, 0, 0));
    slot.rb->forceActivationState(ISLAND_SLEEPING);
  } else {
    slot.rb->forceActivationState(DISABLE_DEACTIVATION);
  }
}

// --- contacts -------------------------------------------------------------------------------------------

ColliderSlot* BulletWorld::SlotOf(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kStaticObject) return static_cast<ColliderSlot*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodySlot*>(object->getUserPointer());
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->children.size()) return nullptr;
  return body->children[static_cast<std::size_t>(childIndex)];
}

bool BulletWorld::MayTouch(const ColliderSlot& a, const ColliderSlot& b) {
  if (&a == &b || a.collider == nullptr || b.collider == nullptr) return false;
  if (a.body != nullptr && a.body == b.body) return false;
  const PhysicsSettings& settings = PhysicsSettings::Get();
  if (settings.LayersIgnored(a.seenLayer, b.seenLayer)) return false;
  return !settings.PairIgnored(a.collider->GetInstanceID(), b.collider->GetInstanceID());
}

void BulletWorld::GatherContacts(ContactTracker& tracker) {
  const int manifolds = m_dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      if (pt.getDistance() > kContactDistance) continue;
      ColliderSlot* sa = SlotOf(a, pt.m_index0);
      ColliderSlot* sb = SlotOf(b, pt.m_index1);
      if (sa == nullptr || sb == nullptr || !MayTouch(*sa, *sb)) continue;
      const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
      tracker.AddContact(*sa->collider, *sb->collider, ToVg(point), ToVg(pt.m_normalWorldOnB),
                         pt.getDistance(), ToVg(pt.m_appliedImpulse * pt.m_normalWorldOnB));
    }
  }
}

bool BulletWorld::ShapesTouch(const btCollisionShape* shapeA, const btCollisionObject* objectA,
                              const btTransform& a, const btCollisionShape* shapeB,
                              const btCollisionObject* objectB, const btTransform& b, float* depth,
                              btVector3* normal, btVector3* point) {
  btCollisionObjectWrapper wrapA(nullptr, shapeA, objectA, a, -1, -1);
  btCollisionObjectWrapper wrapB(nullptr, shapeB, objectB, b, -1, -1);
  btCollisionAlgorithm* algorithm =
      m_dispatcher->findAlgorithm(&wrapA, &wrapB, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
  if (algorithm == nullptr) return false;
  TouchResult result(&wrapA, &wrapB);
  result.first = objectA;
  algorithm->processCollision(&wrapA, &wrapB, m_world->getDispatchInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  m_dispatcher->freeCollisionAlgorithm(algorithm);
  if (!(result.deepest <= 1e-4f)) return false;
  if (depth != nullptr) *depth = result.deepest;
  if (normal != nullptr) *normal = result.normal;
  if (point != nullptr) *point = result.where;
  return true;
}

void BulletWorld::GatherTriggers(ContactTracker& tracker) {
  for (auto& owned : m_colliders) {
    ColliderSlot& trigger = *owned;
    if (!trigger.trigger || !trigger.valid || !trigger.object) continue;
    btVector3 low, high;
    trigger.object->getCollisionShape()->getAabb(trigger.object->getWorldTransform(), low, high);
    m_candidates.clear();
    CandidateCollector collector(m_candidates);
    m_broadphase->aabbTest(low, high, collector);
    const btTransform triggerTransform = trigger.object->getWorldTransform();
    for (const btCollisionObject* object : m_candidates) {
      ForEachSlot(object, [&](ColliderSlot& other) {
        if (&other == &trigger || !other.valid) return;
        // One side needs a rigidbody or a character controller.
        if (trigger.body == nullptr && other.body == nullptr && !trigger.controller && !other.controller)
          return;
        if (!MayTouch(trigger, other)) return;
        // Two triggers meet from both sides; the pair is counted from the lower slot.
        if (other.trigger && other.object && other.index < trigger.index) return;
        if (!trigger.shape.bounds.Intersects(other.shape.bounds)) return;
        if (!ShapesTouch(trigger.btShape.get(), trigger.object.get(), triggerTransform, other.btShape.get(),
                         ObjectOf(other), WorldTransformOf(other))) {
          return;
        }
        tracker.AddTrigger(*trigger.collider, *other.collider);
      });
    }
  }
}

}  // namespace vg
