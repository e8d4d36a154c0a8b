#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

// A root whose Gadget points at its child and at its own Marker; the saved root is inactive or active.
std::string BulletPrefab(bool active) {
  return std::string(R"json({"objects": [
    {"id": 1, "name": "Bullet", "tag": "Projectile", "active": )json") +
         (active ? "true" : "false") + R"json(, "transform": {"position": [0, 5, 0]},
     "components": [{"type": "Gadget", "fields": {"target": {"ref": 2}, "anchor": {"ref": 2},
                                                  "clip": {"asset": "audio/Hit"}}},
                    {"type": "Marker", "fields": {"index": 3}}]},
    {"id": 2, "name": "Trail", "transform": {"parent": 1, "position": [0, 0, -1]}}]})json";
}

class PrefabTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    WriteFile("prefabs/Bullet.prefab", BulletPrefab(true));
    WriteFile("prefabs/Sleeper.prefab", BulletPrefab(false));
    LoadAssets(R"json({"assets": [{"path": "audio/Hit", "kind": "AudioClip", "length": 1}]})json");
  }
};

TEST_F(PrefabTest, APrefabAssetIsPartOfNoSceneAndItsCopyLivesWithRemappedReferences) {
  Ref<GameObject> prefab = Resources::Load<GameObject>("prefabs/Bullet.prefab");
  ASSERT_TRUE(prefab);
  EXPECT_TRUE(prefab->isPrefabAsset());
  Frames(3);
  Ref<Gadget> template_ = prefab->GetComponent<Gadget>();
  EXPECT_FALSE(template_->awakeCalled());
  EXPECT_EQ(template_->updates, 0);
  EXPECT_FALSE(GameObject::Find("Bullet"));
  EXPECT_FALSE(GameObject::FindWithTag("Projectile"));
  EXPECT_TRUE(Object::FindObjectsOfType<Gadget>().empty());
  prefab->SetActive(false);
  prefab->SetActive(true);  // still a template: it does not wake
  EXPECT_FALSE(template_->awakeCalled());

  Ref<GameObject> copy = Object::Instantiate(prefab);
  EXPECT_EQ(copy->name(), "Bullet(Clone)");
  EXPECT_FALSE(copy->isPrefabAsset());
  EXPECT_EQ(copy->transform().position(), Vector3(0, 5, 0));
  Ref<Gadget> gadget = copy->GetComponent<Gadget>();
  EXPECT_TRUE(gadget->awakeCalled());
  Ref<GameObject> trail(&copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(gadget->target, trail);
  EXPECT_EQ(gadget->anchor, &trail->transform());
  EXPECT_EQ(gadget->clip, template_->clip);  // an asset outside the tree stays the same asset
  EXPECT_EQ(GameObject::FindWithTag("Projectile"), copy);
  EXPECT_EQ(Object::FindObjectsOfType<Gadget>().size(), 1u);
  Frame();
  EXPECT_EQ(gadget->updates, 1);
  EXPECT_EQ(template_->updates, 0);
}

TEST_F(PrefabTest, TheCopyOfAnInactivePrefabStaysAsleep) {
  Ref<GameObject> prefab = Resources::Load<GameObject>("prefabs/Sleeper.prefab");
  Ref<GameObject> copy = Object::Instantiate(prefab, Vector3(1, 1, 1), Quaternion::identity());
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(copy->GetComponent<Gadget>()->awakeCalled());
  copy->SetActive(true);
  EXPECT_TRUE(copy->GetComponent<Gadget>()->awakeCalled());
}

TEST_F(PrefabTest, AScenesPrefabFieldHoldsTheAssetWhichOutlivesSceneLoads) {
  const SceneDocument spawner = Read(R"json({"objects": [{"id": 1, "name": "Spawner",
    "components": [{"type": "Gadget", "fields": {"prefab": {"asset": "prefabs/Bullet.prefab"}}}]}]})json");
  Ref<GameObject> prefab;
  LoadScene(1, [&] { prefab = spawner.Instantiate()[0]->GetComponent<Gadget>()->prefab; });
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab, Resources::Load<GameObject>("prefabs/Bullet.prefab"));
  LoadScene(2, [] {});
  EXPECT_TRUE(prefab);
  EXPECT_TRUE(prefab->GetComponent<Gadget>()->clip);
  EXPECT_EQ(Object::Instantiate(prefab)->GetComponent<Marker>()->index, 3);
}

TEST_F(PrefabTest, APrefabWithTwoRootsOrThatNeedsItselfIsAnError) {
  WriteFile("prefabs/Pair.prefab", R"json({"objects": [{"id": 1}, {"id": 2}]})json");
  WriteFile("prefabs/Loop.prefab", R"json({"objects": [{"id": 1,
    "components": [{"type": "Gadget", "fields": {"prefab": {"asset": "prefabs/Loop.prefab"}}}]}]})json");
  std::string error;
  EXPECT_FALSE(AssetTable::Find("prefabs/Pair.prefab", error));
  EXPECT_THAT(error, HasSubstr("one root object, not 2"));
  EXPECT_FALSE(AssetTable::Find("prefabs/Loop.prefab", error));
  EXPECT_THAT(error, HasSubstr("Gadget.prefab"));
  EXPECT_THAT(error, HasSubstr("refers to itself"));
  EXPECT_TRUE(engine().prefabObjects().empty());
}

}  // namespace
}  // namespace vg::test
