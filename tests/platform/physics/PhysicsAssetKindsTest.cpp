#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

using PhysicsAssetKindsTest = ContentTest;

constexpr std::string_view kAssets = R"json({"assets": [
  {"path": "physics/Ice", "kind": "PhysicMaterial", "dynamicFriction": 0.05, "staticFriction": 0.1,
   "bounciness": 0.25, "frictionCombine": "Minimum", "bounceCombine": "Maximum"},
  {"path": "meshes/Ramp", "kind": "Mesh", "vertices": [[0, 0, -1], [4, 0, -1], [4, 2, -1], [0, 0, 1], [4, 0, 1],
   [4, 2, 1]], "triangles": [0, 2, 1, 3, 4, 5, 0, 3, 5, 0, 5, 2], "uv": [[0, 0], [1, 0], [1, 1], [0, 0], [1, 0],
   [1, 1]]}]})json";

constexpr std::string_view kScene = R"json({"objects": [
  {"id": 1, "name": "Floor", "components": [
    {"type": "BoxCollider", "fields": {"material": {"asset": "physics/Ice"}}}]},
  {"id": 2, "name": "Ramp", "transform": {"position": [10, 0, 0]}, "components": [
    {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Ramp"}}},
    {"type": "MeshCollider", "fields": {"sharedMesh": {"asset": "meshes/Ramp"}}}]}]})json";

TEST_F(PhysicsAssetKindsTest, ASceneTakesItsPhysicMaterialAndMeshFromTheAssetTable) {
  LoadAssets(kAssets);
  const SceneDocument document = Read(kScene);
  LoadScene(1, [&] { document.Instantiate(); });
  Ref<PhysicMaterial> ice = GameObject::Find("Floor")->GetComponent<BoxCollider>()->material();
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->name(), "Ice");
  EXPECT_EQ(ice->dynamicFriction, 0.05f);
  EXPECT_EQ(ice->staticFriction, 0.1f);
  EXPECT_EQ(ice->bounciness, 0.25f);
  EXPECT_EQ(ice->frictionCombine, PhysicMaterialCombine::Minimum);
  EXPECT_EQ(ice->bounceCombine, PhysicMaterialCombine::Maximum);

  Ref<GameObject> ramp = GameObject::Find("Ramp");
  Ref<Mesh> mesh = ramp->GetComponent<MeshFilter>()->sharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh, Resources::Load<Mesh>("meshes/Ramp"));
  EXPECT_EQ(mesh->vertexCount(), 6);
  EXPECT_EQ(mesh->indexCount(), 12);
  EXPECT_EQ(mesh->normals().size(), 6u) << "worked out when the entry gives none";
  EXPECT_EQ(ramp->GetComponent<MeshCollider>()->sharedMesh(), mesh);
  Frame();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(13, 5, 0), Vector3::down(), hit))
      << "the collider takes the mesh's shape";
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
}

TEST_F(PhysicsAssetKindsTest, BadEntriesAreErrorsNamingTheProblem) {
  struct BadEntry {
    const char* entry;
    const char* fragment;
  };
  const BadEntry cases[] = {
      {R"({"path": "p", "kind": "PhysicMaterial", "bounciness": 2})",
       "bounciness must be a number from 0 to 1"},
      {R"({"path": "p", "kind": "PhysicMaterial", "dynamicFriction": -1})",
       "dynamicFriction must be a number"},
      {R"({"path": "p", "kind": "PhysicMaterial", "frictionCombine": "Sum"})",
       "frictionCombine must be one of"},
      {R"({"path": "p", "kind": "PhysicMaterial", "grip": 1})", "grip"},
      {R"({"path": "m", "kind": "Mesh", "vertices": [[0, 0]]})", "vertices[0]"},
      {R"({"path": "m", "kind": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0]})",
       "three per triangle"},
      {R"({"path": "m", "kind": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
       "triangles must index the 1 vertices"},
      {R"({"path": "m", "kind": "Mesh", "vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})",
       "uv must hold one entry per vertex"},
  };
  for (const BadEntry& bad : cases) ExpectAssetError(bad.entry, bad.fragment);
}

}  // namespace
}  // namespace vg::test
