// Physics through the engine's interface against the same work done on Bullet directly, over one scene
// of 2,000 static boxes: closest raycasts and sphere casts, and one step of 200 bodies falling onto it.
// The ratio to look at is BM_*Ours / BM_*Bullet (target: at most 1.5).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using vg::Vector3;

constexpr int kBoxes = 2000;
constexpr int kBodies = 200;
constexpr int kQueries = 256;
constexpr float kReach = 60.0f;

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

std::vector<QuerySpec> Queries() {
  vg::RandomStream random(11);
  std::vector<QuerySpec> queries;
  for (int i = 0; i < kQueries; ++i) {
    const Vector3 origin(random.Range(0.0f, 150.0f), random.Range(1.0f, 6.0f), random.Range(0.0f, 120.0f));
    const Vector3 direction =
        Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.5f, 0.2f), random.Range(-1.0f, 1.0f));
    queries.push_back({origin, direction.normalized()});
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
  }
  ~BulletScene() {
    for (auto& object : m_objects) m_world.removeCollisionObject(object.get());
  }
  btDiscreteDynamicsWorld& world() { return m_world; }

 private:
  btDefaultCollisionConfiguration m_config;
  btCollisionDispatcher m_dispatcher;
  btDbvtBroadphase m_broadphase;
  btSequentialImpulseConstraintSolver m_solver;
  btDiscreteDynamicsWorld m_world;
  std::vector<std::unique_ptr<btBoxShape>> m_shapes;
  std::vector<std::unique_ptr<btCollisionObject>> m_objects;
};

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// Runs every query once per iteration; `query` answers whether it hit.
template <class Query>
void RunQueries(benchmark::State& state, Query&& query) {
  const std::vector<QuerySpec> queries = Queries();
  long hits = 0;
  for (auto _ : state) {
    for (const QuerySpec& q : queries) hits += query(q) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * kQueries);
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}

void BM_RaycastOurs(benchmark::State& state) {
  OurScene scene;
  RunQueries(state, [](const QuerySpec& q) {
    vg::RaycastHit hit;
    return vg::Physics::Raycast(q.origin, q.direction, hit, kReach);
  });
}
BENCHMARK(BM_RaycastOurs);

void BM_RaycastBullet(benchmark::State& state) {
  BulletScene scene;
  RunQueries(state, [&scene](const QuerySpec& q) {
    const btVector3 from = Bt(q.origin), to = Bt(q.origin + q.direction * kReach);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    scene.world().rayTest(from, to, result);
    return result.hasHit();
  });
}
BENCHMARK(BM_RaycastBullet);

void BM_SphereCastOurs(benchmark::State& state) {
  OurScene scene;
  RunQueries(state, [](const QuerySpec& q) {
    vg::RaycastHit hit;
    return vg::Physics::SphereCast(q.origin, 0.5f, q.direction, hit, kReach);
  });
}
BENCHMARK(BM_SphereCastOurs);

void BM_SphereCastBullet(benchmark::State& state) {
  BulletScene scene;
  btSphereShape sphere(0.5f);
  RunQueries(state, [&](const QuerySpec& q) {
    const btTransform from(btQuaternion::getIdentity(), Bt(q.origin));
    const btTransform to(btQuaternion::getIdentity(), Bt(q.origin + q.direction * kReach));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    scene.world().convexSweepTest(&sphere, from, to, result);
    return result.hasHit();
  });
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
