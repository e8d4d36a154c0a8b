#include <gtest/gtest.h>

#include <string>

#include "levels/StageTransition.h"
#include "platform/core/Core.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "player/CoroutineStarter.h"
#include "player/CoroutineStarter2.h"
#include "player/FollowLight.h"
#include "player/SimpleCharacterMover.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class SmallMoversTest : public PlayerTest {
 protected:
  // A walker with its model (an animator) high above the ground, so that it is in the air.
  Ref<SimpleCharacterMover> Walker(const Vector3& at = Vector3(20.0f, 30.0f, 0.0f)) {
    const Ref<GameObject> object = GameObject::Create("Walker");
    object->transform().SetPosition(at);
    object->AddComponent<CharacterController>();
    const Ref<GameObject> model = GameObject::Create("Model");
    model->transform().SetParent(Ref<Transform>(&object->transform()), false);
    PlayerRig::AddStateAnimator(model);
    const Ref<SimpleCharacterMover> walker = object->AddComponent<SimpleCharacterMover>();
    Frame(kStep);
    return walker;
  }
  static int State(const SimpleCharacterMover& walker) { return walker.animator->GetInteger("AnimStateParameter"); }

  static void HitWall(SimpleCharacterMover& walker, std::string_view tag) {
    const Ref<GameObject> wall = GameObject::Create("Wall");
    wall->SetTag(std::string(tag));
    ControllerColliderHit hit;
    hit.collider = wall->AddComponent<BoxCollider>();
    walker.OnControllerColliderHit(hit);
  }

  // Active objects of that name.
  static int Count(std::string_view name) {
    int count = 0;
    for (const Ref<Transform>& t : Object::FindObjectsOfType<Transform>()) count += t->name() == name ? 1 : 0;
    return count;
  }

  PlayerRig rig;
};

TEST_F(SmallMoversTest, TheWalkerPassesThroughThePlayerAndWaitsUntilActive) {
  rig = EnterInPlay();
  const Ref<SimpleCharacterMover> walker = Walker();
  EXPECT_TRUE(Physics::GetIgnoreCollision(walker->characterController, rig.capsule));
  const Vector3 at = walker->transform().position();
  Seconds(0.5f);
  EXPECT_EQ(State(*walker), 0);
  EXPECT_EQ(walker->transform().position(), at);
  EXPECT_EQ(walker->moveDirection, Vector3(1.0f, 0.0f, 0.0f));
}

// Tagged walls turn it with a hop: right-going it goes left (state 13, yaw -90), then right again (30, 90).
TEST_F(SmallMoversTest, TheWalkerTurnsAtTaggedWalls) {
  rig = EnterInPlay();
  const Ref<SimpleCharacterMover> walker = Walker();
  walker->active = true;
  HitWall(*walker, "Untagged");
  EXPECT_FALSE(walker->turning);
  struct Case {
    float x;
    int state;
    float yaw;
  };
  for (const Case& c : {Case{-1.0f, 13, 270.0f}, Case{1.0f, 30, 90.0f}}) {
    SCOPED_TRACE(c.state);
    HitWall(*walker, kWallSlideTag);
    EXPECT_TRUE(walker->turning);
    EXPECT_EQ(walker->moveDirection.x, c.x);
    EXPECT_EQ(walker->moveDirection.y, 2.1f);
    EXPECT_EQ(walker->lastHop, 2.1f);
    EXPECT_EQ(State(*walker), c.state);
    EXPECT_NEAR(walker->transform().eulerAngles().y, c.yaw, 0.01f);
    Frame(kStep);
    EXPECT_EQ(State(*walker), c.state);  // in the air while turning the state stays
  }
}

// Hop triggers: the jump name hops with 2 and state 9 in the air, the high-hop name with 3 and state 68.
TEST_F(SmallMoversTest, TheWalkerHopsAtNamedTriggers) {
  rig = EnterInPlay();
  struct Case {
    std::string_view name;
    float hop;
    int state;
    float x;  // apart, so that the walkers do not meet
  };
  for (const Case& c : {Case{kJumpTag, 2.0f, 9, 20.0f}, Case{SimpleCharacterMover::kHighHopName, 3.0f, 68, 40.0f}}) {
    SCOPED_TRACE(std::string(c.name));
    const Ref<SimpleCharacterMover> walker = Walker(Vector3(c.x, 30.0f, 0.0f));
    walker->active = true;
    walker->OnTriggerEnter(*GameObject::Create(std::string(c.name))->AddComponent<BoxCollider>());
    EXPECT_EQ(walker->lastHop, c.hop);
    EXPECT_EQ(walker->moveDirection.y, c.hop);
    const float x = walker->transform().position().x;
    Frame(kStep);
    EXPECT_EQ(State(*walker), c.state);
    EXPECT_NEAR(walker->moveDirection.y, c.hop - 5.0f * kStep, 1e-4f);
    EXPECT_NEAR(walker->transform().position().x, x + 6.0f * kStep, 1e-3f);
  }
}

TEST_F(SmallMoversTest, TheWalkerWalksOnTheGround) {
  rig = EnterInPlay();
  const Ref<SimpleCharacterMover> walker = Walker(Vector3(20.0f, 1.2f, 0.0f));
  walker->active = true;
  walker->turning = true;
  Seconds(1.0f);
  EXPECT_EQ(State(*walker), 2);
  EXPECT_FALSE(walker->turning);
  EXPECT_GT(walker->transform().position().x, 24.0f);
}

