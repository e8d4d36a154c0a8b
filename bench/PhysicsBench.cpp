// Physics through the engine's interface against the same work done on Bullet directly, over one scene
// of 2,000 static boxes, a triangle-mesh ground and a terrain: closest raycasts and sphere casts, and
// one step of 200 bodies falling onto it. The ratio to look at is BM_*Ours / BM_*Bullet (target: at
// most 1.5).
//
// Both sides answer the same questions: a query that starts inside a box (or whose sphere starts
// touching one) is dropped from the list for both, as the engine skips such colliders and Bullet does
// not. And both must give the same answers: before timing, each Ours benchmark asks every query on
// both sides and compares hit and distance; any difference fails the benchmark ("disagreements").
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace {

using vg::Vector3;

constexpr int kBoxes = 2000;
constexpr int kBodies = 200;
constexpr int kQueries = 256;
constexpr float kReach = 60.0f;
constexpr float kSphereRadius = 0.5f;
// Hit distances may differ by Bullet's collision margin around convex shapes (0.04, where its own ray
// and sweep tests against a box come out short by up to that) and its cast tolerance: the engine's
// box raycast is exact.
constexpr float kDistanceTolerance = 0.05f;

// The mesh ground: a bumpy grid left of the boxes. The terrain: beyond them. Both lie below every
// query's start.
constexpr int kMeshCells = 20;
const Vector3 kMeshOrigin(-60.0f, -3.0f, 0.0f);
constexpr float kMeshCellSize = 6.0f;
constexpr int kTerrainResolution = 33;
const Vector3 kTerrainPosition(0.0f, -4.0f, 125.0f);
const Vector3 kTerrainSize(150.0f, 3.0f, 60.0f);

struct BoxSpec {
  Vector3 position, size;
};
struct QuerySpec {
  Vector3 origin, direction;
};

// A 50 x 40 grid of boxes of varied heights, the same for both sides.
std::vector<BoxSpec> Boxes() {
  vg::RandomStream random(7);
  std::vector<BoxSpec> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    const float x = static_cast<float>(i % 50) * 3.0f;
    const float z = static_cast<float>(i / 50) * 3.0f;
    const float h = random.Range(0.5f, 4.0f);
    boxes.push_back(
        {Vector3(x, h * 0.5f, z), Vector3(random.Range(0.5f, 2.5f), h, random.Range(0.5f, 2.5f))});
  }
  return boxes;
}

