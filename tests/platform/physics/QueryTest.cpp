#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace vg::test {
namespace {

std::string NameOf(const RaycastHit& hit) {
  return hit.collider() ? hit.collider()->gameObject().name() : "none";
}

// Along +x from the origin: a layer-2 box at 3, a layer-1 trigger at 4, a box at 5 and one at 10.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Hidden", Vector3(3, 0, 0), Vector3(0.5f, 1, 1), 2);
    Box("Trigger", Vector3(4, 0, 0), Vector3(0.5f, 1, 1), 1)->SetIsTrigger(true);
    near = Box("Near", Vector3(5, 0, 0), Vector3(1, 1, 1));
    Box("Far", Vector3(10, 0, 0), Vector3(1, 1, 1));
  }
  Ref<BoxCollider> near;
};

TEST_F(QueryTest, RaycastFollowsTheMaskAndTriggerRules) {
  struct Case {
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* first;
  };
  const Case cases[] = {
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Trigger"},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Near"},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Near"},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "Trigger"},
      {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Hidden"},
      {1 << 2, QueryTriggerInteraction::UseGlobal, true, "Hidden"},
      {1 << 0, QueryTriggerInteraction::UseGlobal, true, "Near"},
      {1 << 1, QueryTriggerInteraction::UseGlobal, true, "Trigger"},
      {1 << 9, QueryTriggerInteraction::UseGlobal, true, "none"},
  };
  for (const Case& c : cases) {
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    Physics::Raycast(Vector3::zero(), Vector3::right(), hit, Physics::Infinity, c.mask, c.triggers);
    EXPECT_EQ(NameOf(hit), c.first) << "mask " << c.mask << " triggers " << static_cast<int>(c.triggers)
                                    << " global " << c.globalHitsTriggers;
  }
}

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndRespectsLength) {
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::Raycast(Vector3(0, 0.25f, 0), Vector3(2, 0, 0), hit, 100, 1, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(NameOf(hit), "Near");
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, Vector3(4.5f, 0.25f, 0));
  EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::right(), 4.4f, 1));
  EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::right(), 4.5f, 1));
}

TEST_F(QueryTest, RaysSkipWhatTheyStartInButLinecastsReportWhereTheyEnd) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(5, 0, 0), Vector3::right(), hit));
  EXPECT_EQ(NameOf(hit), "Far") << "the box holding the origin is not reported";
  ASSERT_TRUE(Physics::Raycast(Vector3(4.5f, 0, 0), Vector3::right(), hit));
  EXPECT_EQ(NameOf(hit), "Far") << "a start on the surface counts as inside";
  EXPECT_TRUE(Physics::Linecast(Vector3(4.2f, 0, 0), Vector3(5, 0, 0), hit, 1));
  EXPECT_EQ(NameOf(hit), "Near");
  EXPECT_FALSE(Physics::Linecast(Vector3(5, 0, 0), Vector3(7, 0, 0), 1));
}

TEST_F(QueryTest, DisabledCollidersAndInactiveObjectsAreNeverReported) {
  near->SetEnabled(false);
  RaycastHit hit;
  Physics::Raycast(Vector3::zero(), Vector3::right(), hit, Physics::Infinity, 1);
  EXPECT_EQ(NameOf(hit), "Far");
  near->SetEnabled(true);
  near->gameObject().SetActive(false);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(5, 0, 0), 0.1f).empty());
  near->gameObject().SetActive(true);
  Physics::Raycast(Vector3::zero(), Vector3::right(), hit, Physics::Infinity, 1);
  EXPECT_EQ(NameOf(hit), "Near");
}

TEST_F(QueryTest, AllVariantsSortByDistanceThenCreationOrder) {
  Box("Twin", Vector3(10, 0, 0), Vector3(1, 1, 1));  // same place as Far, made later
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero(), Vector3::right());
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(NameOf(hits[0]), "Trigger");
  EXPECT_EQ(NameOf(hits[1]), "Near");
  EXPECT_EQ(NameOf(hits[2]), "Far");
  EXPECT_EQ(NameOf(hits[3]), "Twin");
}

