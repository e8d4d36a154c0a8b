#include <gtest/gtest.h>

#include "enemies/EnemyAI.h"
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
}  // namespace vg::test
