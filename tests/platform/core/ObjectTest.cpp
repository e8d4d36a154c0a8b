#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class ObjectTest : public EngineTest {};

struct Marker : MonoBehaviour {
  int id = 0;
};
struct Other : MonoBehaviour {};

std::vector<int> Ids(const std::vector<Ref<Marker>>& markers) {
  std::vector<int> ids;
  for (const Ref<Marker>& m : markers) ids.push_back(m->id);
  return ids;
}

Ref<Marker> AddMarker(const Ref<GameObject>& object, int id) {
  Ref<Marker> marker = object->AddComponent<Marker>();
  marker->id = id;
  return marker;
}

TEST_F(ObjectTest, ADeadRefTestsFalseAndDereferencingItThrowsScriptError) {
  Ref<GameObject> object = GameObject::Create("A");
  Ref<Marker> marker = AddMarker(object, 1);
  Ref<Marker> copy = marker;
  Object::DestroyImmediate(object);
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_THROW(copy->id = 2, ScriptError);
  EXPECT_TRUE(copy == Ref<GameObject>()) << "dead Refs compare equal to each other";
  Ref<Marker> never;
  EXPECT_THROW((void)*never, ScriptError);
}

TEST_F(ObjectTest, RefsSurviveTheirEngineAndTestFalseAfterIt) {
  static Ref<GameObject> kept;
  kept = GameObject::Create("Kept");
  EXPECT_TRUE(kept);
  Restart();
  EXPECT_FALSE(kept) << "a static Ref outlives the engine that made its object";
  Ref<GameObject> fresh = GameObject::Create("Fresh");
  EXPECT_FALSE(kept == fresh);
  EXPECT_FALSE(kept);
}

TEST_F(ObjectTest, DestroyedObjectStaysInItsParentUntilTheEndOfTheFrameAndIsFreedThen) {
  struct SelfDestroy : MonoBehaviour {
    int after = 0;
    void Update() override {
      Destroy(&gameObject());
      after = 1;  // `this` is still valid until the frame ends
      Trace().push_back(std::string("alive after destroy: ") + (alive() ? "yes" : "no"));
    }
  };
  Trace().clear();
  Ref<GameObject> parent = GameObject::Create("Parent");
  Ref<SelfDestroy> child = Spawn<SelfDestroy>("Child", &parent->transform());
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("alive after destroy: yes"));
  EXPECT_EQ(parent->transform().childCount(), 0) << "detached at the end of the frame";
  EXPECT_FALSE(child);
}

