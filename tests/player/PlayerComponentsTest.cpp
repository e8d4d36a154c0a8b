#include <gtest/gtest.h>

#include "services/GameScenes.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerComponentsTest : public PlayerTest {};

// Each component claims its static instance and takes what it works on from the player object as it
// wakes; the animation driver knows a boss arena by the scene.
TEST_F(PlayerComponentsTest, TheComponentsTakeTheirPartsOnCreation) {
  struct Case {
    int scene;
    bool bossScene;
  };
  const Case cases[] = {{.scene = 3, .bossScene = false},  {.scene = 5, .bossScene = true},
                        {.scene = 6, .bossScene = false},  {.scene = 7, .bossScene = true},
                        {.scene = 9, .bossScene = true},   {.scene = 11, .bossScene = true},
                        {.scene = 13, .bossScene = true},  {.scene = 14, .bossScene = false},
                        {.scene = GameScenes::kLastBossArena, .bossScene = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene);
    const PlayerRig rig = Enter({.scene = c.scene});
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(PlayerController::instance, rig.controller);
    EXPECT_EQ(PlayerActionLogic::instance, rig.actions);
    EXPECT_EQ(PlayerAnimation::instance, rig.animation);
    EXPECT_EQ(PlayerOutfit::instance, rig.outfit);

    EXPECT_EQ(rig.controller->cachedTransform, &rig.player->transform());
    EXPECT_EQ(rig.controller->capsule, rig.capsule);
    EXPECT_EQ(rig.controller->body, rig.body);
    EXPECT_EQ(rig.actions->cachedTransform, &rig.player->transform());
    EXPECT_EQ(rig.actions->model, &rig.model->transform());
    EXPECT_EQ(rig.animation->animator, rig.animator);
    EXPECT_EQ(rig.animation->capsule, rig.capsule);
    EXPECT_EQ(rig.animation->bossScene, c.bossScene);
  }
}

}  // namespace
}  // namespace vg::test