struct MeshSpec {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// Each quad as two triangles wound clockwise seen from above, so their front faces up.
MeshSpec Ground() {
  vg::RandomStream random(5);
  MeshSpec mesh;
  const int side = kMeshCells + 1;
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      mesh.vertices.emplace_back(static_cast<float>(x) * kMeshCellSize, random.Range(0.0f, 2.0f),
                                 static_cast<float>(z) * kMeshCellSize);
    }
  }
  for (int z = 0; z < kMeshCells; ++z) {
    for (int x = 0; x < kMeshCells; ++x) {
      const int a = z * side + x, b = a + 1, c = a + side, d = c + 1;
      mesh.triangles.insert(mesh.triangles.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

std::vector<float> TerrainHeights() {
  vg::RandomStream random(9);
  std::vector<float> heights(static_cast<std::size_t>(kTerrainResolution * kTerrainResolution));
  for (float& h : heights) h = random.Range(0.0f, 1.0f);
  return heights;
}

// How far a point is outside a box (0 inside).
float DistanceToBox(const Vector3& p, const BoxSpec& box) {
  float sum = 0.0f;
  for (int a = 0; a < 3; ++a) {
    const float gap = std::fabs(p[a] - box.position[a]) - box.size[a] * 0.5f;
    if (gap > 0.0f) sum += gap * gap;
  }
  return std::sqrt(sum);
}

// The queries whose start keeps `clearance` from every box (0.05 beyond it, clear of the surface).
std::vector<QuerySpec> Queries(float clearance) {
  const std::vector<BoxSpec> boxes = Boxes();
  vg::RandomStream random(11);
  std::vector<QuerySpec> queries;
  while (queries.size() < static_cast<std::size_t>(kQueries)) {
    const Vector3 origin(random.Range(-60.0f, 150.0f), random.Range(1.0f, 6.0f), random.Range(0.0f, 180.0f));
    const Vector3 direction =
        Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.5f, 0.2f), random.Range(-1.0f, 1.0f));
    const bool clear = std::all_of(boxes.begin(), boxes.end(), [&](const BoxSpec& box) {
      return DistanceToBox(origin, box) > clearance + 0.05f;
    });
    if (clear) queries.push_back({origin, direction.normalized()});
  }
  return queries;
}

class OurScene {
 public:
  OurScene() : m_engine({{}, 1, true}) {
    for (const BoxSpec& b : Boxes()) {
      vg::Ref<vg::BoxCollider> box = vg::GameObject::Create("Box")->AddComponent<vg::BoxCollider>();
      box->transform().SetPosition(b.position);
      box->SetSize(b.size);
    }
    const MeshSpec ground = Ground();
    vg::Ref<vg::Mesh> mesh = vg::Object::New<vg::Mesh>();
    mesh->SetVertices(ground.vertices);
    mesh->SetTriangles(ground.triangles);
    vg::Ref<vg::MeshCollider> meshCollider =
        vg::GameObject::Create("Ground")->AddComponent<vg::MeshCollider>();
    meshCollider->transform().SetPosition(kMeshOrigin);
    meshCollider->SetSharedMesh(mesh);
    vg::Ref<vg::TerrainData> data = vg::Object::New<vg::TerrainData>();
    data->SetHeightmapResolution(kTerrainResolution);
    data->SetSize(kTerrainSize);
    data->SetHeights(TerrainHeights());
    vg::Ref<vg::TerrainCollider> terrain =
        vg::GameObject::Create("Terrain")->AddComponent<vg::TerrainCollider>();
    terrain->transform().SetPosition(kTerrainPosition);
    terrain->SetTerrainData(data);
    m_engine.Frame(0.02f);
  }
  vg::Engine& engine() { return m_engine; }

 private:
  vg::Engine m_engine;
};

class BulletScene {
 public:
  BulletScene() : m_dispatcher(&m_config), m_world(&m_dispatcher, &m_broadphase, &m_solver, &m_config) {
    for (const BoxSpec& b : Boxes()) {
      auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape.get());
      object->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z)));
      m_world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      m_shapes.push_back(std::move(shape));
      m_objects.push_back(std::move(object));
    }
    AddGround();
    AddTerrain();
  }
  ~BulletScene() {
    for (auto& object : m_objects) m_world.removeCollisionObject(object.get());
  }
  btDiscreteDynamicsWorld& world() { return m_world; }

 private:
  void AddStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& place) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(place);
    m_world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    m_otherShapes.push_back(std::move(shape));
    m_objects.push_back(std::move(object));
  }

  void AddGround() {
    m_ground = Ground();
    for (const Vector3& v : m_ground.vertices) m_meshVertices.insert(m_meshVertices.end(), {v.x, v.y, v.z});
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(m_ground.triangles.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_ground.triangles.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(m_ground.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m_meshVertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    m_meshData = std::make_unique<btTriangleIndexVertexArray>();
    m_meshData->addIndexedMesh(part, PHY_INTEGER);
    AddStatic(
        std::make_unique<btBvhTriangleMeshShape>(m_meshData.get(), true),
        btTransform(btQuaternion::getIdentity(), btVector3(kMeshOrigin.x, kMeshOrigin.y, kMeshOrigin.z)));
  }

  // A height field centred on its middle, as Bullet places one.
  void AddTerrain() {
    m_terrainHeights = TerrainHeights();
    for (float& h : m_terrainHeights) h *= kTerrainSize.y;
    const auto [low, high] = std::minmax_element(m_terrainHeights.begin(), m_terrainHeights.end());
    auto field = std::make_unique<btHeightfieldTerrainShape>(kTerrainResolution, kTerrainResolution,
                                                             m_terrainHeights.data(), *low, *high, 1, false);
    const float step = 1.0f / static_cast<float>(kTerrainResolution - 1);
    field->setLocalScaling(btVector3(kTerrainSize.x * step, 1.0f, kTerrainSize.z * step));
    const Vector3 middle =
        kTerrainPosition + Vector3(kTerrainSize.x * 0.5f, 0.5f * (*low + *high), kTerrainSize.z * 0.5f);
    AddStatic(std::move(field),
              btTransform(btQuaternion::getIdentity(), btVector3(middle.x, middle.y, middle.z)));
  }

  btDefaultCollisionConfiguration m_config;
  btCollisionDispatcher m_dispatcher;
  btDbvtBroadphase m_broadphase;
  btSequentialImpulseConstraintSolver m_solver;
  btDiscreteDynamicsWorld m_world;
  std::vector<std::unique_ptr<btBoxShape>> m_shapes;
  std::vector<std::unique_ptr<btCollisionShape>> m_otherShapes;
  std::vector<std::unique_ptr<btCollisionObject>> m_objects;
  MeshSpec m_ground;
  std::vector<float> m_meshVertices;
  std::unique_ptr<btTriangleIndexVertexArray> m_meshData;
  std::vector<float> m_terrainHeights;
};

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// A query's answer: the hit distance, or a negative number for no hit.
using Answer = float;
constexpr Answer kMiss = -1.0f;

Answer OurRaycast(const QuerySpec& q) {
  vg::RaycastHit hit;
  return vg::Physics::Raycast(q.origin, q.direction, hit, kReach) ? hit.distance : kMiss;
}

Answer OurSphereCast(const QuerySpec& q) {
  vg::RaycastHit hit;
  return vg::Physics::SphereCast(q.origin, kSphereRadius, q.direction, hit, kReach) ? hit.distance : kMiss;
}

Answer BulletRaycast(BulletScene& scene, const QuerySpec& q) {
  const btVector3 from = Bt(q.origin), to = Bt(q.origin + q.direction * kReach);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  scene.world().rayTest(from, to, result);
  return result.hasHit() ? result.m_closestHitFraction * kReach : kMiss;
}

Answer BulletSphereCast(BulletScene& scene, const btSphereShape& sphere, const QuerySpec& q) {
  const btTransform from(btQuaternion::getIdentity(), Bt(q.origin));
  const btTransform to(btQuaternion::getIdentity(), Bt(q.origin + q.direction * kReach));
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  scene.world().convexSweepTest(&sphere, from, to, result);
  return result.hasHit() ? result.m_closestHitFraction * kReach : kMiss;
}

// Runs every query once per iteration.
template <class Query>
void RunQueries(benchmark::State& state, const std::vector<QuerySpec>& queries, Query&& query) {
  long hits = 0;
  for (auto _ : state) {
    for (const QuerySpec& q : queries) hits += query(q) >= 0.0f ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  const auto asked = static_cast<double>(state.iterations()) * static_cast<double>(queries.size());
  state.SetItemsProcessed(static_cast<int64_t>(asked));
  state.counters["hit_rate"] = static_cast<double>(hits) / asked;
}

// Asks every query on both sides: the same hits at the same distances, else the benchmark fails.
template <class Ours, class Theirs>
void CompareAnswers(benchmark::State& state, const std::vector<QuerySpec>& queries, Ours&& ours,
                    Theirs&& theirs) {
  int disagreements = 0;
  float largestGap = 0.0f;
  for (const QuerySpec& q : queries) {
    const Answer a = ours(q), b = theirs(q);
    const bool same = (a < 0.0f) == (b < 0.0f) && (a < 0.0f || std::fabs(a - b) <= kDistanceTolerance);
    if (a >= 0.0f && b >= 0.0f) largestGap = std::max(largestGap, std::fabs(a - b));
    disagreements += same ? 0 : 1;
  }
  state.counters["disagreements"] = disagreements;
  state.counters["largest_gap"] = largestGap;
  state.counters["queries"] = static_cast<double>(queries.size());
  if (disagreements > 0) state.SkipWithError("the engine and Bullet give different answers");
}

void BM_RaycastOurs(benchmark::State& state) {
  const std::vector<QuerySpec> queries = Queries(0.0f);
  OurScene scene;
  {
    BulletScene bullet;
    CompareAnswers(state, queries, OurRaycast, [&](const QuerySpec& q) { return BulletRaycast(bullet, q); });
  }
  RunQueries(state, queries, OurRaycast);
}
BENCHMARK(BM_RaycastOurs);

void BM_RaycastBullet(benchmark::State& state) {
  BulletScene scene;
  RunQueries(state, Queries(0.0f), [&scene](const QuerySpec& q) { return BulletRaycast(scene, q); });
}
BENCHMARK(BM_RaycastBullet);

void BM_SphereCastOurs(benchmark::State& state) {
  const std::vector<QuerySpec> queries = Queries(kSphereRadius);
  OurScene scene;
  {
    BulletScene bullet;
    btSphereShape sphere(kSphereRadius);
    CompareAnswers(state, queries, OurSphereCast,
                   [&](const QuerySpec& q) { return BulletSphereCast(bullet, sphere, q); });
  }
  RunQueries(state, queries, OurSphereCast);
}
BENCHMARK(BM_SphereCastOurs);

void BM_SphereCastBullet(benchmark::State& state) {
  BulletScene scene;
  btSphereShape sphere(kSphereRadius);
  RunQueries(state, Queries(kSphereRadius),
             [&](const QuerySpec& q) { return BulletSphereCast(scene, sphere, q); });
}
BENCHMARK(BM_SphereCastBullet);

// One frame of 0.02 s (one fixed step) with 200 bodies tumbling onto the boxes.
void BM_PhysicsStepOurs(benchmark::State& state) {
  OurScene scene;
  vg::Physics::SetGravity(Vector3(0, -25, 0));
  vg::RandomStream random(3);
  for (int i = 0; i < kBodies; ++i) {
    vg::Ref<vg::GameObject> object = vg::GameObject::Create("Body");
    object->transform().SetPosition(
        Vector3(random.Range(0.0f, 150.0f), random.Range(5.0f, 15.0f), random.Range(0.0f, 120.0f)));
    object->AddComponent<vg::Rigidbody>();
    if (i % 2 == 0) {
      object->AddComponent<vg::SphereCollider>();
    } else {
      object->AddComponent<vg::BoxCollider>();
    }
  }
  for (int i = 0; i < 30; ++i) scene.engine().Frame(0.02f);  // bodies in contact
  for (auto _ : state) scene.engine().Frame(0.02f);
  state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsStepOurs)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBullet(benchmark::State& state) {
  BulletScene scene;
  scene.world().setGravity(btVector3(0, -25, 0));
  vg::RandomStream random(3);
  btSphereShape sphere(0.5f);
  btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kBodies; ++i) {
    btCollisionShape* shape = i % 2 == 0 ? static_cast<btCollisionShape*>(&sphere) : &box;
    btVector3 inertia;
    shape->calculateLocalInertia(1.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(
        btQuaternion::getIdentity(),
        btVector3(random.Range(0.0f, 150.0f), random.Range(5.0f, 15.0f), random.Range(0.0f, 120.0f))));
    body->setActivationState(DISABLE_DEACTIVATION);
    scene.world().addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }
  for (int i = 0; i < 30; ++i) scene.world().stepSimulation(0.02f, 0);
  for (auto _ : state) scene.world().stepSimulation(0.02f, 0);
  for (auto& body : bodies) scene.world().removeRigidBody(body.get());
  state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsStepBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
