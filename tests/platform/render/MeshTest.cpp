#include "platform/render/Mesh.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using MeshTest = EngineTest;

Ref<Mesh> Quad() {
  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

TEST_F(MeshTest, SubmeshesKeepTheirOwnIndicesAndCountsAddUp) {
  Ref<Mesh> mesh = Quad();
  EXPECT_EQ(mesh->subMeshCount(), 1);
  EXPECT_EQ(mesh->GetIndexCount(0), 6);
  mesh->SetSubMeshCount(3);
  mesh->SetTriangles({1, 2, 3}, 2);
  mesh->SetTriangles({0, 1, 2, 2, 3, 0, 0, 2, 3}, 1);
  EXPECT_EQ(mesh->GetIndexCount(0), 6);
  EXPECT_EQ(mesh->GetIndexCount(1), 9);
  EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(mesh->indexCount(), 18);
  EXPECT_EQ(mesh->triangles().size(), 18u);
  // Shrinking submesh 0 moves the later ones down.
  mesh->SetTriangles({3, 2, 1}, 0);
  EXPECT_EQ(mesh->GetTriangles(1).front(), 0);
  EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{1, 2, 3}));
  mesh->SetSubMeshCount(2);
  EXPECT_EQ(mesh->indexCount(), 12);

  EXPECT_EQ(mesh->GetIndexCount(5), 0);
  mesh->SetTriangles({0, 1, 2}, -1);
  mesh->SetSubMeshCount(0);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3);
  mesh->SetTriangles({0, 1, 9}, 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "outside the 4 vertices"), 1);
  EXPECT_EQ(mesh->GetIndexCount(1), 9);
  // Setting the whole list makes one submesh again.
  mesh->SetTriangles({0, 1, 2});
  EXPECT_EQ(mesh->subMeshCount(), 1);
}

TEST_F(MeshTest, ChannelsOfTheWrongLengthAndTooFewVerticesAreRefused) {
  Ref<Mesh> mesh = Quad();
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetColors({Color(1, 0, 0, 1)});
  mesh->SetNormals({{0, 0, 1}});
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(mesh->uv().size(), 4u);
  EXPECT_TRUE(mesh->colors().empty());
  EXPECT_TRUE(mesh->normals().empty());
  EXPECT_EQ(mesh->vertexCount(), 4);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3);

  EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(mesh->bounds().max(), Vector3(1, 2, 0));
  mesh->RecalculateNormals();
  for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));

  const Ref<Mesh> copy = Object::Instantiate(mesh);
  mesh->Clear();
  EXPECT_EQ(mesh->vertexCount(), 0);
  EXPECT_EQ(mesh->indexCount(), 0);
  EXPECT_TRUE(mesh->uv().empty());
  EXPECT_EQ(copy->uv().size(), 4u);
  EXPECT_EQ(copy->indexCount(), 6);
  mesh->UploadMeshData(true);
  EXPECT_FALSE(mesh->isReadable());
}

TEST_F(MeshTest, ARebuildFromTheCallersArraysReusesTheMeshStorage) {
  // A ribbon rebuilt every frame: clear, then the same-sized arrays again.
  std::vector<Vector3> vertices(220, Vector3(1, 2, 3));
  std::vector<Vector2> uv(220);
  std::vector<int> indices(762, 0);
  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUV(uv);
  mesh->SetTriangles(indices);
  const Vector3* vertexStorage = mesh->vertices().data();
  const int* indexStorage = mesh->triangles().data();

  vertices[5] = Vector3(4, 5, 6);
  mesh->Clear(true);
  mesh->SetVertices(vertices);
  mesh->SetUV(uv);
  mesh->SetTriangles(indices);
  EXPECT_EQ(mesh->vertices().data(), vertexStorage);
  EXPECT_EQ(mesh->triangles().data(), indexStorage);
  EXPECT_EQ(mesh->vertices()[5], Vector3(4, 5, 6));
  EXPECT_EQ(vertices.size(), 220u) << "the caller keeps its arrays";
}

TEST_F(MeshTest, ARendererBoundsItsFiltersMeshInTheWorldAndTheFilterCopiesOnRead) {
  Ref<MeshRenderer> renderer = Spawn<MeshRenderer>("Quad");
  renderer->transform().SetPosition(Vector3(10, 0, 0));
  renderer->transform().SetLocalScale(Vector3(2, 2, 2));
  EXPECT_EQ(renderer->bounds().center, Vector3(10, 0, 0));
  Ref<MeshFilter> filter = renderer->gameObject().AddComponent<MeshFilter>();
  const Ref<Mesh> shared = Quad();
  filter->SetSharedMesh(shared);
  EXPECT_EQ(renderer->bounds().min(), Vector3(10, 0, 0));
  EXPECT_EQ(renderer->bounds().max(), Vector3(12, 4, 0));
  EXPECT_EQ(renderer->GetComponent<Renderer>(), Ref<Renderer>(renderer));

  const Ref<Mesh> own = filter->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(filter->mesh(), own);
  EXPECT_EQ(filter->sharedMesh(), own);
  EXPECT_EQ(own->indexCount(), 6);
}

TEST_F(MeshTest, LinePositionsAreCheckedByIndex) {
  Ref<LineRenderer> line = Spawn<LineRenderer>("Line");
  line->SetPositionCount(3);
  line->SetPosition(2, Vector3(1, 2, 3));
  EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
  line->SetPosition(3, Vector3(9, 9, 9));
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3);
  const Vector3 points[] = {{1, 0, 0}, {2, 0, 0}};
  line->SetPositions(points);
  EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
}  // namespace vg::test
