#include "world/RandomAnimatedProp.h"

#include <gtest/gtest.h>

#include "camera/StageCameraAnchor.h"
#include "enemies/EnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

class RandomAnimatedPropTest : public GameTest {};

// The reveal switches on what the creature has and skips what it lacks: without a finale controller,
// without an enemy or its animator, without a renderer, nothing fails.
TEST_F(RandomAnimatedPropTest, TheRevealShowsWhatTheCreatureHasAndSkipsWhatItLacks) {
  struct Case {
    const char* name;
    bool anchor, enemy, renderer;
  };
  const Case cases[] = {
      {.name = "everything", .anchor = true, .enemy = true, .renderer = true},
      {.name = "no finale controller", .anchor = false, .enemy = true, .renderer = true},
      {.name = "a bare prop", .anchor = false, .enemy = false, .renderer = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GameObject> sleeper;
    Ref<EnemyAI> enemy;
    Ref<RandomAnimatedProp> creature;
    LoadScene(14, [&] {
      if (c.anchor) {
        sleeper = GameObject::Create("Sleeper");
        // Disabled, so that it does not start its fade: only its instance and the object it names matter.
        const Ref<StageCameraAnchor> anchor = Spawn<StageCameraAnchor>("Finale");
        anchor->hideOnShowObject = sleeper;
        anchor->SetEnabled(false);
      }
      const Ref<GameObject> object = GameObject::Create("Warden");
      if (c.enemy) {
        enemy = object->AddComponent<EnemyAI>();
        enemy->SetEnabled(false);
        enemy->animator = object->AddComponent<Animator>();
        enemy->animator->SetEnabled(false);
      }
      creature = object->AddComponent<RandomAnimatedProp>();
      if (c.renderer) {
        creature->bodyRenderer = object->AddComponent<MeshRenderer>();
        creature->bodyRenderer->SetEnabled(false);
      }
    });
    Frame();
    creature->Show();
    if (c.anchor) {
      EXPECT_FALSE(sleeper->activeSelf());
    }
    if (c.enemy) {
      EXPECT_TRUE(enemy->animator->enabled());
      EXPECT_FALSE(enemy->enabled()) << "the reveal's caller switches the enemy on later";
    }
    if (c.renderer) {
      EXPECT_TRUE(creature->bodyRenderer->enabled());
    }
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
}  // namespace vg::test
