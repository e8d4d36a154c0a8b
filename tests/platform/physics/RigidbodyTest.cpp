#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/ConstantForce.h"

namespace vg::test {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::SetGravity(Vector3(0, -25, 0));
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndRestsOnABox) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Ref<Rigidbody> body = Body<BoxCollider>("Crate", Vector3(0, 5, 0));
  Frame();
  // One step of semi-implicit integration: v = g dt, x = v dt.
  EXPECT_NEAR(body->velocity().y, -0.5f, 1e-4f);
  EXPECT_NEAR(body->transform().position().y, 5.0f - 0.01f, 1e-4f);
  Frames(150);
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f) << "resting on the ground's top face";
  EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
  EXPECT_NEAR(body->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, GravityChangesReachEveryBodyAndUseGravityTurnsItOff) {
  Ref<Rigidbody> falling = Body<SphereCollider>("Falling", Vector3(0, 10, 0));
  Ref<Rigidbody> floating = Body<SphereCollider>("Floating", Vector3(5, 10, 0));
  floating->SetUseGravity(false);
  Frame();
  Physics::SetGravity(Vector3(0, 10, 0));
  Frame();
  EXPECT_NEAR(falling->velocity().y, -0.5f + 0.2f, 1e-4f);
  EXPECT_NEAR(floating->velocity().y, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, SideViewCapsuleRunsAlongTheGroundAndStopsAtAWall) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 4));
  Box("Wall", Vector3(6.5f, 2, 0), Vector3(1, 4, 4));
  Ref<Rigidbody> body = Body<CapsuleCollider>("Runner", Vector3(0, 1.0f, 0));
  body->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  for (int i = 0; i < 150; ++i) {
    const Vector3 v = body->velocity();
    body->SetVelocity(Vector3(8.0f, v.y, 3.0f));  // the z part is frozen away
    Frame();
  }
  const Vector3 p = body->transform().position();
  EXPECT_NEAR(p.x, 6.0f - 0.5f, 0.05f) << "stopped with its side against the wall";
  EXPECT_NEAR(p.y, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  EXPECT_EQ(body->transform().rotation(), Quaternion::identity());
}

// The step that destroys its own object runs on with every reference valid.
TEST_F(RigidbodyTest, AComponentThatDestroysItsObjectMidUpdateStillSetsItsBodysVelocity) {
  struct Doomed : MonoBehaviour {
    Ref<Rigidbody> body;
    void Awake() override { body = GetComponent<Rigidbody>(); }
    void Update() override {
      Destroy(&gameObject());
      body->SetVelocity(Vector3(3, 0, 0));
    }
  };
  Ref<Rigidbody> body = Body<SphereCollider>("Doomed", Vector3(0, 5, 0));
  body->SetUseGravity(false);
  Ref<GameObject> object = &body->gameObject();
  object->AddComponent<Doomed>();
  Frame();
  EXPECT_EQ(Errors(), "");
  EXPECT_FALSE(object);
  EXPECT_FALSE(body);
  Frame();
  EXPECT_EQ(Errors(), "");
}

TEST_F(RigidbodyTest, ForceModesAreGatheredAndAppliedAtTheNextStep) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // velocity change along x after one step of 0.02 s
  };
  const Case cases[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const Case& c : cases) {
    Ref<Rigidbody> body = Body<SphereCollider>("Pushed", Vector3(0, 50, 0));
    body->SetUseGravity(false);
    body->SetMass(c.mass);
    body->AddForce(Vector3(5, 0, 0), c.mode);
    body->AddForce(Vector3(5, 0, 0), c.mode);  // both calls count
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "nothing happens before the step";
    Frame();
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    Frame();
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << "applied once";
    Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndItsTransform) {
  Ref<Rigidbody> body = Body<BoxCollider>("Platform", Vector3(0, 0, 0));
  body->SetIsKinematic(true);
  body->MovePosition(Vector3(1, 0, 0));
  body->MovePosition(Vector3(2, 0, 0));  // the last call wins
  EXPECT_EQ(body->transform().position(), Vector3::zero());
  Frame();
  EXPECT_EQ(body->transform().position(), Vector3(2, 0, 0));
  body->transform().SetPosition(Vector3(5, 0, 0));
  Frame();
  EXPECT_EQ(body->position(), Vector3(5, 0, 0));
}

TEST_F(RigidbodyTest, BodyParentedToAMovingPlatformRidesIt) {
  Ref<BoxCollider> platform = Box("Platform", Vector3(0, 0, 0), Vector3(6, 1, 6));
  Ref<Rigidbody> rider = Body<BoxCollider>("Rider", Vector3(0, 1.0f, 0));
  Frames(20);
  rider->transform().SetParent(&platform->transform());
  for (int i = 0; i < 50; ++i) {
    platform->transform().Translate(Vector3(0.05f, 0, 0));
    Frame();
  }
  EXPECT_NEAR(rider->transform().position().x, 2.5f, 0.05f);
  EXPECT_NEAR(rider->transform().position().y, 1.0f, 0.05f) << "it stays on top";
}

