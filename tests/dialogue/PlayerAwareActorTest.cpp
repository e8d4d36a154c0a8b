#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "dialogue/PlayerAwareActor.h"
#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

constexpr int kGroundLayer = 12;
constexpr int kObstacleLayer = 9;

class PlayerAwareActorTest : public PlayerTest {
 protected:
  // A kind-5 enemy at the origin with the player 2 to its right, ground (top at 0) from x0 to x1 for
  // each pair, and a wall at each obstacle x.
  Ref<PlayerAwareActor> Scene(const std::vector<std::pair<float, float>>& ground,
                              const std::vector<float>& obstacles) {
    Ref<PlayerAwareActor> actor;
    const PlayerRig rig = Enter({.position = Vector3(2.0f, 0.0f, 0.0f), .ground = false}, [&](PlayerRig&) {
      for (const auto& [x0, x1] : ground)
        Box(kGroundLayer, Vector3((x0 + x1) / 2, -0.5f, 0.0f), x1 - x0, 1.0f);
      for (float x : obstacles) Box(kObstacleLayer, Vector3(x, 2.0f, 0.0f), 0.5f, 4.0f);
      const Ref<GameObject> enemy = GameObject::Create("Enemy");
      enemy->AddComponent<EnemyAI>()->kind = 5;
      actor = enemy->AddComponent<PlayerAwareActor>();
      PlayerRig::AddStateAnimator(enemy);
    });
    rig.body->SetIsKinematic(true);
    actor->enemy->animator = actor->gameObject().GetComponent<Animator>();
    return actor;
  }

  static void Box(int layer, const Vector3& at, float width, float height) {
    const Ref<GameObject> object = GameObject::Create("Box");
    object->SetLayer(layer);
    object->transform().SetPosition(at);
    object->AddComponent<BoxCollider>()->SetSize(Vector3(width, height, 2.0f));
  }
};

// The spot to leap back to, away from the player: 7 units where there is ground, else 3; one unit short
// of an obstacle within reach, which must have ground under it; no room closer than 2.
TEST_F(PlayerAwareActorTest, CheckPlayerFindsASpotAwayFromThePlayer) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> ground;
    std::vector<float> obstacles;  // wall centres (half a unit wide)
    bool found;
    std::optional<Vector3> spot;
  };
  const Case cases[] = {
      {"open ground", {{-20.0f, 5.0f}}, {}, true, Vector3(-7.0f, 0.0f, 0.0f)},
      {"a wall 5 away", {{-20.0f, 5.0f}}, {-5.25f}, true, Vector3(-4.0f, 0.0f, 0.0f)},
      {"a wall 5 away over a gap",
       {{-8.0f, -4.5f}, {-3.5f, 5.0f}},
       {-5.25f},
       false,
       Vector3(-4.0f, 0.0f, 0.0f)},
      {"a wall 1.5 away", {{-20.0f, 5.0f}}, {-1.75f}, false, std::nullopt},
      {"a wall 9 away", {{-20.0f, 5.0f}}, {-9.25f}, true, Vector3(-7.0f, 0.0f, 0.0f)},
      {"no ground far, a wall 3.5 away", {{-4.0f, 5.0f}}, {-3.75f}, true, Vector3(-2.5f, 0.0f, 0.0f)},
      {"no ground far or near", {{-1.0f, 5.0f}}, {}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<PlayerAwareActor> actor = Scene(c.ground, c.obstacles);
    EXPECT_EQ(actor->CheckPlayer(), c.found);
    EXPECT_EQ(actor->retreatTarget, c.spot.value_or(Vector3::zero()));
  }
}

// A dead enemy finds no spot and is not stunned; a living one leaps (animation state 7).
TEST_F(PlayerAwareActorTest, TheDeadNeitherRetreatNorLeap) {
  const Ref<PlayerAwareActor> actor = Scene({{-20.0f, 5.0f}}, {});
  EnemyAI& enemy = *actor->enemy;
  enemy.state = EnemyAI::kStateDead;
  EXPECT_FALSE(actor->CheckPlayer());
  actor->Stun();
  EXPECT_EQ(enemy.state, EnemyAI::kStateDead);
  EXPECT_EQ(enemy.animator->GetInteger(PlayerAnimation::kStateParameter), 0);
  enemy.state = EnemyAI::kStateAttackAlt;
  actor->Stun();
  EXPECT_EQ(enemy.state, PlayerAwareActor::kStateLeap);
  EXPECT_EQ(enemy.animator->GetInteger(PlayerAnimation::kStateParameter), 7);
}

}  // namespace
}  // namespace vg::test