TEST_F(ObjectTest, DestroyImmediateDetachesAtOnceAndDestroyAtTheEndOfTheFrame) {
  Ref<GameObject> parent = GameObject::Create("Parent");
  for (int i = 0; i < 3; ++i)
    GameObject::Create("C" + std::to_string(i))->transform().SetParent(&parent->transform());
  Object::Destroy(&parent->transform().GetChild(0)->gameObject());
  EXPECT_EQ(parent->transform().childCount(), 3);
  EXPECT_TRUE(parent->transform().GetChild(0)) << "alive until the end of the frame";
  while (parent->transform().childCount() > 1) {
    Object::DestroyImmediate(&parent->transform().GetChild(1)->gameObject());
  }
  Frame();
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(ObjectTest, DestroyWithADelayCountsScaledTime) {
  Ref<GameObject> object = GameObject::Create("A");
  Object::Destroy(object, 0.5f);
  Time::SetTimeScale(0.5f);
  Frames(49, 0.02f);
  EXPECT_TRUE(object);
  Frames(2, 0.02f);
  EXPECT_FALSE(object);
}

TEST_F(ObjectTest, GetComponentsInChildrenIsSelfFirstThenDepthFirstBySiblingIndexSkippingInactive) {
  Ref<GameObject> root = GameObject::Create("Root");
  AddMarker(root, 1);
  Ref<GameObject> a = GameObject::Create("A");
  a->transform().SetParent(&root->transform());
  AddMarker(a, 2);
  Ref<GameObject> a1 = GameObject::Create("A1");
  a1->transform().SetParent(&a->transform());
  AddMarker(a1, 3);
  Ref<GameObject> b = GameObject::Create("B");
  b->transform().SetParent(&root->transform());
  AddMarker(b, 4);
  AddMarker(b, 5);
  Ref<GameObject> off = GameObject::Create("Off");
  off->transform().SetParent(&root->transform());
  AddMarker(off, 6);
  off->SetActive(false);

  EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>()), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>(true)), ElementsAre(1, 2, 3, 4, 5, 6));
  b->transform().SetSiblingIndex(0);
  EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>()), ElementsAre(1, 4, 5, 2, 3));
  EXPECT_EQ(a1->GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(a1->GetComponentInParent<Other>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
  EXPECT_FALSE(off->GetComponentInChildren<Marker>()) << "an inactive object is skipped, itself included";
  EXPECT_EQ(off->GetComponentInChildren<Marker>(true)->id, 6);
}

TEST_F(ObjectTest, FindByNameTagAndTypeSeeOnlyActiveObjects) {
  Ref<GameObject> a = GameObject::Create("Player");
  a->SetTag("PlayerTag");
  Ref<GameObject> hidden = GameObject::Create("Hidden");
  hidden->SetTag("PlayerTag");
  hidden->SetActive(false);
  Ref<GameObject> child = GameObject::Create("Hand");
  child->transform().SetParent(&a->transform());
  AddMarker(child, 7);

  EXPECT_EQ(GameObject::Find("Player"), a);
  EXPECT_FALSE(GameObject::Find("Hidden"));
  EXPECT_EQ(GameObject::Find("Player/Hand"), child);
  EXPECT_EQ(GameObject::FindWithTag("PlayerTag"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("PlayerTag").size(), 1u);
  EXPECT_EQ(Object::FindObjectOfType<Marker>()->id, 7);
  EXPECT_EQ(a->transform().Find("Hand"), &child->transform());
  EXPECT_FALSE(a->transform().Find("Nobody"));
  child->SetActive(false);
  EXPECT_FALSE(Object::FindObjectOfType<Marker>());
  EXPECT_EQ(a->transform().Find("Hand"), &child->transform()) << "Transform.Find sees inactive children";
}

TEST_F(ObjectTest, GetChildOutOfRangeIsAScriptError) {
  Ref<GameObject> a = GameObject::Create("A");
  EXPECT_THROW(a->transform().GetChild(0), ScriptError);
  EXPECT_THROW(a->transform().GetChild(-1), ScriptError);
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPoseByDefault) {
  Ref<GameObject> parent = GameObject::Create("P");
  parent->transform().SetPosition(Vector3(10, 0, 0));
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform().SetLocalScale(Vector3(2, 2, 2));
  Ref<GameObject> child = GameObject::Create("C");
  child->transform().SetPosition(Vector3(10, 0, 5));
  child->transform().SetParent(&parent->transform());
  EXPECT_EQ(child->transform().position(), Vector3(10, 0, 5));
  EXPECT_EQ(child->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(child->transform().localPosition(), Vector3(-2.5f, 0, 0));
  child->transform().SetParent(nullptr, false);
  EXPECT_EQ(child->transform().position(), Vector3(-2.5f, 0, 0)) << "keeping the local pose instead";
  child->transform().SetParent(&parent->transform());
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr) << "no cycles";
  EXPECT_EQ(log().Count(LogLevel::Error, "cannot become a child of its own descendant"), 1);
}

TEST_F(ObjectTest, TranslateAndRotateInSelfAndWorldSpace) {
  Ref<GameObject> a = GameObject::Create("A");
  Transform& t = a->transform();
  t.SetRotation(Quaternion::Euler(0, 90, 0));
  t.SetLocalScale(Vector3(3, 3, 3));
  t.Translate(Vector3(0, 0, 1));
  EXPECT_EQ(t.position(), Vector3(1, 0, 0)) << "self space turns the move but does not scale it";
  t.Translate(Vector3(0, 0, 1), Space::World);
  EXPECT_EQ(t.position(), Vector3(1, 0, 1));
  t.Rotate(Vector3(0, 90, 0));
  EXPECT_EQ(t.eulerAngles(), Vector3(0, 180, 0));
  t.RotateAround(Vector3::zero(), Vector3::up(), 90);
  EXPECT_EQ(t.position(), Vector3(1, 0, -1));
  t.LookAt(Vector3(1, 0, 5));
  EXPECT_EQ(t.forward(), Vector3::forward());
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeWithCloneNameAndRemapsInnerReferences) {
  struct Holder : MonoBehaviour {
    static void Reflect(ClassBuilder<Holder>& c) {
      c.Field("inner", &Holder::inner);
      c.Field("outer", &Holder::outer);
      c.Field("count", &Holder::count);
      c.Field("list", &Holder::list);
    }
    Ref<Transform> inner;
    Ref<GameObject> outer;
    int count = 0;
    std::vector<Ref<Holder>> list;
    int notReflected = 0;
  };
  Ref<GameObject> outside = GameObject::Create("Outside");
  Ref<GameObject> prefab = GameObject::Create("Prefab");
  Ref<GameObject> hand = GameObject::Create("Hand");
  hand->transform().SetParent(&prefab->transform());
  Ref<Holder> holder = prefab->AddComponent<Holder>();
  Ref<Holder> handHolder = hand->AddComponent<Holder>();
  holder->inner = &hand->transform();
  holder->outer = outside;
  holder->count = 3;
  holder->notReflected = 9;
  holder->list = {holder, handHolder};

  Ref<Holder> copy = Object::Instantiate(holder, Vector3(1, 2, 3), Quaternion::identity());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Prefab(Clone)");
  EXPECT_EQ(copy->transform().GetChild(0)->name(), "Hand");
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->inner, copy->transform().GetChild(0)) << "references inside the tree point into the copy";
  EXPECT_EQ(copy->outer, outside) << "references outside the tree are kept";
  EXPECT_EQ(copy->count, 3);
  EXPECT_EQ(copy->notReflected, 0) << "only reflected fields are copied";
  ASSERT_EQ(copy->list.size(), 2u);
  EXPECT_EQ(copy->list[0], copy);
  EXPECT_EQ(copy->list[1], copy->transform().GetChild(0)->GetComponent<Holder>());
}

TEST_F(ObjectTest, InstantiateWakesAnActiveCopyAtOnceAndLeavesAnInactiveTemplateAsleep) {
  Trace().clear();
  Ref<GameObject> templ = GameObject::Create("T");
  templ->SetActive(false);
  templ->AddComponent<TraceProbe>();
  Ref<GameObject> asleep = Object::Instantiate(templ);
  EXPECT_TRUE(Trace().empty());
  EXPECT_FALSE(asleep->activeSelf());
  asleep->SetActive(true);
  EXPECT_THAT(Trace(), ElementsAre("T(Clone).Awake", "T(Clone).OnEnable"));
  Trace().clear();
  EXPECT_TRUE(Object::Instantiate(asleep));
  EXPECT_THAT(Trace(), ElementsAre("T(Clone)(Clone).Awake", "T(Clone)(Clone).OnEnable"));
}

TEST_F(ObjectTest, InstantiateUnderAParentKeepsTheLocalPoseOrTheWorldPoseAsAsked) {
  Ref<GameObject> parent = GameObject::Create("Parent");
  parent->transform().SetPosition(Vector3(10, 0, 0));
  Ref<GameObject> prefab = GameObject::Create("Prefab");
  prefab->transform().SetPosition(Vector3(1, 2, 3));
  Ref<GameObject> local = Object::Instantiate(prefab, &parent->transform());
  EXPECT_EQ(local->transform().parent(), &parent->transform());
  EXPECT_EQ(local->transform().position(), Vector3(11, 2, 3));
  Ref<GameObject> world = Object::Instantiate(prefab, &parent->transform(), true);
  EXPECT_EQ(world->transform().position(), Vector3(1, 2, 3));
  Ref<GameObject> placed =
      Object::Instantiate(prefab, Vector3(0, 5, 0), Quaternion::identity(), &parent->transform());
  EXPECT_EQ(placed->transform().position(), Vector3(0, 5, 0));
  EXPECT_EQ(placed->transform().localPosition(), Vector3(-10, 5, 0));
}

TEST_F(ObjectTest, InstantiateOfNothingIsAScriptError) {
  Ref<GameObject> none;
  EXPECT_THROW(Object::Instantiate(none), ScriptError);
}

TEST_F(ObjectTest, LayersOutsideTheRangeAreRefused) {
  Ref<GameObject> a = GameObject::Create("A");
  a->SetLayer(12);
  a->SetLayer(32);
  a->SetLayer(-1);
  EXPECT_EQ(a->layer(), 12);
  EXPECT_EQ(log().Count(LogLevel::Error, "range 0 to 31"), 2);
}

// Hide flags are plain stored bits on every kind of engine object; assets made as copies keep them.
TEST_F(ObjectTest, HideFlagsAreStoredOnEveryObjectAndKeptByAssetCopies) {
  Ref<GameObject> object = GameObject::Create("A");
  Ref<Marker> marker = AddMarker(object, 1);
  Ref<Material> material = Object::New<Material>("Standard");
  Ref<Texture2D> texture = Object::New<Texture2D>(2, 2);
  const std::vector<Object*> objects = {object.get(), marker.get(), &object->transform(), material.get(),
                                        texture.get()};
  for (Object* o : objects) {
    SCOPED_TRACE(std::string(o->typeName()));
    EXPECT_EQ(o->hideFlags(), HideFlags::None);
    o->SetHideFlags(HideFlags::HideInInspector);
    EXPECT_EQ(o->hideFlags(), 2);
  }
  // The flags of one object are its own.
  EXPECT_EQ(GameObject::Create("B")->hideFlags(), 0);
  material->SetHideFlags(HideFlags::DontSave);
  texture->SetHideFlags(HideFlags::HideAndDontSave);
  EXPECT_EQ(Object::New<Material>(*material)->hideFlags(), HideFlags::DontSave);
  EXPECT_EQ(Object::Instantiate(texture)->hideFlags(), HideFlags::HideAndDontSave);
}

}  // namespace
}  // namespace vg::test
