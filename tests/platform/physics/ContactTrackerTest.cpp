#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

// Counts a capsule's contact callbacks and keeps the last contact normal.
class ContactCounter : public MonoBehaviour {
 public:
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    normal = c.GetContact(0).normal;
  }
  void OnCollisionStay(const Collision& c) override { normal = c.GetContact(0).normal; }
  void OnCollisionExit(const Collision&) override { ++exits; }
  void OnTriggerEnter(Collider& other) override { events.push_back("Enter:" + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("Exit:" + other.gameObject().name()); }
  int enters = 0;
  int exits = 0;
  Vector3 normal;
  std::vector<std::string> events;
};

class ContactTrackerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::SetGravity(Vector3(0, -25, 0));
  }
  // A side-view runner: a capsule (radius 0.5, height 2) standing on y = 0, rotation and z frozen.
  Ref<Rigidbody> Runner(Vector3 feet, float friction) {
    Ref<Rigidbody> body = Body<CapsuleCollider>("Runner", feet + Vector3(0, 1, 0));
    body->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    if (friction >= 0.0f) {
      Ref<PhysicMaterial> material = Object::New<PhysicMaterial>("Slick");
      material->dynamicFriction = material->staticFriction = friction;
      material->frictionCombine = PhysicMaterialCombine::Minimum;
      body->GetComponent<CapsuleCollider>()->SetMaterial(material);
    }
    return body;
  }
};

TEST_F(ContactTrackerTest, ACapsuleSlidingTheLengthOfABoxStaysInContact) {
  struct Case {
    float width;
    float speed;
    float friction;  // below 0: the default material
  };
  std::vector<Case> cases;
  for (const float width : {20.0f, 60.0f, 400.0f}) {
    for (const float speed : {5.0f, 10.0f, 15.0f}) {
      for (const float friction : {0.0f, -1.0f})
        cases.push_back({.width = width, .speed = speed, .friction = friction});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " speed " << c.speed << " friction "
                                    << c.friction);
    Ref<BoxCollider> ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(c.width, 1, 4));
    Ref<Rigidbody> body = Runner(Vector3(-c.width * 0.5f + 1, 0, 0), c.friction);
    Ref<ContactCounter> counter = body->gameObject().AddComponent<ContactCounter>();
    const float end = c.width * 0.5f - 1;
    for (int frame = 0; frame < 20000 && body->transform().position().x < end; ++frame) {
      body->SetVelocity(Vector3(c.speed, body->velocity().y, 0));
      Frame();
    }
    EXPECT_GE(body->transform().position().x, end);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->exits, 0);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
    Object::DestroyImmediate(ground->gameObject());
    Object::DestroyImmediate(body->gameObject());
  }
}

// A 200-wide flat strip of 40 triangles, or a flat 33x33 terrain of the same width, top at y = 0.
Ref<GameObject> FlatGround(bool terrain) {
  if (terrain) {
    Ref<TerrainData> data = Object::New<TerrainData>();
    data->SetHeightmapResolution(33);
    data->SetSize(Vector3(200, 4, 8));
    data->SetHeights(std::vector<float>(33 * 33, 0.0f));
    Ref<GameObject> object = GameObject::Create("Terrain");
    object->transform().SetPosition(Vector3(-100, 0, -4));
    object->AddComponent<TerrainCollider>()->SetTerrainData(data);
    return object;
  }
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int i = 0; i <= 20; ++i) {
    vertices.emplace_back(-100.0f + 10.0f * static_cast<float>(i), 0.0f, -4.0f);
    vertices.emplace_back(-100.0f + 10.0f * static_cast<float>(i), 0.0f, 4.0f);
  }
  for (int i = 0; i < 20; ++i) {
    const int a = 2 * i;
    triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  Ref<GameObject> object = GameObject::Create("Mesh");
  object->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  return object;
}

