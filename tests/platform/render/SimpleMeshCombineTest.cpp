#include "platform/render/SimpleMeshCombine.h"

#include <gtest/gtest.h>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

class SimpleMeshCombineTest : public EngineTest {
 protected:
  Ref<MeshRenderer> Part(const Ref<SimpleMeshCombine>& root, const Vector3& position,
                         const Ref<Material>& m) {
    Ref<MeshRenderer> renderer = Spawn<MeshRenderer>("Part", Ref<Transform>(root->transform()));
    renderer->transform().SetLocalPosition(position);
    renderer->SetSharedMaterial(m);
    Ref<Mesh> mesh = Object::New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 2, 1});
    renderer->gameObject().AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    return renderer;
  }
};

TEST_F(SimpleMeshCombineTest, CombinesEnabledChildrenPerMaterialAndSwitchesThemOff) {
  Ref<SimpleMeshCombine> combiner = Spawn<SimpleMeshCombine>("Rocks");
  combiner->transform().SetPosition(Vector3(10, 0, 0));
  const Ref<Material> stone = Object::New<Material>();
  const Ref<Material> moss = Object::New<Material>();
  const Ref<MeshRenderer> a = Part(combiner, {0, 0, 0}, stone);
  const Ref<MeshRenderer> b = Part(combiner, {5, 0, 0}, moss);
  const Ref<MeshRenderer> c = Part(combiner, {0, 5, 0}, stone);
  const Ref<MeshRenderer> off = Part(combiner, {0, 0, 5}, stone);
  off->SetEnabled(false);

  combiner->CombineMeshes();
  ASSERT_TRUE(combiner->combinedObject);
  EXPECT_EQ(combiner->sourceObjects.size(), 3u);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(c->enabled());
  const Ref<MeshFilter> filter = combiner->combinedObject->GetComponent<MeshFilter>();
  const Ref<Mesh> mesh = filter->sharedMesh();
  EXPECT_EQ(mesh->vertexCount(), 9);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 2, 1, 6, 8, 7}));
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{3, 5, 4}));
  EXPECT_EQ(mesh->vertices()[3], Vector3(5, 0, 0));  // in the combiner's space
  const Ref<MeshRenderer> combined = combiner->combinedObject->GetComponent<MeshRenderer>();
  EXPECT_EQ(combined->sharedMaterials(), (std::vector<Ref<Material>>{stone, moss}));
  EXPECT_TRUE(combined->enabled());

  combiner->EnableRenderers(true);
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(off->enabled());
  combiner->CombineMeshes();
  EXPECT_EQ(log().Count(LogLevel::Warning, "already combined"), 1);
}

TEST_F(SimpleMeshCombineTest, NothingToCombineMakesNoObject) {
  Ref<SimpleMeshCombine> combiner = Spawn<SimpleMeshCombine>("Empty");
  combiner->CombineMeshes();
  EXPECT_FALSE(combiner->combinedObject);
  EXPECT_TRUE(combiner->sourceObjects.empty());
  combiner->EnableRenderers(true);
}

TEST_F(SimpleMeshCombineTest, VerticesAddedAfterTheChannelsWereSetTakeTheChannelDefaults) {
  Ref<SimpleMeshCombine> combiner = Spawn<SimpleMeshCombine>("Rocks");
  const Ref<MeshRenderer> part = Part(combiner, {0, 0, 0}, Object::New<Material>());
  Ref<Mesh> mesh = part->GetComponent<MeshFilter>()->sharedMesh();
  mesh->SetUV({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
  mesh->SetColors({Color::red(), Color::red(), Color::red()});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  // A rebuild that has set its new vertices but not yet its channels.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}});

  combiner->CombineMeshes();
  ASSERT_TRUE(combiner->combinedObject);
  const Ref<Mesh> combined = combiner->combinedObject->GetComponent<MeshFilter>()->sharedMesh();
  ASSERT_EQ(combined->vertexCount(), 6);
  EXPECT_EQ(combined->uv()[2], Vector2(0.5f, 0.5f));
  EXPECT_EQ(combined->colors()[2], Color::red());
  EXPECT_EQ(combined->normals()[2], Vector3(0, 0, -1));
  EXPECT_EQ(combined->uv()[5], Vector2(0, 0));
  EXPECT_EQ(combined->colors()[5], Color::white());
  EXPECT_EQ(combined->normals()[5], Vector3::zero());
}

}  // namespace
}  // namespace vg::test