// Five seconds on the stuck-on object bursts and, when the player can take damage, hurts it by 1 and
// frees the slot; three seconds later it is gone either way.
TEST_F(SmallMoversTest, TheStuckOnTimerBurstsAndHurtsOnlyWhenItMay) {
  for (const bool canTakeDamage : {true, false}) {
    SCOPED_TRACE(canTakeDamage ? "can take damage" : "cannot");
    rig = EnterInPlay();
    rig.status->health = 3.0f;
    rig.equipment->attachedHazard = true;
    const Ref<GameObject> hazard = GameObject::Create("Burr");
    const Ref<ParticleSystem> particles = hazard->AddComponent<ParticleSystem>();
    particles->Play();
    const Ref<GameObject> burst = GameObject::Create("Burst");
    burst->transform().SetParent(Ref<Transform>(&hazard->transform()), false);
    burst->SetActive(false);
    hazard->AddComponent<CoroutineStarter>();
    Seconds(4.9f);
    EXPECT_FALSE(burst->activeSelf());
    rig.status->canTakeDamage = canTakeDamage;
    Seconds(0.2f);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(rig.status->health, canTakeDamage ? 2.0f : 3.0f);
    EXPECT_EQ(rig.equipment->attachedHazard, !canTakeDamage);
    Seconds(3.0f);
    EXPECT_FALSE(hazard);
    EXPECT_FALSE(rig.equipment->attachedHazard);
  }
}

// One cycle: A, then A and B from 0.8 s, C alone from 2.8 s, and A again from 3.8 s.
TEST_F(SmallMoversTest, TheSpawnerCyclesItsThreeEffects) {
  rig = EnterInPlay();
  const Ref<CoroutineStarter2> spawner = Spawn<CoroutineStarter2>("Spawner");
  for (auto [field, name] : {std::pair{&CoroutineStarter2::effectA, "A"}, std::pair{&CoroutineStarter2::effectB, "B"},
                             std::pair{&CoroutineStarter2::effectC, "C"}}) {
    const Ref<GameObject> prefab = GameObject::Create(name);
    prefab->transform().SetPosition(Vector3(0.0f, -50.0f, 0.0f));
    (*spawner).*field = prefab;
  }
  struct Case {
    float at;
    int a, b, c;
  };
  const Case cases[] = {{0.4f, 1, 0, 0}, {1.5f, 1, 1, 0}, {3.3f, 0, 0, 1}, {4.0f, 1, 0, 0}, {5.0f, 1, 1, 0}};
  float now = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(Count("A(Clone)"), c.a);
    EXPECT_EQ(Count("B(Clone)"), c.b);
    EXPECT_EQ(Count("C(Clone)"), c.c);
  }
}

class FollowLightTest : public SmallMoversTest {
 protected:
  void Build() {
    rig = EnterInPlay({}, [&](PlayerRig&) {
      stage = Spawn<StageTransition>("StageClear");
      const Ref<GameObject> camera = GameObject::Create("EndCamera");
      camera->SetTag(FollowLight::kEndCameraTag);
      endCamera = camera->AddComponent<Camera>();
      endCamera->SetEnabled(false);
      light = Spawn<FollowLight>("Glow");
      light->transform().SetPosition(Vector3(2.0f, 5.0f, 0.0f));
      const Ref<GameObject> lamp = GameObject::Create("Lamp");
      lamp->transform().SetParent(Ref<Transform>(&light->transform()), false);
      lamp->transform().SetLocalPosition(Vector3(0.5f, 0.0f, -1.0f));
      lamp->AddComponent<Light>();
      stage->swapBehaviour = lamp->AddComponent<Camera>();
    });
    stage->swapBehaviour->SetEnabled(true);
  }
  float Height() const { return light->transform().position().y; }

  Ref<StageTransition> stage;
  Ref<Camera> endCamera;
  Ref<FollowLight> light;
};

TEST_F(FollowLightTest, NothingHappensBeforeInit) {
  Build();
  Seconds(10.0f);
  EXPECT_EQ(Height(), 5.0f);
  EXPECT_FALSE(endCamera->enabled());
  EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(FollowLightTest, ItSinksWithControlThenEndsOnce) {
  Build();
  light->Init();
  EXPECT_EQ(light->targetHeight, 5.0f - 1.7f);
  const Transform& lamp = light->childLight->transform();
  EXPECT_FALSE(lamp.parent());
  flow->controlEnabled = false;
  Seconds(1.0f);
  EXPECT_EQ(Height(), 5.0f);
  flow->controlEnabled = true;
  Seconds(1.0f);
  EXPECT_NEAR(Height(), 4.75f, 1e-3f);
  EXPECT_NEAR(lamp.position().y, Height(), 1e-3f);
  EXPECT_EQ(lamp.position().x, 2.5f);
  Seconds(6.0f);
  EXPECT_FALSE(light->armed);
  EXPECT_TRUE(endCamera->enabled());
  EXPECT_FALSE(stage->swapBehaviour->enabled());
  const Vector3 placed = rig.player->transform().position() + Vector3(-0.25f, 2.0f, 0.0f);
  EXPECT_EQ(light->transform().position(), placed);
  EXPECT_FALSE(lamp.parent());
  EXPECT_EQ(light->childLight->range(), 5.0f);
  EXPECT_EQ(light->childLight->intensity(), 10.0f);
  EXPECT_FALSE(flow->controlEnabled);  // the closing routine withdrew it

  endCamera->SetEnabled(false);
  flow->controlEnabled = true;
  Seconds(2.0f);
  EXPECT_EQ(light->transform().position(), placed);
  EXPECT_FALSE(endCamera->enabled());
}

}  // namespace
}  // namespace vg::test
