#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTestHooks.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every contact callback as "Phase:Other".
class ContactProbe : public MonoBehaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("CollisionEnter", *c.collider());
    normals.push_back(c.GetContact(0).normal);
  }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider()); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider()); }
  void Note(const char* what, Collider& other) {
    events.push_back(std::string(what) + ":" + other.gameObject().name());
  }
  std::vector<std::string> events;
  std::vector<Vector3> normals;
};

// A trigger handler written as a routine.
class RoutineProbe : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RoutineProbe>& c) {
    c.Coroutine("OnTriggerEnterRoutine", &RoutineProbe::Entered);
  }
  Coroutine Entered(Ref<Collider> other) {
    seen = other->gameObject().name();
    co_await NextFrame{};
    later = true;
  }
  std::string seen;
  bool later = false;
};

class ContactEventTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::SetGravity(Vector3(0, -25, 0));
  }
  Ref<ContactProbe> Probe(const Ref<Component>& on) { return on->gameObject().AddComponent<ContactProbe>(); }
  // Drops nothing: a body kept still without gravity, moved by its transform.
  Ref<Rigidbody> Mover(const std::string& name, Vector3 position, bool kinematic) {
    Ref<Rigidbody> body = Body<SphereCollider>(name, position);
    body->SetUseGravity(false);
    body->SetIsKinematic(kinematic);
    return body;
  }
};

TEST_F(ContactEventTest, TriggerEnterStayExitForABodyAndForAMovedKinematicObject) {
  for (const bool kinematic : {false, true}) {
    Ref<BoxCollider> zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    Ref<ContactProbe> zoneProbe = Probe(zone);
    Ref<Rigidbody> mover = Mover("Mover", Vector3(-5, 0, 0), kinematic);
    Ref<ContactProbe> moverProbe = Probe(mover);
    Frame();
    EXPECT_THAT(zoneProbe->events, IsEmpty());
    mover->transform().SetPosition(Vector3(0, 0, 0));
    Frames(2);
    mover->transform().SetPosition(Vector3(5, 0, 0));
    Frames(2);
    EXPECT_THAT(zoneProbe->events,
                ElementsAre("TriggerEnter:Mover", "TriggerStay:Mover", "TriggerExit:Mover"))
        << "kinematic " << kinematic;
    EXPECT_THAT(moverProbe->events, ElementsAre("TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"));
    Object::Destroy(zone->gameObject());
    Object::Destroy(mover->gameObject());
    Frame();
  }
}

TEST_F(ContactEventTest, TriggersNeedARigidbodyOnOneSide) {
  Ref<BoxCollider> zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  Ref<ContactProbe> probe = Probe(zone);
  Sphere("Static", Vector3(0.5f, 0, 0), 0.5f);
  Frames(3);
  EXPECT_THAT(probe->events, IsEmpty());
}

TEST_F(ContactEventTest, StaticTriggerOnAMovingParentFollowsIt) {
  Ref<GameObject> carrier = GameObject::Create("Carrier");
  Ref<BoxCollider> zone = Spawn<BoxCollider>("Zone", &carrier->transform());
  zone->SetIsTrigger(true);
  Ref<ContactProbe> probe = Probe(Mover("Mover", Vector3(10, 0, 0), true));
  Frame();
  carrier->transform().SetPosition(Vector3(10, 0, 0));
  Frame();
  EXPECT_THAT(probe->events, ElementsAre("TriggerEnter:Zone"));
  EXPECT_EQ(zone->bounds().center, Vector3(10, 0, 0));
}

