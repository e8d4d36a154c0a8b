#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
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

// Scenes and prefabs set the fields by these names, in this order; the four zone flags are four
// fields of their own.
TEST_F(PlayerComponentsTest, TheFieldsKeepTheOrderTheScenesKnow) {
  struct Case {
    const char* name;
    const ClassInfo& info;
    std::size_t count;
    std::vector<std::pair<std::size_t, std::string>> anchors;
  };
  const Case cases[] = {
      {.name = "PlayerController", .info = Registry::ClassOf<PlayerController>(), .count = 81,
       .anchors = {{0, "cachedTransform"}, {3, "climbVisual"}, {30, "jumpVelocity"}, {46, "groundMask"},
                   {62, "physicMaterials"}, {68, "zoneFlags0"}, {71, "zoneFlags3"}, {80, "freeMovePrompt"}}},
      // The attack routine is a handle to a running routine, which no scene stores.
      {.name = "PlayerActionLogic", .info = Registry::ClassOf<PlayerActionLogic>(), .count = 31,
       .anchors = {{0, "actionsEnabled"}, {8, "trails"}, {25, "platformHold"}, {26, "sourceDropEnabled"},
                   {30, "idleTimer"}}},
      {.name = "PlayerAnimation", .info = Registry::ClassOf<PlayerAnimation>(), .count = 9,
       .anchors = {{0, "isDead"}, {1, "animator"}, {3, "capsuleLift"}, {8, "backHurtState"}}},
      {.name = "PlayerOutfit", .info = Registry::ClassOf<PlayerOutfit>(), .count = 2,
       .anchors = {{0, "bodyRenderer"}, {1, "materials"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.info.fields.size(), c.count);
    for (const auto& [index, field] : c.anchors) EXPECT_EQ(c.info.fields[index].name, field) << index;
  }
}

}  // namespace
}  // namespace vg::test
