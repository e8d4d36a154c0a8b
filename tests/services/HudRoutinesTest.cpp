#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

class HudRoutineTest : public HudTest {
 protected:
  // A gameplay scene with a player, who takes its bars from the HUD's status panel.
  HudRig EnterWithPlayer() {
    const HudRig rig = Enter(kGameplayScene, [this](HudRig&) {
      Ref<GameObject> player = GameObject::Create("Player");
      equipment = player->AddComponent<PlayerEquipment>();
      status = player->AddComponent<PlayerStatus>();
    });
    EXPECT_EQ(status->healthBar, rig.healthBar);
    EXPECT_EQ(equipment->energyBar, rig.energyBar);
    return rig;
  }

  static int Width(const Ref<ui::UIProgressBar>& bar) { return HudRig::Widths(bar).first; }
  static int FillWidth(const Ref<ui::UIProgressBar>& bar) { return HudRig::Widths(bar).second; }

  Ref<PlayerEquipment> equipment;
  Ref<PlayerStatus> status;
};

TEST_F(HudRoutineTest, AnEnergyUpgradeGrowsTheBarOverThreeSecondsAndRaisesTheMaximum) {
  const HudRig rig = EnterWithPlayer();
  SaveManager::current.equipmentCount = 1;
  equipment->maxEnergy = 100.0f;
  equipment->energy = 40.0f;
  const RunTraceRecorder trace;
  rig.hud->StartCoroutine("UpgradeBarRoutine", 1);

  // The widths take the whole part of the blend.
  Seconds(1.0f);
  EXPECT_EQ(Width(rig.energyBar), 166);
  EXPECT_EQ(FillWidth(rig.energyBar), 128);
  Seconds(0.5f);
  EXPECT_EQ(Width(rig.energyBar), 175);
  EXPECT_EQ(FillWidth(rig.energyBar), 137);
  EXPECT_NEAR(rig.energyBar->value(), 0.7f, 1e-5f);
  EXPECT_EQ(equipment->maxEnergy, 100.0f);  // raised only at the end

  Seconds(1.5f);
  EXPECT_EQ(Width(rig.energyBar), 200);
  EXPECT_EQ(FillWidth(rig.energyBar), 162);
  EXPECT_EQ(rig.energyBar->value(), 1.0f);
  EXPECT_EQ(equipment->maxEnergy, 150.0f);
  EXPECT_EQ(equipment->energy, 150.0f);
  EXPECT_EQ(SaveManager::current.maxEnergy, 150.0f);
  // The health bar is left alone.
  EXPECT_EQ(Width(rig.healthBar), 150);
  EXPECT_EQ(status->maxHealth, 3.0f);
  EXPECT_EQ(trace.NotesOf("health"), std::vector<std::string>{});
}

TEST_F(HudRoutineTest, AHealthUpgradeAddsAPointAndFillsItInTheRecord) {
  const HudRig rig = EnterWithPlayer();
  status->maxHealth = 3.0f;
  status->health = 2.0f;
  SaveManager::current.health = 2.0f;
  const RunTraceRecorder trace;
  rig.hud->StartCoroutine("UpgradeBarRoutine", 0);
  Seconds(1.5f);
  EXPECT_NEAR(rig.healthBar->value(), 2.0f / 3.0f + 1.0f / 6.0f, 1e-5f);  // from 2 of 3 toward full
  Seconds(1.5f);
  EXPECT_EQ(Width(rig.healthBar), 200);
  EXPECT_EQ(FillWidth(rig.healthBar), 162);
  EXPECT_EQ(rig.healthBar->value(), 1.0f);
  EXPECT_EQ(status->maxHealth, 4.0f);
  EXPECT_EQ(status->health, 4.0f);
  EXPECT_EQ(SaveManager::current.maxHealth, 4.0f);
  EXPECT_EQ(SaveManager::current.health, 4.0f);
  EXPECT_EQ(Width(rig.energyBar), 150);
  EXPECT_EQ(trace.NotesOf("health"), std::vector<std::string>{"health: 4 / 4 (maximum raised)"});
}

// The upgrade runs on game time: paused, the bar waits.
TEST_F(HudRoutineTest, AnUpgradeWaitsWhileTheGameIsPaused) {
  const HudRig rig = EnterWithPlayer();
  Time::SetTimeScale(0.0001f);
  rig.hud->StartCoroutine("UpgradeBarRoutine", 0);
  Seconds(5.0f);
  EXPECT_EQ(Width(rig.healthBar), 150);
  EXPECT_EQ(status->maxHealth, 3.0f);
}

TEST_F(HudRoutineTest, TheBackButtonsOfTheSaveListUnlockHalfARealSecondLater) {
  struct Button {
    Ref<ui::UIButton> button;
    Ref<MenuButtonHandler> handler;
  };
  std::vector<Button> buttons;
  const HudRig rig = Enter(kGameplayScene, [&](HudRig& r) {
    const Ref<GameObject> row = HudRig::Child(r.altPanels[7], "Row");
    for (const Ref<GameObject>& parent : {r.altPanels[7], row, row}) {
      const bool back = buttons.size() < 2;
      const Ref<GameObject> object =
          HudRig::Child(parent, back ? std::string(MenuButtonHandler::kBackButtonName) : "NewSlot");
      buttons.push_back({object->AddComponent<ui::UIButton>(), object->AddComponent<MenuButtonHandler>()});
    }
    row->SetActive(false);  // hidden back buttons are unlocked too
  });
  for (const Button& b : buttons) {
    b.button->SetEnabled(false);
    b.handler->SetEnabled(false);
  }
  Time::SetTimeScale(0.0001f);
  rig.hud->StartCoroutine("UnlockButtonsRoutine");
  Seconds(0.484375f);
  EXPECT_FALSE(buttons[0].button->enabled());
  Seconds(0.03125f);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool back = i < 2;
    EXPECT_EQ(buttons[i].button->enabled(), back) << "button " << i;
    EXPECT_EQ(buttons[i].handler->enabled(), back) << "button " << i;
  }
}

}  // namespace
}  // namespace vg::test