// A player-like body: a capsule on its feet, off the body's origin, standing on a floor with its rotation
// frozen, so a knock sideways leaves it upright (unfrozen it would lie down under a shot aimed at its chest).
TEST_F(ContactEventTest, AFlyingTriggerOnABodyMeetsAnUprightCapsuleBodyItEnters) {
  struct Case {
    const char* name;
    bool kinematic;
  };
  for (const Case c : {Case{"kinematic", true}, Case{"dynamic", false}}) {
    SCOPED_TRACE(c.name);
    Ref<BoxCollider> floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Ref<Rigidbody> player = Body<CapsuleCollider>("Player", Vector3(0, 0, 0));
    player->gameObject().SetLayer(8);
    player->SetIsKinematic(c.kinematic);
    player->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Ref<CapsuleCollider> capsule = player->GetComponent<CapsuleCollider>();
    capsule->SetCenter(Vector3(0, 1, 0));
    capsule->SetRadius(0.4f);
    capsule->SetHeight(2.0f);
    Ref<ContactProbe> playerProbe = Probe(player);
    Ref<Rigidbody> shot = Body<SphereCollider>("Shot", Vector3(-4, 1.3f, 0));
    shot->SetUseGravity(false);
    Ref<SphereCollider> sphere = shot->GetComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.25f);
    Ref<ContactProbe> shotProbe = Probe(shot);
    Frame();
    player->SetAngularVelocity(Vector3(0, 0, -8));  // a knock that would tip it over
    shot->SetVelocity(Vector3(8, 0, 0));
    Frames(30);
    EXPECT_NEAR(player->transform().up().y, 1.0f, 1e-3f) << "it stays on its feet";
    ASSERT_FALSE(shotProbe->events.empty());
    EXPECT_EQ(shotProbe->events.front(), "TriggerEnter:Player");
    EXPECT_THAT(playerProbe->events, Contains("TriggerEnter:Shot"));
    Object::Destroy(floor->gameObject());
    Object::Destroy(player->gameObject());
    Object::Destroy(shot->gameObject());
    Frame();
  }
}

TEST_F(ContactEventTest, CollisionNormalsPointTowardTheReceiver) {
  Ref<BoxCollider> ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Ref<ContactProbe> groundProbe = Probe(ground);
  Ref<Rigidbody> crate = Body<BoxCollider>("Crate", Vector3(0, 0.6f, 0));
  Ref<ContactProbe> crateProbe = Probe(crate);
  Frames(10);
  ASSERT_FALSE(crateProbe->events.empty());
  EXPECT_EQ(crateProbe->events.front(), "CollisionEnter:Ground");
  EXPECT_EQ(crateProbe->events.back(), "CollisionStay:Ground") << "Stay every step";
  EXPECT_NEAR(crateProbe->normals.front().y, 1.0f, 1e-3f) << "from the ground up to the crate";
  EXPECT_EQ(groundProbe->events.front(), "CollisionEnter:Crate");
  EXPECT_NEAR(groundProbe->normals.front().y, -1.0f, 1e-3f);
  crate->transform().SetPosition(Vector3(0, 5, 0));
  Frame();
  EXPECT_EQ(crateProbe->events.back(), "CollisionExit:Ground");

  // A flat side hit.
  Box("Wall", Vector3(3, 3, 0), Vector3(1, 1, 1));
  Ref<Rigidbody> ball = Body<SphereCollider>("Ball", Vector3(1.5f, 3, 0));
  ball->SetUseGravity(false);
  ball->SetVelocity(Vector3(10, 0, 0));
  Ref<ContactProbe> ballProbe = Probe(ball);
  Frames(5);
  ASSERT_FALSE(ballProbe->normals.empty());
  EXPECT_NEAR(ballProbe->normals.front().x, -1.0f, 1e-4f);
}

TEST_F(ContactEventTest, LayerMatrixAndIgnoredPairsStopContactsAndTriggers) {
  struct Case {
    bool ignoreLayers, ignorePair;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    Ref<BoxCollider> floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 12);
    Ref<BoxCollider> zone = Box("Zone", Vector3(0, 3, 0), Vector3(4, 1, 4), 12);
    zone->SetIsTrigger(true);
    Ref<Rigidbody> body = Body<SphereCollider>("Player", Vector3(0, 5, 0));
    body->gameObject().SetLayer(8);
    Ref<Collider> own = body->GetComponent<Collider>();
    Ref<ContactProbe> probe = Probe(body);
    Physics::IgnoreLayerCollision(8, 12, c.ignoreLayers);
    Physics::IgnoreCollision(own, floor, c.ignorePair);
    Physics::IgnoreCollision(own, zone, c.ignorePair);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(12, 8), c.ignoreLayers) << "the matrix is symmetric";
    Frames(40);
    EXPECT_THAT(probe->events, IsEmpty());
    EXPECT_LT(body->transform().position().y, -1.0f) << "it fell through";
    // With the filters off again it meets both.
    Physics::IgnoreLayerCollision(8, 12, false);
    Physics::IgnoreCollision(own, floor, false);
    Physics::IgnoreCollision(own, zone, false);
    body->transform().SetPosition(Vector3(0, 3, 0));
    body->SetVelocity(Vector3::zero());
    Frames(40);
    EXPECT_EQ(probe->events.front(), "TriggerEnter:Zone");
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
    Object::Destroy(floor->gameObject());
    Object::Destroy(zone->gameObject());
    Object::Destroy(body->gameObject());
    Frame();
  }
}

