#include <gtest/gtest.h>

#include <string>

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class BossTest : public PlayerTest {
 protected:
  Ref<Boss> MakeBoss(int kind, Vector3 at) {
    Ref<GameObject> object = GameObject::Create("Boss");
    object->transform().SetPosition(at);
    Ref<Boss> boss = object->AddComponent<Boss>();
    boss->kind = kind;
    boss->mode = Boss::kModeWaiting;
    return boss;
  }
};

// Each kind's first cycle starts in its own mode; kind 5's attack loop has none.
TEST_F(BossTest, TheEncounterBeginsInTheModeOfTheKind) {
  const std::string expected[] = {Boss::kModeRun,    Boss::kModeActorLift, Boss::kModeCycleStart,
                                  Boss::kModeReturn, Boss::kModeChase,     Boss::kModeWaiting};
  Enter();
  for (int kind = 0; kind <= 5; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const Ref<Boss> boss = MakeBoss(kind, Vector3::zero());
    boss->BeginEncounter();
    EXPECT_EQ(boss->mode, expected[kind]);
    Object::DestroyImmediate(Ref<Object>(&boss->gameObject()));
  }
}

// Touching the player: kind 2 hits it from its own side and starts a new cycle, kind 4 stops in its
// contact mode, the others change nothing.
TEST_F(BossTest, TheContactReactionByKind) {
  struct Case {
    int kind;
    std::string mode;
    bool hits;
  };
  const Case cases[] = {
      {0, Boss::kModeWaiting, false}, {1, Boss::kModeWaiting, false}, {2, Boss::kModeCycleStart, true},
      {3, Boss::kModeWaiting, false}, {4, Boss::kModeContact, false}, {5, Boss::kModeWaiting, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    const PlayerRig rig = Enter();
    rig.actions->SetActionsEnabled(true);
    const float health = rig.status->health;
    // Behind a player facing right.
    const Ref<Boss> boss = MakeBoss(c.kind, Vector3(-3.0f, 0.0f, 0.0f));
    boss->OnPlayerContact();
    EXPECT_EQ(boss->mode, c.mode);
    EXPECT_EQ(rig.controller->isHurt, c.hits);
    EXPECT_EQ(rig.status->health, c.hits ? health - 1.0f : health);
    if (c.hits) {
      EXPECT_TRUE(rig.State() == 50 || rig.State() == 91) << "hurt from behind";
    }
  }
}

}  // namespace
}  // namespace vg::test