// Crossing the edges between a surface's triangles must not bump the capsule off it.
TEST_F(ContactTrackerTest, ACapsuleSlidingAlongAMeshOrATerrainStaysInContact) {
  for (const bool terrain : {false, true}) {
    for (const float speed : {5.0f, 10.0f, 15.0f}) {
      for (const float friction : {0.0f, -1.0f}) {
        SCOPED_TRACE(testing::Message() << (terrain ? "terrain" : "mesh") << " speed " << speed << " friction "
                                        << friction);
        Ref<GameObject> ground = FlatGround(terrain);
        Ref<Rigidbody> body = Runner(Vector3(-98, 0, 0), friction);
        Ref<ContactCounter> counter = body->gameObject().AddComponent<ContactCounter>();
        for (int frame = 0; frame < 20000 && body->transform().position().x < 98; ++frame) {
          body->SetVelocity(Vector3(speed, body->velocity().y, 0));
          Frame();
        }
        EXPECT_GE(body->transform().position().x, 98.0f);
        EXPECT_EQ(counter->enters, 1);
        EXPECT_EQ(counter->exits, 0);
        EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
        EXPECT_EQ(counter->normal, Vector3(0, 1, 0));
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(body->gameObject());
      }
    }
  }
}

// Notes a zone's trigger callbacks as "Phase:Other".
class ZoneProbe : public MonoBehaviour {
 public:
  void OnTriggerEnter(Collider& other) override { events.push_back("Enter:" + other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override { events.push_back("Stay:" + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("Exit:" + other.gameObject().name()); }
  std::vector<std::string> events;
};

// The body made first enters last: its pair is the younger one in every group.
TEST_F(ContactTrackerTest, EachGroupOfEventsComesInTheOrderItsPairsBegan) {
  Physics::SetGravity(Vector3::zero());
  Ref<BoxCollider> zone = Box("Zone", Vector3::zero(), Vector3(4, 4, 4));
  zone->SetIsTrigger(true);
  Ref<ZoneProbe> probe = zone->gameObject().AddComponent<ZoneProbe>();
  Ref<Rigidbody> older = Body<SphereCollider>("Older", Vector3(20, 0, 0));
  Ref<Rigidbody> younger = Body<SphereCollider>("Younger", Vector3(0, 0, 0));
  for (const Ref<Rigidbody>& body : {older, younger}) body->SetIsKinematic(true);
  ASSERT_LT(older->GetInstanceID(), younger->GetInstanceID());
  Frames(2);
  older->transform().SetPosition(Vector3(0.5f, 0, 0));
  Frames(2);
  probe->events.clear();
  Frame();
  EXPECT_THAT(probe->events, ElementsAre("Stay:Younger", "Stay:Older"));
  older->transform().SetPosition(Vector3(20, 0, 0));
  younger->transform().SetPosition(Vector3(-20, 0, 0));
  probe->events.clear();
  Frame();
  EXPECT_THAT(probe->events, ElementsAre("Exit:Younger", "Exit:Older"));
}

TEST_F(ContactTrackerTest, AFrictionlessCapsuleAtRestOnALongBoxStaysWhereItStands) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(400, 1, 4));
  Ref<Rigidbody> body = Runner(Vector3(100, 0, 0), 0.0f);
  Frames(500);  // 10 s
  EXPECT_NEAR(body->transform().position().x, 100.0f, 1e-3f);
  EXPECT_NEAR(body->transform().position().y, 1.0f, 0.01f) << "no sinking";
  EXPECT_LT(body->velocity().magnitude(), 1e-3f);
}

TEST_F(ContactTrackerTest, AContactOnAFlatFaceHasThatFacesNormalExactly) {
  for (const float width : {20.0f, 400.0f}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    Ref<BoxCollider> ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(width, 1, 4));
    Ref<Rigidbody> body = Runner(Vector3(width * 0.25f, 0, 0), -1);
    Ref<ContactCounter> counter = body->gameObject().AddComponent<ContactCounter>();
    Frames(50);
    EXPECT_EQ(counter->normal.x, 0.0f);
    EXPECT_EQ(counter->normal.y, 1.0f);
    EXPECT_EQ(counter->normal.z, 0.0f);
    Object::DestroyImmediate(ground->gameObject());
    Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(ContactTrackerTest, AContactOnAMeshTriangleOrTheTerrainHasItsNormalExactly) {
  for (const bool terrain : {false, true}) {
    SCOPED_TRACE(terrain ? "terrain" : "mesh");
    Ref<GameObject> ground;
    if (terrain) {
      Ref<TerrainData> data = Object::New<TerrainData>();
      data->SetHeightmapResolution(5);
      data->SetSize(Vector3(40, 4, 8));
      data->SetHeights(std::vector<float>(25, 0.0f));
      Ref<TerrainCollider> collider = Spawn<TerrainCollider>("Terrain");
      collider->transform().SetPosition(Vector3(-20, 0, -4));
      collider->SetTerrainData(data);
      ground = &collider->gameObject();
    } else {
      // A level square, its front face up.
      Ref<Mesh> mesh = Object::New<Mesh>();
      mesh->SetVertices({{-20, 0, -4}, {-20, 0, 4}, {20, 0, 4}, {20, 0, -4}});
      mesh->SetTriangles({0, 1, 2, 0, 2, 3});
      Ref<MeshCollider> collider = Spawn<MeshCollider>("Mesh");
      collider->SetSharedMesh(mesh);
      ground = &collider->gameObject();
    }
    Ref<Rigidbody> body = Runner(Vector3(3.3f, 0, 0), -1);
    Ref<ContactCounter> counter = body->gameObject().AddComponent<ContactCounter>();
    Frames(50);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->normal.x, 0.0f);
    EXPECT_EQ(counter->normal.y, 1.0f);
    EXPECT_EQ(counter->normal.z, 0.0f);
    Object::DestroyImmediate(ground);
    Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(ContactTrackerTest, WithinOneStepEveryExitComesBeforeAnyEnter) {
  // The second zone is made first, so that it does not come first by creation either.
  Ref<BoxCollider> second = Box("Second", Vector3(1.35f, 0, 0), Vector3(2, 2, 2));
  Ref<BoxCollider> first = Box("First", Vector3(-1, 0, 0), Vector3(2, 2, 2));
  second->SetIsTrigger(true);
  first->SetIsTrigger(true);
  Ref<Rigidbody> mover = Body<SphereCollider>("Mover", Vector3(-0.15f, 0, 0));
  mover->SetUseGravity(false);
  mover->SetIsKinematic(true);
  mover->GetComponent<SphereCollider>()->SetRadius(0.1f);
  Ref<ContactCounter> counter = mover->gameObject().AddComponent<ContactCounter>();
  Frame();
  mover->transform().SetPosition(Vector3(0.45f, 0, 0));  // out of the first, into the second
  Frame();
  EXPECT_THAT(counter->events, ElementsAre("Enter:First", "Exit:First", "Enter:Second"));
}

TEST_F(ContactTrackerTest, ACharacterControllerEntersAndLeavesATriggerLikeAKinematicBody) {
  Ref<BoxCollider> zone = Box("Zone", Vector3(0, 1, 0), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  Ref<ContactCounter> zoneCounter = zone->gameObject().AddComponent<ContactCounter>();
  Ref<CharacterController> controller = Spawn<CharacterController>("Walker");
  controller->transform().SetPosition(Vector3(-5, 1, 0));
  Ref<ContactCounter> walker = controller->gameObject().AddComponent<ContactCounter>();
  Frame();
  controller->Move(Vector3(5, 0, 0));
  Frames(2);
  controller->Move(Vector3(5, 0, 0));
  Frames(2);
  EXPECT_THAT(zoneCounter->events, ElementsAre("Enter:Walker", "Exit:Walker"));
  EXPECT_THAT(walker->events, ElementsAre("Enter:Zone", "Exit:Zone"));
}

}  // namespace
}  // namespace vg::test
