#include <algorithm>
#include <cmath>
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

// Walks along its input on stable ground (on a ledge along the side it heads for), falls otherwise, and
// notes each callback once per step.
class Walker : public CharacterControllerBase {
 public:
  void UpdateRotation(Quaternion&, float) override { Note("UpdateRotation"); }
  void UpdateVelocity(Vector3& velocity, float dt) override {
    Note("UpdateVelocity");
    const motor::CharacterGroundingReport& ground = Motor->GroundingStatus;
    if (ground.IsStableOnGround) {
      Vector3 normal = ground.GroundNormal;
      if (ground.SnappingPrevented) {
        normal = Vector3::Dot(input, Motor->TransientPosition - ground.GroundPoint) >= 0.0f
                     ? ground.OuterGroundNormal
                     : ground.InnerGroundNormal;
      }
      velocity = Motor->GetDirectionTangentToSurface(input, normal) * input.magnitude();
    } else {
      velocity += Vector3(0, -30, 0) * dt;
    }
    if (fail) throw ScriptError("no velocity");
  }
  void BeforeCharacterUpdate(float) override {
    Note("BeforeCharacterUpdate");
    if (airborne) Motor->ForceUnground();
  }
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
  bool airborne = false;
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

// A 1 m wide platform with its top at y = 2, from x = 9.5 to 10.5, over the ground.
class MotorLedgeTest : public KinematicCharacterMotorTest {
 protected:
  void SetUp() override {
    KinematicCharacterMotorTest::SetUp();
    Ref<BoxCollider> platform = Spawn<BoxCollider>("Platform");
    platform->transform().SetPosition(Vector3(10, 1.5f, 0));
    platform->SetSize(Vector3(1, 1, 10));
  }
  // Stands the character with its axis at x, its capsule just above the platform.
  void StandAt(float x) {
    const float past = std::max(0.0f, x - 10.5f);
    const float radius = motor->CapsuleRadius;
    motor->SetPosition(Vector3(x, 2.005f - (radius - std::sqrt(radius * radius - past * past)), 0));
    motor->BaseVelocity = Vector3::zero();
  }
};

TEST_F(MotorLedgeTest, AnEdgeUnderTheCapsuleReportsBothSidesAndStopsSnapping) {
  struct Case {
    float x;
    bool ledgeHandling;
    float maxDistance;  // from the ledge
    bool ledge;
    bool stable;
  };
  const Case cases[] = {
      {10.0f, true, 0.5f, false, true},  // the middle
      {10.3f, true, 0.5f, false, true},  // near the edge, still on the top face
      {10.7f, true, 0.5f, true, true},   // the axis 0.2 past the edge
      {10.7f, true, 0.1f, true, false},  // too far past it to stand
      {10.7f, false, 0.5f, false, true},
  };
  for (const Case& c : cases) {
    motor->LedgeHandling = c.ledgeHandling;
    motor->MaxStableDistanceFromLedge = c.maxDistance;
    StandAt(c.x);
    Frame();
    const motor::CharacterGroundingReport& g = motor->GroundingStatus;
    EXPECT_EQ(g.IsStableOnGround, c.stable) << c.x;
    EXPECT_EQ(g.SnappingPrevented, c.ledge) << c.x;
    if (c.ledgeHandling) {
      EXPECT_NEAR(g.OuterGroundNormal.y, 1.0f, 1e-3f) << c.x << " the platform's top";
    }
    if (c.ledge) {
      EXPECT_LT(g.InnerGroundNormal.y, 0.99f) << "nothing under the inner side: the edge's own normal";
      EXPECT_EQ(g.InnerGroundNormal, g.GroundNormal);
      if (c.stable) {
        EXPECT_NEAR(motor->TransientPosition.y, 2.005f - (0.5f - std::sqrt(0.25f - 0.04f)), 1e-4f)
            << "not pulled down the edge";
      }
    } else {
      EXPECT_EQ(g.InnerGroundNormal, g.OuterGroundNormal) << c.x;
      EXPECT_EQ(g.InnerGroundNormal, g.GroundNormal) << c.x;
    }
  }
}

TEST_F(MotorLedgeTest, WalkingOffALedgeLeavesTheGroundInsteadOfFollowingTheEdgeDown) {
  for (const bool ledgeHandling : {true, false}) {
    motor->LedgeHandling = ledgeHandling;
    StandAt(10.0f);
    Frames(2);
    walker->input = Vector3(2.5f, 0, 0);
    float lowestPastTheEdge = 2.0f;
    for (int i = 0; i < 20; ++i) {  // 1 m
      Frame();
      const Vector3 p = motor->TransientPosition;
      if (p.x > 10.55f && p.x < 10.85f) lowestPastTheEdge = std::min(lowestPastTheEdge, p.y);
    }
    if (ledgeHandling) {
      EXPECT_GT(lowestPastTheEdge, 1.99f) << "went on level";
    } else {
      EXPECT_LT(lowestPastTheEdge, 1.95f) << "glued round the edge";
    }
    walker->input = Vector3::zero();
    Frames(40);
    EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 0.02f) << ledgeHandling << " landed below";
    EXPECT_GT(motor->TransientPosition.x, 10.9f);
  }
}

TEST_F(KinematicCharacterMotorTest, StepsUpToMaxStepHeightFromStableGroundOnly) {
  struct Case {
    float height;
    bool stepHandling;
    bool airborne;
    bool climbs;
  };
  const Case cases[] = {
      {0.3f, true, false, true},
      {0.8f, true, false, false},
      {0.3f, false, false, false},
      {0.3f, true, true, false},
  };
  for (const Case& c : cases) {
    // The step's face at x = 2.
    Ref<BoxCollider> step = Ground("Step", Vector3(4, c.height * 0.5f, 0), Quaternion::identity());
    step->SetSize(Vector3(4, c.height, 10));
    motor->StepHandling = c.stepHandling;
    motor->SetPosition(Vector3(0, 0.02f, 0));
    Frames(2);
    walker->airborne = c.airborne;
    walker->input = Vector3(5, 0, 0);
    motor->BaseVelocity = walker->input;  // kept in the air
    Frames(50);
    const Vector3 p = motor->TransientPosition;
    if (c.climbs) {
      EXPECT_GT(p.x, 3.0f) << c.height;
      EXPECT_NEAR(p.y, c.height, 0.02f) << "standing on the step";
      EXPECT_TRUE(motor->GroundingStatus.IsStableOnGround);
      EXPECT_EQ(walker->lastGround, "Step");
    } else {
      EXPECT_LT(p.x, 1.6f) << c.height << " blocked at the face";
      EXPECT_LT(p.y, 0.1f) << c.height;
    }
    walker->airborne = false;
    walker->input = Vector3::zero();
    Object::Destroy(step->gameObject());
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
