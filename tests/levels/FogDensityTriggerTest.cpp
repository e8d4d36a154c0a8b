#include "levels/FogDensityTrigger.h"

#include <vector>

#include <gtest/gtest.h>

#include "levels/HazardState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

// A stage with the player, the game flow's hazard flags and one or more lethal fog banks, the fog as
// some earlier writer left it: on, linear, thin.
class FogDensityTriggerTest : public PlayerTest {
 protected:
  void EnterFog(int zones = 1, int scene = 3) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogDensity(0.5f);
    fogs.clear();
    rig = Enter({.scene = scene}, [&](PlayerRig&) {
      hazard = flow->gameObject().AddComponent<HazardState>();
      for (int i = 0; i < zones; ++i)
        fogs.push_back(Spawn<BoxCollider>("FogBank")->gameObject().AddComponent<FogDensityTrigger>());
    });
  }
  void In(int zone = 0) { fogs[static_cast<std::size_t>(zone)]->OnTriggerEnter(*rig.capsule); }
  void Out(int zone = 0) { fogs[static_cast<std::size_t>(zone)]->OnTriggerExit(*rig.capsule); }
  bool Died() const { return rig.status->health <= 0.0f; }
  // Runs frames until `seconds` after the test's start.
  void Until(float seconds) {
    while (elapsed + kStep <= seconds) {
      Frame(kStep);
      elapsed += kStep;
    }
  }

  PlayerRig rig;
  Ref<HazardState> hazard;
  std::vector<Ref<FogDensityTrigger>> fogs;
  float elapsed = 0.0f;
};

TEST_F(FogDensityTriggerTest, StartClearsTheFogAndTheFadesThickenItAndSwitchItOffAgain) {
  EnterFog();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Exponential);
  EXPECT_EQ(RenderSettings::fogDensity(), 0.0f);

  In();
  EXPECT_TRUE(RenderSettings::fog());
  Until(1.0f);
  EXPECT_GT(RenderSettings::fogDensity(), 0.0f);
  EXPECT_LT(RenderSettings::fogDensity(), FogDensityTrigger::kThickDensity);
  Until(2.1f);
  EXPECT_EQ(RenderSettings::fogDensity(), FogDensityTrigger::kThickDensity);
  EXPECT_TRUE(RenderSettings::fog());

  Out();
  Until(3.0f);
  RenderSettings::SetFog(true);  // another writer switches it on meanwhile
  Until(4.2f);
  EXPECT_EQ(RenderSettings::fogDensity(), 0.0f);
  EXPECT_FALSE(RenderSettings::fog());
}

TEST_F(FogDensityTriggerTest, TheGraceTimeEndsInDeathUnlessThePoseHoldsItOffOrThePlayerLeaves) {
  struct Case {
    const char* name;
    float poseFrom = 1000.0f, poseUntil = 1000.0f;  // the pose held over this span
    float leaveAt = -1.0f;
    float reenterAt = -1.0f;
    float until = 0.0f;
    bool died = false;
    bool inFog = false;  // the shared flag at the end
  };
  const Case cases[] = {
      {.name = "just before the ten seconds", .until = 9.9f, .inFog = true},
      {.name = "as the ten seconds end", .until = 10.1f, .died = true},
      {.name = "in the pose past the ten seconds", .poseFrom = 0.0f, .until = 12.0f, .inFog = true},
      {.name = "the pose ending inside", .poseFrom = 0.0f, .poseUntil = 11.0f, .until = 11.05f, .died = true},
      {.name = "leaving in the pose", .poseFrom = 0.0f, .leaveAt = 11.0f, .until = 12.0f},
      {.name = "leaving in time", .leaveAt = 9.0f, .until = 12.0f},
      {.name = "entering again restarts the time", .reenterAt = 5.0f, .until = 14.9f, .inFog = true},
      {.name = "and it ends ten seconds after", .reenterAt = 5.0f, .until = 15.1f, .died = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterFog();
    In();
    EXPECT_TRUE(hazard->inLethalFog);
    bool left = false, reentered = false;
    for (int frame = 0; static_cast<float>(frame) * kStep < c.until; ++frame) {
      const float at = static_cast<float>(frame) * kStep;
      if (!Died()) rig.animation->isDead = at >= c.poseFrom && at < c.poseUntil;
      if (c.leaveAt >= 0.0f && !left && at >= c.leaveAt) {
        left = true;
        Out();
      }
      if (c.reenterAt >= 0.0f && !reentered && at >= c.reenterAt) {
        reentered = true;
        In();
      }
      Frame(kStep);
    }
    EXPECT_EQ(Died(), c.died);
    EXPECT_EQ(hazard->inLethalFog, c.inFog);
    EXPECT_EQ(fogs[0]->Counting(), c.inFog);
  }
}

// Two banks: each counts only while the player is inside it, and the flag stays while either counts.
TEST_F(FogDensityTriggerTest, EachOfTwoBanksCountsOnlyWhileThePlayerIsInsideIt) {
  EnterFog(2);
  In(0);
  Until(0.5f);
  EXPECT_FALSE(Died()) << "the other bank's spent timer kills nobody";
  Until(5.0f);
  In(1);
  Until(6.0f);
  Out(0);
  EXPECT_TRUE(hazard->inLethalFog) << "the second bank still counts";
  Until(12.0f);
  EXPECT_FALSE(Died()) << "the first bank stopped when it was left";
  Until(15.1f);
  EXPECT_TRUE(Died());
  EXPECT_FALSE(hazard->inLethalFog);
  EXPECT_FALSE(fogs[0]->Counting());
  EXPECT_FALSE(fogs[1]->Counting());
}

// In the switch stage, where the save gate refuses checkpoints in a lethal fog, only leaving both banks
// lets the player save again.
TEST_F(FogDensityTriggerTest, LeavingBothBanksClearsTheFlag) {
  EnterFog(2, GameScenes::kSwitchStage);
  In(0);
  In(1);
  Out(1);
  EXPECT_TRUE(hazard->inLethalFog);
  EXPECT_FALSE(SaveManager::CanSave(true, false));
  Out(0);
  EXPECT_FALSE(hazard->inLethalFog);
  EXPECT_TRUE(SaveManager::CanSave(true, false));
  Until(12.0f);
  EXPECT_FALSE(Died());
}

}  // namespace
}  // namespace vg::test
