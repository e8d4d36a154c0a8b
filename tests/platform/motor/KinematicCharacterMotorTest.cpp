#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/motor/KinematicCharacterMotor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using motor::CharacterControllerBase;
using motor::HitStabilityReport;
using motor::KinematicCharacterMotor;
using ::testing::ElementsAre;

// Walks along its input on stable ground, falls otherwise, and notes each callback once per step.
class Walker : public CharacterControllerBase {
 public:
  void UpdateRotation(Quaternion&, float) override { Note("UpdateRotation"); }
  void UpdateVelocity(Vector3& velocity, float dt) override {
    Note("UpdateVelocity");
    if (Motor->GroundingStatus.IsStableOnGround) {
      velocity =
          Motor->GetDirectionTangentToSurface(input, Motor->GroundingStatus.GroundNormal) * input.magnitude();
    } else {
      velocity += Vector3(0, -30, 0) * dt;
    }
    if (fail) throw ScriptError("no velocity");
  }
  void BeforeCharacterUpdate(float) override { Note("BeforeCharacterUpdate"); }
  void PostGroundingUpdate(float) override { Note("PostGroundingUpdate"); }
  void AfterCharacterUpdate(float) override {
    Note("AfterCharacterUpdate");
    ++steps;
  }
  bool IsColliderValidForCollisions(Collider& collider) override {
    Note("IsColliderValidForCollisions");
    return collider.gameObject().name() != ghost;
  }
  void OnGroundHit(Collider& ground, const Vector3&, const Vector3&, HitStabilityReport& report) override {
    Note("OnGroundHit");
    lastGround = ground.gameObject().name();
    groundStable = report.IsStable;
  }
  void OnMovementHit(Collider& hit, const Vector3&, const Vector3&, HitStabilityReport&) override {
    Note("OnMovementHit");
    lastObstacle = hit.gameObject().name();
  }
  void ProcessHitStabilityReport(Collider&, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                 HitStabilityReport&) override {
    Note("ProcessHitStabilityReport");
  }
  void OnDiscreteCollisionDetected(Collider&) override { Note("OnDiscreteCollisionDetected"); }
  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject().name()); }

  // Each name once per step, in first-call order.
  void Note(const char* name) {
    if (steps == traceStep && (calls.empty() || calls.back() != name)) calls.push_back(name);
  }
  Vector3 input{};
  std::string ghost;
  bool fail = false;
  int steps = 0;
  int traceStep = -1;
  std::vector<std::string> calls;
  std::vector<std::string> triggers;
  std::string lastGround, lastObstacle;
  bool groundStable = false;
};

class KinematicCharacterMotorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Ground("Ground", Vector3(0, -0.5f, 0), Quaternion::identity());
    Ref<GameObject> character = GameObject::Create("Character");
    character->transform().SetPosition(Vector3(0, 0.02f, 0));
    walker = character->AddComponent<Walker>();
    motor = character->AddComponent<KinematicCharacterMotor>();
    motor->CharacterController = walker;
    walker->Motor = motor;
  }
  Ref<BoxCollider> Ground(const std::string& name, Vector3 position, Quaternion rotation) {
    Ref<BoxCollider> box = Spawn<BoxCollider>(name);
    box->transform().SetPositionAndRotation(position, rotation);
    box->SetSize(Vector3(60, 1, 10));
    return box;
  }
  // A slope rising along +x from x = 3 (its top face's lower edge on the ground there).
  void Slope(float degrees) {
    const Quaternion tilt = Quaternion::Euler(0, 0, degrees);
    Ground("Slope", Vector3(3, 0, 0) - tilt * Vector3(-30, 0.5f, 0), tilt);
  }
  Ref<Walker> walker;
  Ref<KinematicCharacterMotor> motor;
};

TEST_F(KinematicCharacterMotorTest, CallbacksRunInTheKitsOrder) {
  Frame();  // lands
  walker->input = Vector3(4, 0, 0);
  Spawn<BoxCollider>("Crate")->transform().SetPosition(Vector3(1.03f, 1, 0));  // 0.03 ahead
  walker->traceStep = walker->steps;
  Frame();
  EXPECT_THAT(walker->calls,
              ElementsAre("BeforeCharacterUpdate", "IsColliderValidForCollisions",
                          "ProcessHitStabilityReport", "OnGroundHit", "PostGroundingUpdate", "UpdateRotation",
                          "UpdateVelocity", "IsColliderValidForCollisions", "ProcessHitStabilityReport",
                          "OnMovementHit", "AfterCharacterUpdate"));
  EXPECT_EQ(walker->lastObstacle, "Crate");
  EXPECT_TRUE(motor->GroundingStatus.IsStableOnGround);
  EXPECT_NEAR(motor->GroundingStatus.GroundNormal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 0.02f) << "snapped onto the ground";
}

TEST_F(KinematicCharacterMotorTest, WalksUpAGentleSlopeAndStopsAtASteepOne) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
    Slope(c.degrees);
    motor->SetPosition(Vector3(0, 0.02f, 0));
    motor->BaseVelocity = Vector3::zero();
    walker->input = Vector3(5, 0, 0);
    Frames(100);  // 10 units of walking
    const Vector3 p = motor->TransientPosition;
    if (c.climbs) {
      EXPECT_GT(p.x, 8.0f) << c.degrees;
      EXPECT_NEAR(p.y, std::tan(30.0f * Mathf::Deg2Rad) * (p.x - 3.0f), 0.1f) << "on the slope";
      EXPECT_TRUE(motor->GroundingStatus.IsStableOnGround);
      EXPECT_EQ(walker->lastGround, "Slope");
    } else {
      EXPECT_LT(p.x, 3.0f) << c.degrees;
      EXPECT_NEAR(p.y, 0.0f, 0.05f) << c.degrees;
      EXPECT_EQ(walker->lastObstacle, "Slope");
    }
    EXPECT_EQ(motor->transform().position(), p) << "the transform follows";
    Object::Destroy(GameObject::Find("Slope"));
    Frame();
  }
}

TEST_F(KinematicCharacterMotorTest, PlacementUngroundingAndValidColliders) {
  Frames(2);
  motor->SetPosition(Vector3(2, 5, 0));
  motor->SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(motor->transform().position(), Vector3(2, 5, 0)) << "at once";
  EXPECT_EQ(motor->CharacterForward, Vector3(1, 0, 0));
  Frames(60);
  EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 0.02f);
  motor->ForceUnground();
  Frame();
  EXPECT_FALSE(motor->GroundingStatus.FoundAnyGround);
  EXPECT_TRUE(motor->LastGroundingStatus.IsStableOnGround);
  Frame();
  EXPECT_TRUE(motor->GroundingStatus.IsStableOnGround);

  walker->ghost = "Ground";  // the controller lets it fall through
  Frames(10);
  EXPECT_LT(motor->TransientPosition.y, -0.5f);
}

TEST_F(KinematicCharacterMotorTest, TheCharacterMeetsTriggersAndControllerFaultsAreLogged) {
  Ref<BoxCollider> zone = Spawn<BoxCollider>("DeathZone");
  zone->transform().SetPosition(Vector3(3, 1, 0));
  zone->SetIsTrigger(true);
  walker->input = Vector3(5, 0, 0);
  Frames(40);
  EXPECT_THAT(walker->triggers, ElementsAre("DeathZone"));
  walker->fail = true;
  const float x = motor->TransientPosition.x;
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error, "Walker.UpdateVelocity: no velocity"), 1);
  EXPECT_GT(motor->TransientPosition.x, x) << "the motor goes on with the velocity it has";
}

}  // namespace
}  // namespace vg::test
