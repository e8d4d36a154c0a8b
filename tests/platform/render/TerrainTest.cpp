#include "platform/render/Terrain.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

// A 3 x 3 height grid over 20 x 10 x 20 units: a ridge of height 0.5 along x = 10.
class TerrainTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = Object::New<TerrainData>();
    data->SetHeightmapResolution(3);
    data->SetSize(Vector3(20, 10, 20));
    ASSERT_TRUE(data->SetHeights({0, 0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0}));
  }
  Ref<TerrainData> data;
};

TEST_F(TerrainTest, TheTerrainGivesItsDataToItsColliderAndHeightsReachPhysicsAfterFlush) {
  Ref<GameObject> object = GameObject::Create("Terrain");
  object->transform().SetPosition(Vector3(-10, 2, -10));
  Ref<TerrainCollider> collider = object->AddComponent<TerrainCollider>();
  Ref<Terrain> terrain = object->AddComponent<Terrain>();
  terrain->SetTerrainData(data);
  EXPECT_EQ(collider->terrainData(), data);
  EXPECT_EQ(Terrain::activeTerrain(), terrain);
  // Halfway up the ridge's side, above the terrain's own y.
  EXPECT_FLOAT_EQ(terrain->SampleHeight(Vector3(-5, 0, 0)), 2.5f);
  EXPECT_FLOAT_EQ(terrain->SampleHeight(Vector3(100, 0, 100)), 0.0f) << "the nearest edge";
  Frame();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 50, 0), Vector3::down(), hit));
  EXPECT_NEAR(hit.point.y, 7.0f, 1e-3f);

  data->SetHeight01(1, 1, 1.0f);
  terrain->Flush();
  Frame();
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 50, 0), Vector3::down(), hit));
  EXPECT_NEAR(hit.point.y, 12.0f, 1e-3f);

  terrain->SetEnabled(false);
  EXPECT_FALSE(Terrain::activeTerrain());
}

TEST_F(TerrainTest, AlphamapAndDetailBlocksAreCheckedAndKeepTheirLayout) {
  data->SetAlphamapResolution(16);
  data->SetSplatPrototypes(std::vector<SplatPrototype>(2));
  std::vector<float> block = data->GetAlphamaps(0, 0, 2, 1);
  EXPECT_EQ(block, (std::vector<float>{1, 0, 1, 0})) << "the first layer starts at full weight";
  ASSERT_TRUE(data->SetAlphamaps(3, 4, 1, 1, std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(data->GetAlphamaps(3, 4, 1, 1), (std::vector<float>{0.25f, 0.75f}));

  data->SetDetailResolution(32, 16);
  data->SetDetailPrototypes(std::vector<DetailPrototype>(1));
  ASSERT_TRUE(data->SetDetailLayer(1, 2, 0, 2, 1, std::vector<int>{7, 300}));
  EXPECT_EQ(data->GetDetailDensity(1, 2, 0), 7);
  EXPECT_EQ(data->GetDetailDensity(2, 2, 0), 255) << "densities are bytes";
  EXPECT_EQ(data->GetDetailLayer(1, 2, 2, 1, 0), (std::vector<int>{7, 255}));

  struct Bad {
    int x, y, w, h, layer;
  };
  const Bad bad[] = {{-1, 0, 1, 1, 0}, {31, 0, 2, 1, 0}, {0, 32, 1, 1, 0}, {0, 0, 1, 1, 1}, {0, 0, -1, 1, 0}};
  for (const Bad& b : bad) {
    EXPECT_FALSE(data->SetDetailLayer(b.x, b.y, b.layer, b.w, b.h, std::vector<int>(1, 9)));
    EXPECT_TRUE(data->GetDetailLayer(b.x, b.y, b.w, b.h, b.layer).empty());
  }
  EXPECT_FALSE(data->SetDetailLayer(0, 0, 0, 2, 2, std::vector<int>{1, 2, 3})) << "wrong length";
  EXPECT_FALSE(data->SetAlphamaps(15, 15, 2, 1, std::vector<float>(4)));
  EXPECT_EQ(data->GetDetailDensity(0, 0, 0), 0);
  EXPECT_EQ(data->GetDetailDensity(40, 0, 0), 0);
  EXPECT_EQ(log().Count(LogLevel::Warning), 12);
}

}  // namespace
}  // namespace vg::test
