#include "levels/cutscenes/CutsceneB.h"

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "player/PlayerAnimation.h"
#include "services/HudMenuManager.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

constexpr float kBossX = 150.0f;
constexpr Vector3 kRiserPlaced{151.0f, 2.0f, 0.0f};  // where the scene keeps it, hidden
constexpr int kAttackState = 20;

// The kind-2 boss's arena after the fight: the player, the boss, and the cutscene on the game flow's
// object with its hidden riser and replacement.
class CutsceneBTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerRigOptions options;
    options.position = {140.0f, 0.0f, 0.0f};
    rig = Enter(options, [&](PlayerRig&) {
      const Ref<GameObject> bossObject = GameObject::Create("Boss");
      bossObject->transform().SetPosition({kBossX, 0.0f, 0.0f});
      bossObject->AddComponent<Boss>()->kind = 2;
      cutscene = flow->gameObject().AddComponent<CutsceneB>();
      const Ref<GameObject> riser = GameObject::Create("Riser");
      riser->transform().SetPosition(kRiserPlaced);
      riser->SetActive(false);
      cutscene->riser = &riser->transform();
      cutscene->replacement = GameObject::Create("Replacement");
      cutscene->replacement->SetActive(false);
    });
  }
  Vector3 RiserAt() const { return cutscene->riser->position(); }
  // As the dialogue does after the boss's subtitle.
  void Begin() { flow->gameObject().SendMessage(CutsceneB::kBegin); }

  PlayerRig rig;
  Ref<CutsceneB> cutscene;
};

// The riser goes beside the boss on the player's side of it; level with the boss counts as the left.
TEST_F(CutsceneBTest, BeginShowsTheRiserOnThePlayersSide) {
  struct Case {
    const char* name;
    float playerX;
    float riserX;
  };
  const Case cases[] = {
      {.name = "player right of the boss", .playerX = kBossX + 0.01f, .riserX = 154.0f},
      {.name = "player level with the boss", .playerX = kBossX, .riserX = 148.0f},
      {.name = "player left of the boss", .playerX = 20.0f, .riserX = 148.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cutscene->riser->gameObject().SetActive(false);
    cutscene->rising = false;
    rig.player->transform().SetPosition({c.playerX, 0.0f, 0.0f});
    Begin();
    EXPECT_EQ(RiserAt(), Vector3(c.riserX, 5.0f, 0.0f));
    EXPECT_TRUE(cutscene->riser->gameObject().activeSelf());
    EXPECT_TRUE(cutscene->rising);
  }
}

// A unit a second up to 9, not clamped: the last step may overshoot by up to one frame's travel.
TEST_F(CutsceneBTest, TheRiserRisesToNineUnclamped) {
  struct Case {
    const char* name;
    float step;
    int framesToNine;
    float endY;
  };
  const Case cases[] = {
      {.name = "steps that land on 9", .step = kStep, .framesToNine = 4 * kFramesPerSecond, .endY = 9.0f},
      {.name = "steps that pass 9", .step = 0.3f, .framesToNine = 14, .endY = 9.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    Frames(c.framesToNine - 1, c.step);
    EXPECT_LT(RiserAt().y, 9.0f);
    Frames(2, c.step);
    EXPECT_FALSE(cutscene->rising);
    EXPECT_NEAR(RiserAt().y, c.endY, 1e-4f);
    Frames(10, c.step);
    EXPECT_NEAR(RiserAt().y, c.endY, 1e-4f) << "stays where it stopped";
  }
}

// A riser already at 9 stops on the first frame; Begin puts it back to 5 to rise again.
TEST_F(CutsceneBTest, ARiserAlreadyUpStopsAtOnceAndBeginLowersIt) {
  Begin();
  cutscene->riser->SetPosition({148.0f, 9.0f, 0.0f});
  Frame(kStep);
  EXPECT_FALSE(cutscene->rising);
  EXPECT_EQ(RiserAt().y, 9.0f);
  Begin();
  EXPECT_EQ(RiserAt().y, 5.0f);
  Frame(kStep);
  EXPECT_GT(RiserAt().y, 5.0f);
}

// The encounter takes control, swaps the riser for the replacement where the riser is (the scene's
// place before any Begin) and opens the conversation two seconds later; it runs again as often as it
// is started.
TEST_F(CutsceneBTest, TheEncounterRunsBeforeBeginAndAgain) {
  struct Run {
    const char* name;
    bool beginFirst;
    Vector3 replacementAt;
  };
  const Run runs[] = {
      {.name = "before Begin ever ran", .beginFirst = false, .replacementAt = kRiserPlaced},
      {.name = "again, after a rise", .beginFirst = true, .replacementAt = {148.0f, 6.0f, 0.0f}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    // Control back, as the conversation leaves it.
    flow->controlEnabled = true;
    rig.actions->SetActionsEnabled(true);
    rig.body->SetIsKinematic(false);
    rig.hud->hud->currentSubtitleKey.clear();
    if (r.beginFirst) {
      Begin();
      Seconds(1.0f);
    }
    rig.animator->SetInteger(PlayerAnimation::kStateParameter, kAttackState);
    cutscene->StartCoroutine(CutsceneB::kPlayEncounter);
    EXPECT_EQ(rig.animator->GetInteger(PlayerAnimation::kStateParameter), 0) << "back to idle";
    EXPECT_FALSE(rig.actions->actionsEnabled);
    EXPECT_TRUE(rig.body->isKinematic());
    EXPECT_FALSE(flow->controlEnabled);
    EXPECT_FALSE(cutscene->riser->gameObject().activeSelf());
    EXPECT_TRUE(cutscene->replacement->activeSelf());
    EXPECT_EQ(cutscene->replacement->transform().position(), r.replacementAt);
    Frames(2 * kFramesPerSecond - 1, kStep);
    EXPECT_TRUE(rig.hud->hud->currentSubtitleKey.empty());
    Frame(kStep);
    EXPECT_EQ(rig.hud->hud->currentSubtitleKey, CutsceneB::kSubtitleKey);
    EXPECT_FALSE(flow->controlEnabled) << "the conversation gives it back";
    EXPECT_TRUE(cutscene->armed);
  }
}

}  // namespace
}  // namespace vg::test