TEST_F(QueryTest, NonAllocVariantsLeaveTheSlotsPastTheCountUntouched) {
  RaycastHit marker;
  marker.distance = 99.0f;
  std::array<RaycastHit, 4> hits;
  hits.fill(marker);
  EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero(), Vector3::right(), hits, 6.0f), 2);
  EXPECT_EQ(NameOf(hits[0]), "Trigger");
  EXPECT_EQ(NameOf(hits[1]), "Near");
  EXPECT_FLOAT_EQ(hits[2].distance, 99.0f);
  EXPECT_FLOAT_EQ(hits[3].distance, 99.0f);

  std::array<RaycastHit, 1> one{marker};
  EXPECT_EQ(Physics::SphereCastNonAlloc(Vector3::zero(), 0.25f, Vector3::right(), one, 100), 1)
      << "a full buffer takes the nearest";
  EXPECT_EQ(NameOf(one[0]), "Trigger");

  std::array<Ref<Collider>, 3> colliders{near, near, near};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(10, 0, 0), 0.2f, colliders), 1);
  EXPECT_EQ(colliders[0]->gameObject().name(), "Far");
  EXPECT_EQ(colliders[1], near);
  EXPECT_EQ(colliders[2], near);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 50, 0), 0.2f, colliders), 0);
  EXPECT_EQ(colliders[0]->gameObject().name(), "Far") << "nothing written on no hit";
}

TEST_F(QueryTest, SingleSweepsSkipStartOverlapsWhileAllReportThemAtZero) {
  const Vector3 start(5, 0, 0);  // inside Near
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(start, 0.25f, Vector3::right(), hit, 100, 1));
  EXPECT_EQ(NameOf(hit), "Far");
  EXPECT_NEAR(hit.distance, 4.25f, 0.01f);
  EXPECT_NEAR(hit.point.x, 9.5f, 0.01f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);

  const std::vector<RaycastHit> all = Physics::SphereCastAll(start, 0.25f, Vector3::right(), 100, 1);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(NameOf(all[0]), "Near");
  EXPECT_FLOAT_EQ(all[0].distance, 0.0f);
  EXPECT_EQ(all[0].point, Vector3::zero());
  EXPECT_EQ(all[0].normal, Vector3(-1, 0, 0));
  EXPECT_EQ(NameOf(all[1]), "Far");

  ASSERT_TRUE(
      Physics::CapsuleCast(Vector3(5, -0.2f, 0), Vector3(5, 0.2f, 0), 0.25f, Vector3::right(), hit, 100, 1));
  EXPECT_EQ(NameOf(hit), "Far");
  EXPECT_NEAR(hit.distance, 4.25f, 0.01f);
}

TEST_F(QueryTest, OverlapsReportEverythingTheyTouch) {
  const std::vector<Ref<Collider>> touched =
      Physics::OverlapSphere(Vector3(4.5f, 0, 0), 0.3f, Physics::AllLayers);
  ASSERT_EQ(touched.size(), 2u);
  EXPECT_EQ(touched[0]->gameObject().name(), "Near");  // the centre is on its face
  EXPECT_EQ(touched[1]->gameObject().name(), "Trigger");
  EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 0, 0), 0.1f)) << "inside counts";
  EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 1.0f, 0), 0.5f)) << "touching counts";
  EXPECT_FALSE(Physics::CheckSphere(Vector3(5, 1.1f, 0), 0.5f));
  EXPECT_FALSE(Physics::CheckSphere(Vector3(3, 0, 0), 0.2f)) << "layer 2 is not in the default mask";
}

TEST_F(QueryTest, LayerMatrixAndIgnoredPairsDoNotChangeQueries) {
  Physics::IgnoreLayerCollision(0, 0);
  Physics::IgnoreCollision(near, Box("Other", Vector3(0, 20, 0), Vector3::one()));
  RaycastHit hit;
  Physics::Raycast(Vector3::zero(), Vector3::right(), hit, Physics::Infinity, 1,
                   QueryTriggerInteraction::Ignore);
  EXPECT_EQ(NameOf(hit), "Near");
}