TEST_F(ContactEventTest, LayerMatrixSurvivesSceneLoadsAndIgnoredPairsSurviveDeactivation) {
  Physics::IgnoreLayerCollision(4, 8);
  Ref<BoxCollider> a = Box("A", Vector3::zero(), Vector3::one());
  Ref<BoxCollider> b = Box("B", Vector3(5, 0, 0), Vector3::one());
  Physics::IgnoreCollision(a, b);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));
  LoadScene(1, [] {});
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 4));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Restart();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 4)) << "a new engine starts clean";
}

TEST_F(ContactEventTest, DisablingOrDeactivatingSendsNoExit) {
  Ref<BoxCollider> zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  Ref<ContactProbe> probe = Probe(zone);
  Ref<Rigidbody> mover = Mover("Mover", Vector3(0, 0, 0), true);
  Frame();
  zone->SetEnabled(false);
  Frames(2);
  zone->SetEnabled(true);
  Frame();
  mover->gameObject().SetActive(false);
  Frames(2);
  EXPECT_THAT(probe->events, ElementsAre("TriggerEnter:Mover", "TriggerEnter:Mover"));
}

TEST_F(ContactEventTest, HandlersMayBeRoutinesAndRunAfterStart) {
  Ref<BoxCollider> zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  Ref<RoutineProbe> probe = zone->gameObject().AddComponent<RoutineProbe>();
  Mover("Mover", Vector3(0, 0, 0), true);
  Frame();
  EXPECT_EQ(probe->seen, "Mover");
  EXPECT_FALSE(probe->later);
  Frame();
  EXPECT_TRUE(probe->later);
}

TEST_F(ContactEventTest, TestHooksDeliverToOneSide) {
  Ref<BoxCollider> self = Box("Self", Vector3::zero(), Vector3::one());
  Ref<BoxCollider> other = Box("Other", Vector3(10, 0, 0), Vector3::one());
  Ref<ContactProbe> probe = Probe(self);
  Ref<ContactProbe> otherProbe = Probe(other);
  PhysicsTestHooks::InjectTriggerEnter(self, other);
  PhysicsTestHooks::InjectCollisionEnter(self, other, Vector3(0, -1, 0));
  PhysicsTestHooks::InjectTriggerExit(self, other);
  EXPECT_THAT(probe->events, ElementsAre("TriggerEnter:Other", "CollisionEnter:Other", "TriggerExit:Other"));
  EXPECT_EQ(probe->normals.front(), Vector3(0, -1, 0));
  EXPECT_THAT(otherProbe->events, IsEmpty());
}

// Made in a fixed step inside a trigger; the doomed one destroys its object in Awake.
class SpawnedInZone : public MonoBehaviour {
 public:
  static inline std::vector<std::string> events;
  void Start() override { events.push_back(name() + ".Start"); }
  void OnTriggerEnter(Collider& other) override { events.push_back(name() + ".TriggerEnter:" + other.name()); }
};
class DoomedInAwake : public SpawnedInZone {
 public:
  void Awake() override { Destroy(gameObject()); }
};
class ZoneSpawner : public MonoBehaviour {
 public:
  bool done = false;
  void FixedUpdate() override {
    if (std::exchange(done, true)) return;
    for (const char* name : {"Doomed", "Kept"}) {
      Ref<GameObject> object = GameObject::Create(name);
      object->AddComponent<Rigidbody>()->SetUseGravity(false);
      object->AddComponent<SphereCollider>();
      if (std::string(name) == "Doomed") {
        object->AddComponent<DoomedInAwake>();
      } else {
        object->AddComponent<SpawnedInZone>();
      }
    }
  }
};

TEST_F(ContactEventTest, AComponentDestroyedInAwakeGetsNoContactCallback) {
  SpawnedInZone::events.clear();
  Ref<BoxCollider> zone = Box("Zone", Vector3::zero(), Vector3(4, 4, 4));
  zone->SetIsTrigger(true);
  Spawn<ZoneSpawner>("Spawner");
  Frames(3);
  EXPECT_THAT(SpawnedInZone::events, ElementsAre("Kept.Start", "Kept.TriggerEnter:Zone"));
}

}  // namespace
}  // namespace vg::test