TEST_F(RigidbodyTest, AChildColliderMovedAloneTakesTheBodysShapeAlong) {
  Ref<GameObject> cart = GameObject::Create("Cart");
  Ref<Rigidbody> body = cart->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Ref<BoxCollider> bumper = Spawn<BoxCollider>("Bumper", &cart->transform());
  bumper->SetSize(Vector3(1, 0.2f, 1));
  bumper->transform().SetLocalPosition(Vector3(2, 0, 0));
  Frame();
  // Where a ray straight down meets the cart, if anywhere.
  const auto topAt = [](float x) {
    RaycastHit hit;
    return Physics::Raycast(Vector3(x, 5, 0), Vector3::down(), hit) ? hit.point.y : -1.0f;
  };
  EXPECT_NEAR(topAt(2), 0.1f, 1e-4f);
  bumper->transform().SetLocalPosition(Vector3(5, 0, 0));
  bumper->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));  // stands up: 1 high
  Frame();
  EXPECT_EQ(topAt(2), -1.0f) << "gone from where it was";
  EXPECT_NEAR(topAt(5), 0.5f, 1e-4f);
  body->MovePosition(Vector3(1, 0, 0));
  Frame();
  EXPECT_NEAR(topAt(6), 0.5f, 1e-4f) << "and it still rides with the body";
  Ref<Rigidbody> ball = Body<SphereCollider>("Ball", Vector3(6, 2, 0));
  Frames(60);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f) << "resting on the moved child";
}

TEST_F(RigidbodyTest, ConstantForceAndBadValues) {
  Ref<Rigidbody> body = Body<SphereCollider>("Lifted", Vector3(0, 10, 0));
  body->SetUseGravity(false);
  Ref<ConstantForce> lift = body->gameObject().AddComponent<ConstantForce>();
  lift->SetForce(Vector3(0, 1, 0));
  Frames(10);
  EXPECT_NEAR(body->velocity().y, 10 * 0.02f, 1e-4f);
  const float nan = std::nanf("");
  body->AddForce(Vector3(nan, 0, 0));
  body->SetVelocity(Vector3(0, nan, 0));
  body->MovePosition(Vector3(nan, nan, nan));
  Frame();
  EXPECT_TRUE(std::isfinite(body->transform().position().x));
  EXPECT_TRUE(std::isfinite(body->velocity().y));
  EXPECT_EQ(log().Count(LogLevel::Warning, "not a number"), 3);
}

TEST_F(RigidbodyTest, MaterialsCombineAsTheEngineDoes) {
  using C = PhysicMaterialCombine;
  struct Case {
    float a;
    C modeA;
    float b;
    C modeB;
    float expected;
  };
  const Case cases[] = {
      {0.2f, C::Average, 0.6f, C::Average, 0.4f},   {0.2f, C::Average, 0.6f, C::Minimum, 0.2f},
      {0.2f, C::Multiply, 0.6f, C::Minimum, 0.12f}, {0.2f, C::Multiply, 0.6f, C::Maximum, 0.6f},
      {0.2f, C::Maximum, 0.6f, C::Average, 0.6f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.modeA, c.b, c.modeB), c.expected);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.b, c.modeB, c.a, c.modeA), c.expected) << "either order";
  }
}

TEST_F(RigidbodyTest, FrictionAndBounceFollowTheMaterials) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(100, 1, 10));
  Ref<PhysicMaterial> ice = Object::New<PhysicMaterial>("Ice");
  ice->dynamicFriction = ice->staticFriction = 0.0f;
  ice->frictionCombine = PhysicMaterialCombine::Minimum;
  Ref<Rigidbody> slider = Body<BoxCollider>("Slider", Vector3(0, 0.5f, 0));
  slider->GetComponent<Collider>()->SetMaterial(ice);
  Ref<Rigidbody> rough = Body<BoxCollider>("Rough", Vector3(0, 0.5f, 3));
  Frames(5);
  slider->SetVelocity(Vector3(5, 0, 0));
  rough->SetVelocity(Vector3(5, 0, 0));
  Frames(20);
  EXPECT_NEAR(slider->velocity().x, 5.0f, 0.05f) << "friction 0 wins with Minimum";
  EXPECT_LT(rough->velocity().x, 2.5f) << "the default 0.6 slows it";

  Ref<PhysicMaterial> rubber = Object::New<PhysicMaterial>("Rubber");
  rubber->bounciness = 1.0f;
  rubber->bounceCombine = PhysicMaterialCombine::Maximum;
  Ref<Rigidbody> ball = Body<SphereCollider>("Ball", Vector3(0, 3, -3));
  ball->GetComponent<Collider>()->SetMaterial(rubber);
  float highest = 0.0f;
  bool fell = false;
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (ball->velocity().y < -1.0f) fell = true;
    if (fell) highest = std::max(highest, ball->velocity().y);
  }
  EXPECT_GT(highest, 5.0f) << "it came back up";
}

TEST_F(RigidbodyTest, SleepingBodiesWaitAndWakeUnderTheCurrentGravity) {
  Ref<Rigidbody> body = Body<SphereCollider>("Sleeper", Vector3(0, 10, 0));
  body->Sleep();
  Frames(5);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_FLOAT_EQ(body->transform().position().y, 10.0f);
  Physics::SetGravity(Vector3(0, -50, 0));
  body->WakeUp();
  Frame();
  EXPECT_NEAR(body->velocity().y, -1.0f, 1e-4f);
  body->Sleep();
  body->AddForce(Vector3(0, 0, 1), ForceMode::Impulse);
  Frame();
  EXPECT_FALSE(body->IsSleeping()) << "a push wakes it";
}

}  // namespace
}  // namespace vg::test