TEST_F(QueryTest, MeshBackFacesAndTerrainsAnswerRays) {
  // A square facing -z (clockwise as seen from -z) at z = 20.
  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  Ref<MeshCollider> wall = Spawn<MeshCollider>("Panel");
  wall->transform().SetPosition(Vector3(0, 0, 20));
  wall->SetSharedMesh(mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 15), Vector3::forward(), hit));
  EXPECT_EQ(NameOf(hit), "Panel");
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 25), Vector3::back(), hit)) << "back faces are not hit";

  Ref<TerrainData> data = Object::New<TerrainData>();
  data->SetHeightmapResolution(5);
  data->SetSize(Vector3(8, 4, 8));
  data->SetHeights(std::vector<float>(25, 0.5f));
  Ref<TerrainCollider> ground = Spawn<TerrainCollider>("Terrain");
  ground->transform().SetPosition(Vector3(-20, -10, -4));
  ground->SetTerrainData(data);
  ASSERT_TRUE(Physics::Raycast(Vector3(-16, 0, 0), Vector3::down(), hit));
  EXPECT_EQ(NameOf(hit), "Terrain");
  EXPECT_NEAR(hit.point.y, -8.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Vector3(-16, -9, 0), Vector3::up(), 20.0f)) << "nor the terrain's underside";
}

TEST_F(QueryTest, AMovedTransformIsSeenFromTheNextStepOrAfterSyncTransforms) {
  for (const bool sync : {false, true}) {
    SCOPED_TRACE(sync ? "synced" : "next step");
    Ref<BoxCollider> wall = Box("Wall", Vector3(0, 20, 0), Vector3(1, 1, 1));
    Ref<Rigidbody> crate = Body<BoxCollider>("Crate", Vector3(0, 30, 0));
    crate->SetIsKinematic(true);
    Frame();
    wall->transform().SetPosition(Vector3(0, 20, 5));
    crate->transform().SetPosition(Vector3(0, 30, 5));
    if (sync) Physics::SyncTransforms();
    const auto hitsAt = [](float y) { return Physics::Raycast(Vector3(-5, y, 5), Vector3::right(), 10.0f); };
    EXPECT_EQ(hitsAt(20), sync);
    EXPECT_EQ(hitsAt(30), sync);
    Frame();
    EXPECT_TRUE(hitsAt(20));
    EXPECT_TRUE(hitsAt(30));
    Object::DestroyImmediate(wall->gameObject());
    Object::DestroyImmediate(crate->gameObject());
  }
}

TEST_F(QueryTest, BadArgumentsGiveNoHitAndAWarning) {
  const float nan = std::nanf("");
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3::right()));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3(0, nan, 0)));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::right(), -1.0f));
  EXPECT_FALSE(Physics::Linecast(Vector3(2, 0, 0), Vector3(2, 0, 0)));
  EXPECT_FALSE(Physics::SphereCast(Vector3::zero(), 0.0f, Vector3::right(), hit));
  EXPECT_FALSE(Physics::SphereCast(Vector3::zero(), -1.0f, Vector3::right(), hit));
  EXPECT_TRUE(Physics::SphereCastAll(Vector3::zero(), nan, Vector3::right()).empty());
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(nan, 0, 0), 1.0f).empty());
  EXPECT_FALSE(Physics::CheckSphere(Vector3(5, 0, 0), 0.0f));
  EXPECT_EQ(log().Count(LogLevel::Warning, "Physics."), 10);

  near->SetSize(Vector3(1, 0, 1));
  Box("Flipped", Vector3(7, 0, 0), Vector3(-1, 1, 1));
  Physics::Raycast(Vector3::zero(), Vector3::right(), hit, Physics::Infinity, 1);
  EXPECT_EQ(NameOf(hit), "Far") << "colliders with unusable sizes touch nothing";
  EXPECT_EQ(log().Count(LogLevel::Warning, "touches nothing"), 2);
  near->transform().SetPosition(Vector3(nan, 0, 0));
  Frame();
  EXPECT_FALSE(Physics::CheckSphere(Vector3(5, 0, 0), 0.6f, 1));
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
