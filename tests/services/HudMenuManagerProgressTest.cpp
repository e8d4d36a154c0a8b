#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/hub/LevelDirector.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UIButtonColor.h"
#include "platform/ui/UIKeyNavigation.h"
#include "services/InputBindingsManager.h"
#include "services/MenuStates.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/services/AudioRig.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

constexpr Color kOrange{1.0f, 0.5137255f, 0.0f, 1.0f};

// The hub with its director, the progress menu's five stage buttons (named as given) and its five
// counter labels.
class HudProgressTest : public HudTest {
 protected:
  void EnterHub(int stage, const std::vector<std::string>& buttonNames) {
    hud = Enter(1, [&](HudRig& rig) {
      Spawn<InputBindingsManager>("Input");
      audio = AudioRig::Build();
      // Only its stage and control switch: the hub's set-up is not what these tests look at.
      director = Spawn<LevelDirector>("Director");
      director->SetEnabled(false);
      director->stage = stage;
      const Ref<GameObject>& menu = rig.panels[HudMenuManager::kProgressMenuPanel];
      for (const std::string& name : buttonNames) {
        Ref<GameObject> button = HudRig::Child(menu, name);
        button->AddComponent<ui::UISprite>();
        button->AddComponent<ui::UIButtonColor>();
        button->AddComponent<ui::UIKeyNavigation>();
        HudRig::Child(button, "Text")->AddComponent<ui::UILabel>();
        rig.hud->stageButtons.push_back(button);
      }
      for (int i = 1; i <= 5; ++i) {
        counters.push_back(
            HudRig::Child(menu, "Stage" + std::to_string(i) + "Clears")->AddComponent<ui::UILabel>());
      }
    });
    SaveManager::SetPref(PreferenceKeys::kMusicVolume, 0.6f, PreferenceKeys::kFloatTag);
  }
  static std::vector<std::string> Buttons() {
    return {"StageButton1", "StageButton2", "StageButton3", "StageButton4", "StageButton5"};
  }
  bool Marked(int index) const {
    const Ref<GameObject>& button = hud.hud->stageButtons[static_cast<std::size_t>(index)];
    const bool selected = button->GetComponent<ui::UIKeyNavigation>()->startsSelected();
    EXPECT_EQ(button->GetComponent<ui::UIButtonColor>()->defaultColor() == kOrange, selected);
    EXPECT_EQ(button->transform().GetChild(0)->GetComponent<ui::UILabel>()->color() == kOrange, selected);
    return selected;
  }
  void PressProgress() {
    input().Tap(input::KeyCode::M);
    Frames(2, kStep);
  }

  HudRig hud;
  AudioRig audio;
  Ref<LevelDirector> director;
  std::vector<Ref<ui::UILabel>> counters;
};

// The progress action opens the menu while the hub character has control: the game all but stops, the
// current stage's button is marked in orange, the counters show the clears, and the character loses
// control; the action again closes it and gives everything back, the music at its stored volume.
TEST_F(HudProgressTest, TheProgressActionOpensAndClosesTheMenu) {
  SaveData& record = SaveManager::current;
  record.hubStageCount1 = 2, record.sideStageCount1 = 5;
  record.hubStageCount2 = 1, record.sideStageCount2 = 3, record.sideStageCount3 = 4;
  record.hubStageCount3 = 4, record.sideStageCount4 = 10;
  record.hubStageCount5 = 1;
  EnterHub(2, Buttons());
  audio.music->SetVolume(0.1f);

  PressProgress();
  EXPECT_EQ(hud.hud->menuState, HudMenuManager::kProgressMenuState);
  EXPECT_FLOAT_EQ(Time::timeScale(), HudMenuManager::kPausedTimeScale);
  EXPECT_TRUE(hud.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());
  EXPECT_FALSE(director->controlEnabled);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Marked(i), i == 2) << "button " << i;
  std::vector<std::string> texts;
  for (const Ref<ui::UILabel>& label : counters) texts.push_back(label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"7 / 14", "8 / 24", "14 / 14", "0 / 14", "1 / 14"}));

  // The pause is refused while the menu is open.
  input().Tap(input::KeyCode::Escape);
  Frames(2, kStep);
  EXPECT_FALSE(hud.hud->isPaused);

  PressProgress();
  EXPECT_EQ(hud.hud->menuState, "");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(hud.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());
  EXPECT_TRUE(director->controlEnabled);
  EXPECT_FLOAT_EQ(audio.music->volume(), 0.6f);
  EXPECT_EQ(Errors(), "");
}

// A button is marked only when its name carries its stage's number; none matching marks none. Outside
// the hub the action does nothing.
TEST_F(HudProgressTest, OnlyTheCurrentStagesRightlyNamedButtonIsMarked) {
  EnterHub(1, {"StageButton1", "Other", "StageButton3", "StageButton4", "StageButton5"});
  hud.hud->ShowProgressMenu(true);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Marked(i)) << "button " << i;
  EXPECT_TRUE(hud.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());

  // A director with control, so that only the scene refuses.
  Ref<LevelDirector> stageDirector;
  const HudRig stage = Enter(3, [&](HudRig&) {
    Spawn<InputBindingsManager>("Input");
    stageDirector = Spawn<LevelDirector>("Director");
    stageDirector->SetEnabled(false);
  });
  Time::SetTimeScale(1.0f);  // as a stage's start sets it
  PressProgress();
  EXPECT_EQ(HudMenuManager::instance->menuState, "");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(stage.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());
  EXPECT_TRUE(stageDirector->controlEnabled);
  EXPECT_EQ(Errors(), "");
}

// The action neither opens the menu over another (the pause) nor while the character has no control (a
// stage exit under way), and then closes nothing either.
TEST_F(HudProgressTest, TheProgressActionLeavesOtherMenusAndStageExitsAlone) {
  struct Case {
    const char* name;
    std::string menuState;
    bool control;
  };
  const Case cases[] = {
      {.name = "over the pause menu", .menuState = std::string(kPauseState), .control = true},
      {.name = "during a stage exit", .menuState = "", .control = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterHub(2, Buttons());
    hud.hud->menuState = c.menuState;
    director->controlEnabled = c.control;
    const float timeScale = c.menuState.empty() ? 1.0f : HudMenuManager::kPausedTimeScale;
    Time::SetTimeScale(timeScale);
    for (int press = 0; press < 2; ++press) {
      SCOPED_TRACE(press == 0 ? "first press" : "second press");
      PressProgress();
      EXPECT_EQ(hud.hud->menuState, c.menuState);
      EXPECT_FALSE(hud.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());
      EXPECT_EQ(director->controlEnabled, c.control);
      EXPECT_EQ(Time::timeScale(), timeScale);
    }
  }
  EXPECT_EQ(Errors(), "");
}

// A hub without its director cannot open the menu, and says why.
TEST_F(HudProgressTest, AHubWithoutItsDirectorSaysTheMenuCannotOpen) {
  EnterHub(2, Buttons());
  Object::Destroy(director->gameObject());
  Frames(1, kStep);
  PressProgress();
  EXPECT_EQ(hud.hud->menuState, "");
  EXPECT_FALSE(hud.panels[HudMenuManager::kProgressMenuPanel]->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(log().Count(LogLevel::Error, "HudMenuManager: the hub has no LevelDirector"), 1) << Errors();
}

}  // namespace
}  // namespace vg::test
