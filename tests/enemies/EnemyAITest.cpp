#include <gtest/gtest.h>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "player/PlayerController.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

using EnemyAITest = GameTest;

TEST_F(EnemyAITest, ThePlayerIsInFrontOnTheSideTheEnemyFaces) {
  struct Case {
    const char* name;
    float yaw;      // 90 faces right, 270 left
    float playerX;  // the enemy stands at x 0
    bool inFront;
  };
  const Case cases[] = {
      {.name = "facing right, player to the right", .yaw = 90.0f, .playerX = 3.0f, .inFront = true},
      {.name = "facing right, player to the left", .yaw = 90.0f, .playerX = -3.0f, .inFront = false},
      {.name = "facing left, player to the left", .yaw = 270.0f, .playerX = -3.0f, .inFront = true},
      {.name = "facing left, player to the right", .yaw = 270.0f, .playerX = 3.0f, .inFront = false},
  };
  Ref<EnemyAI> enemy;
  Ref<PlayerController> player;
  LoadScene(3, [&] {
    enemy = Spawn<EnemyAI>("Enemy");
    player = Spawn<PlayerController>("Player");
  });
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->transform().SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
    player->transform().SetPosition(Vector3(c.playerX, 1.0f, 0.0f));
    EXPECT_EQ(enemy->IsPlayerInFront(), c.inFront);
  }
  Object::Destroy(&player->gameObject());
  Frame();
  EXPECT_FALSE(enemy->IsPlayerInFront());
}

}  // namespace
// A reset gives the enemy its starting hit points again, whatever its strikes left it with.
TEST_F(EnemyAITest, AResetRestoresTheStartingHitPoints) {
  Ref<EnemyAI> enemy;
  Ref<EnemyHitReaction> points;
  LoadScene(3, [&] {
    enemy = Spawn<EnemyAI>("Enemy");
    points = enemy->gameObject().AddComponent<EnemyHitReaction>();
    points->startHitPoints = 5;
  });
  Frame();
  for (const int left : {0, -2, 3}) {
    SCOPED_TRACE(left);
    points->hitPoints = left;
    enemy->ResetToSpawn();
    EXPECT_EQ(points->hitPoints, 5);
    points->TakeDamage(2);
    EXPECT_EQ(points->hitPoints, 3);
    EXPECT_EQ(enemy->state, EnemyAI::kStateHurt);
  }
}

}  // namespace vg::test
