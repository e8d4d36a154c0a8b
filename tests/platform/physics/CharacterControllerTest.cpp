#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/CharacterController.h"

namespace vg::test {
namespace {

using ::testing::Contains;

// Notes each hit and where the controller stood when it was told.
class HitProbe : public MonoBehaviour {
 public:
  void OnControllerColliderHit(const ControllerColliderHit& hit) override {
    hits.push_back(hit.collider->gameObject().name());
    positions.push_back(transform().position());
    normals.push_back(hit.normal);
  }
  std::vector<std::string> hits;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
};

class CharacterControllerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 10));
    controller = Spawn<CharacterController>("Walker");
    controller->transform().SetPosition(Vector3(0, 1.05f, 0));
    probe = controller->gameObject().AddComponent<HitProbe>();
  }
  // Walks along x with a little gravity for the given number of frames.
  void Walk(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      controller->Move(Vector3(speed * kDt, -0.1f, 0));
      Frame();
    }
  }
  // A slope rising along +x from x = 2, at the angle, wide along z.
  void Slope(float degrees) {
    Ref<BoxCollider> ramp = Box("Ramp", Vector3::zero(), Vector3(20, 1, 10));
    const Quaternion tilt = Quaternion::Euler(0, 0, degrees);
    // The ramp's lower top edge sits on the ground at x = 2.
    const Vector3 edge = tilt * Vector3(-10, 0.5f, 0);
    ramp->transform().SetPositionAndRotation(Vector3(2, 0, 0) - edge, tilt);
  }
  Ref<CharacterController> controller;
  Ref<HitProbe> probe;
};

TEST_F(CharacterControllerTest, MoveSlidesAlongTheGroundAndStopsAtAWall) {
  Box("Wall", Vector3(5.5f, 2, 0), Vector3(1, 4, 10));
  Walk(5.0f, 60);
  EXPECT_TRUE(controller->isGrounded());
  const Vector3 p = controller->transform().position();
  EXPECT_NEAR(p.x, 4.5f, 0.05f) << "its side rests against the wall";
  EXPECT_NEAR(p.y, 1.0f, 0.05f);
  EXPECT_EQ(static_cast<int>(controller->collisionFlags()) & static_cast<int>(CollisionFlags::Sides),
            static_cast<int>(CollisionFlags::Sides));
  EXPECT_THAT(probe->hits, Contains("Wall"));
}

TEST_F(CharacterControllerTest, HitsAreToldAfterTheMoveWithTheFinalPosition) {
  controller->Move(Vector3(0, -0.5f, 0));
  ASSERT_EQ(probe->hits.size(), 1u);
  EXPECT_EQ(probe->hits[0], "Ground");
  EXPECT_EQ(probe->positions[0], controller->transform().position());
  EXPECT_NEAR(probe->normals[0].y, 1.0f, 1e-3f);
  EXPECT_TRUE(controller->isGrounded());
  controller->Move(Vector3(0, 1.0f, 0));
  EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, IgnoredCollidersAndLayersAreWalkedThrough) {
  Ref<BoxCollider> wall = Box("Wall", Vector3(3.5f, 2, 0), Vector3(1, 4, 10), 9);
  Physics::IgnoreCollision(controller, wall);
  Walk(5.0f, 60);
  EXPECT_GT(controller->transform().position().x, 4.0f);
  Physics::IgnoreCollision(controller, wall, false);
  controller->transform().SetPosition(Vector3(0, 1.05f, 0));
  Physics::IgnoreLayerCollision(0, 9);
  Walk(5.0f, 60);
  EXPECT_GT(controller->transform().position().x, 4.0f);
  Physics::IgnoreLayerCollision(0, 9, false);
  controller->transform().SetPosition(Vector3(0, 1.05f, 0));
  Walk(5.0f, 60);
  EXPECT_NEAR(controller->transform().position().x, 2.5f, 0.05f);
}

TEST_F(CharacterControllerTest, ClimbsGentleSlopesButNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
    Slope(c.degrees);
    controller->transform().SetPosition(Vector3(0, 1.05f, 0));
    Walk(4.0f, 75);  // 6 units along x
    const Vector3 p = controller->transform().position();
    if (c.climbs) {
      EXPECT_GT(p.x, 4.0f) << c.degrees;
      EXPECT_GT(p.y, 2.0f) << c.degrees;
    } else {
      EXPECT_LT(p.x, 2.0f) << c.degrees;
      EXPECT_LT(p.y, 1.5f) << c.degrees;
    }
    Object::Destroy(GameObject::Find("Ramp"));
    Frame();
  }
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffsetFromTheGroundOnly) {
  struct Case {
    float height;
    bool grounded;
    bool climbs;
  };
  for (const Case c : {Case{0.3f, true, true}, Case{0.8f, true, false}, Case{0.3f, false, false}}) {
    // The step's face at x = 2, its top `height` above the ground.
    Box("Step", Vector3(4, c.height * 0.5f, 0), Vector3(4, c.height, 10));
    controller->transform().SetPosition(Vector3(0, 1.05f, 0));
    Walk(0.0f, 2);
    for (int i = 0; i < 60; ++i) {
      // In the air the controller moves up a little each frame and never lands.
      controller->Move(Vector3(4.0f * kDt, c.grounded ? -0.1f : 0.001f, 0));
      Frame();
    }
    const Vector3 p = controller->transform().position();
    if (c.climbs) {
      EXPECT_GT(p.x, 3.0f) << c.height;
      EXPECT_NEAR(p.y, 1.0f + c.height, 0.05f) << "standing on the step";
      EXPECT_TRUE(controller->isGrounded());
    } else {
      EXPECT_LT(p.x, 1.6f) << c.height << " blocked at the face";
      EXPECT_LT(p.y, 1.1f) << c.height;
    }
    Object::Destroy(GameObject::Find("Step"));
    Frame();
  }
}

TEST_F(CharacterControllerTest, BadMotionIsIgnored) {
  const Vector3 before = controller->transform().position();
  controller->Move(Vector3(std::nanf(""), 0, 0));
  EXPECT_EQ(controller->transform().position(), before);
  EXPECT_EQ(log().Count(LogLevel::Warning, "not a number"), 1);
}

}  // namespace
}  // namespace vg::test
