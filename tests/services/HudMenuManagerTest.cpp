#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SplashScreen.h"
#include "platform/render/Cursor.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyNavigation.h"
#include "player/PlayerEquipment.h"
#include "services/GameFlowManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerRig.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

std::set<int> ActivePanels(const std::vector<Ref<GameObject>>& panels) {
  std::set<int> active;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]->activeSelf()) active.insert(static_cast<int>(i));
  }
  return active;
}

TEST_F(HudTest, ASubtitleShowsItsLocalizedTextOpensTheDialogueAndStays) {
  const HudRig rig = Enter();
  RunTraceRecorder trace;
  ui::Localization::SetLanguage("German");
  rig.hud->ShowSubtitle("Greeting");
  EXPECT_TRUE(rig.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  EXPECT_TRUE(dialogue->dialogueOpen);
  EXPECT_EQ(rig.labels[HudMenuManager::kSubtitleLabel]->text(), "Hallo");
  EXPECT_EQ(rig.hud->currentSubtitleKey, "Greeting");

  // A key the table lacks shows as itself.
  rig.hud->ShowSubtitle("Missing");
  EXPECT_EQ(rig.labels[HudMenuManager::kSubtitleLabel]->text(), "Missing");

  rig.hud->ShowHint("Note");
  EXPECT_TRUE(rig.panels[HudMenuManager::kHintPanel]->activeSelf());
  EXPECT_EQ(rig.labels[HudMenuManager::kHintLabel]->text(), "Eine Notiz");

  Seconds(10.0f);
  EXPECT_TRUE(rig.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  EXPECT_TRUE(dialogue->dialogueOpen);
  EXPECT_EQ(trace.notes(),
            (std::vector<std::string>{"subtitle: Hallo", "subtitle: Missing", "hint: Eine Notiz"}));
}

TEST_F(HudTest, HidingTheSubtitleClosesTheDialogueATenthOfASecondLater) {
  const HudRig rig = Enter();
  rig.hud->ShowSubtitle("Greeting");
  rig.hud->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
  EXPECT_FALSE(rig.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  EXPECT_TRUE(dialogue->dialogueOpen);
  Frames(5, kStep);  // 0.078 s
  EXPECT_TRUE(dialogue->dialogueOpen);
  Frames(2, kStep);
  EXPECT_FALSE(dialogue->dialogueOpen);

  rig.hud->ShowPanel(HudMenuManager::kSubtitlePanel, true, 1);
  EXPECT_TRUE(dialogue->dialogueOpen);
}

// A subtitle shown again before the delayed close keeps its dialogue open.
TEST_F(HudTest, ASubtitleShownAgainWithinTheTenthKeepsTheDialogueOpen) {
  const HudRig rig = Enter();
  rig.hud->ShowPanel(HudMenuManager::kSubtitlePanel, true, 1);
  rig.hud->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
  Frames(2, kStep);
  rig.hud->ShowSubtitle("Greeting");
  Seconds(1.0f);
  EXPECT_TRUE(dialogue->dialogueOpen);
  EXPECT_TRUE(rig.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
}

TEST_F(HudTest, ShowPanelSwitchesTheHudOrTheMenuListAndIgnoresOtherLists) {
  const HudRig rig = Enter();
  rig.hud->ShowPanel(4, true, 1);
  rig.hud->ShowPanel(6, true, 0);
  rig.hud->ShowPanel(5, true, 2);
  rig.hud->ShowPanel(7, true, -1);
  EXPECT_EQ(ActivePanels(rig.panels),
            (std::set<int>{HudMenuManager::kStatusPanel, 4, HudMenuManager::kPromptPanel}));
  EXPECT_EQ(ActivePanels(rig.altPanels), std::set<int>{6});
  EXPECT_FALSE(dialogue->dialogueOpen);

  rig.hud->ShowPanel(4, false, 1);
  rig.hud->ShowPanel(6, false, 0);
  EXPECT_FALSE(rig.panels[4]->activeSelf());
  EXPECT_FALSE(rig.altPanels[6]->activeSelf());
}

TEST_F(HudTest, EachSceneStartsWithItsOwnPanels) {
  const std::set<int> kPrompt{HudMenuManager::kPromptPanel};
  const std::set<int> kStatusAndPrompt{HudMenuManager::kStatusPanel, HudMenuManager::kPromptPanel};
  struct Case {
    int scene;
    std::set<int> panels;
  } const cases[] = {
      {1, kPrompt},
      {2, kPrompt},
      {3, kStatusAndPrompt},
      {15, kStatusAndPrompt},
      {16, {HudMenuManager::kCutscenePanel}},
      {17, {}},
      {18, kStatusAndPrompt},
      {24, kPrompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    const HudRig rig = Enter(c.scene, [](HudRig& r) {
      for (const Ref<GameObject>& panel : r.panels) panel->SetActive(true);
      r.hud->menuState = "Options";
      r.hud->currentSubtitleKey = "Old";
      r.labels[HudMenuManager::kMessageLabel]->SetColor(Color::white());
    });
    EXPECT_EQ(ActivePanels(rig.panels), c.panels);
    EXPECT_TRUE(ActivePanels(rig.altPanels).empty());
    EXPECT_EQ(rig.hud->menuState, "");
    EXPECT_EQ(rig.hud->currentSubtitleKey, "");
    EXPECT_FALSE(Cursor::visible());
    // The prompt controllers switch the prompt's label and icon on when they have something to show.
    const bool prompt = c.panels.count(HudMenuManager::kPromptPanel) > 0;
    EXPECT_EQ(rig.promptLabel->enabled(), !prompt);
    EXPECT_EQ(rig.promptIcon->enabled(), !prompt);
    EXPECT_EQ(rig.labels[HudMenuManager::kMessageLabel]->color(), Color::clear());
    EXPECT_EQ(rig.labels[HudMenuManager::kSaveBannerLabel]->color(), Color::clear());
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(HudTest, TheTitleShowsItsMenuAndGreysContinueUntilAGameIsSaved) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved" : "nothing saved");
    if (saved) SaveManager::SetPref(PreferenceKeys::kSaveSlots, 1, PreferenceKeys::kIntTag);
    const HudRig rig = Enter(0, [this](HudRig& r) {
      Spawn<PersistentSession>("Session");
      r.panels[HudMenuManager::kStatusPanel]->SetActive(true);
      r.continueLabel->SetColor(Color::black());  // the set-up decides its colour
    });
    EXPECT_TRUE(ActivePanels(rig.panels).empty());
    EXPECT_EQ(ActivePanels(rig.altPanels), (std::set<int>{0, 1}));
    EXPECT_EQ(rig.hud->menuState, HudMenuManager::kTitleMenuState);
    EXPECT_EQ(rig.continueLabel->color(), saved ? Color::white() : Color::grey());
    EXPECT_EQ(rig.continueCollider->enabled(), saved);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(rig.labels[HudMenuManager::kSaveBannerLabel]->color(), Color::clear());
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(HudTest, TheTitleHidesTheCursorWhenTheLastInputCameFromAController) {
  Enter(0, [](HudRig&) {
    Ref<GameObject> session = GameObject::Create("Session");
    session->AddComponent<PersistentSession>()->inputMode = 1;
    session->AddComponent<InputBindingsManager>();
  });
  EXPECT_FALSE(Cursor::visible());
}

TEST_F(HudTest, APlayerWithoutEquipmentSeesNeitherTheItemIconNorTheEnergyBar) {
  for (const int equipment : {0, 1}) {
    SCOPED_TRACE("equipment " + std::to_string(equipment));
    SaveManager::current.equipmentCount = equipment;
    // The player finds its icon and bar on the HUD's status panel.
    const HudRig rig = Enter(kGameplayScene, [](HudRig&) {
      GameObject::Create("GameFlow")->AddComponent<GameFlowManager>();
      PlayerRig::Build({.hud = false});
    });
    ASSERT_EQ(PlayerEquipment::instance->itemIcon, rig.itemIcon);
    ASSERT_EQ(PlayerEquipment::instance->energyBar, rig.energyBar);
    const Color frame = rig.energyBar->GetComponent<ui::UISprite>()->color();
    EXPECT_EQ(rig.itemIcon->enabled(), equipment > 0);
    EXPECT_EQ(frame, equipment > 0 ? Color::white() : Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(HudTest, TheItemSlotsShowHowManyItemsAreOwnedInOrder) {
  struct Case {
    const char* name;
    int equipmentCount;
    bool owns1, owns2, owns3, owns4;
    int shown;
  } const cases[] = {
      {"nothing", 0, false, false, false, false, 0},
      {"the fourth alone", 0, false, false, false, true, 1},
      {"the first, a second and the third", 2, true, false, true, false, 3},
      {"everything", 1, true, true, true, true, 5},
  };
  const HudRig rig = Enter();
  const HudMenuManager& hud = *rig.hud;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData& record = SaveManager::current;
    record.equipmentCount = c.equipmentCount;
    record.ownsEquipment1 = c.owns1;
    record.ownsEquipment2 = c.owns2;
    record.ownsEquipment3 = c.owns3;
    record.ownsEquipment4 = c.owns4;
    hud.itemSlotParts[HudMenuManager::kNoItemPart]->SetEnabled(false);  // the refresh decides it
    rig.hud->RefreshItemSlots();
    for (int slot = 0; slot < HudMenuManager::kItemSlots; ++slot) {
      const auto i = static_cast<std::size_t>(slot);
      const bool shown = slot < c.shown;
      EXPECT_EQ(hud.itemSlotIcons[i]->enabled(), shown) << "slot " << slot;
      EXPECT_EQ(hud.itemSlotParts[i]->enabled(), shown) << "slot " << slot;
      EXPECT_EQ(hud.itemSlotParts[i + HudMenuManager::kItemSlots]->enabled(), shown) << "slot " << slot;
    }
    EXPECT_EQ(hud.itemSlotParts[HudMenuManager::kNoItemPart]->enabled(), c.shown == 0);
  }
}

TEST_F(HudTest, TheTwoWayHintShowsOneChildAndThePanelByItsFlag) {
  const HudRig rig = Enter();
  const Ref<GameObject>& panel = rig.panels[HudMenuManager::kTwoWayHintPanel];
  for (const bool active : {true, false}) {
    for (const bool first : {true, false}) {
      rig.hud->SetPanel9ChildActive(active, first);
      EXPECT_EQ(panel->activeSelf(), active);
      EXPECT_EQ(panel->transform().GetChild(0)->gameObject().activeSelf(), first);
      EXPECT_EQ(panel->transform().GetChild(1)->gameObject().activeSelf(), !first);
    }
  }
}

TEST_F(HudTest, SelectingUnderAPanelSelectsItsActiveButtonsThatStartSelected) {
  struct Button {
    Ref<MenuButtonHandler> handler;
    Ref<ui::UIKeyNavigation> navigation;
  };
  std::vector<Button> buttons;
  Ref<ui::UISprite> marker;
  const HudRig rig = Enter(kGameplayScene, [&](HudRig& r) {
    for (int i = 0; i < 3; ++i) {
      Ref<GameObject> object = HudRig::Child(r.altPanels[4], "Button " + std::to_string(i));
      object->transform().SetPosition(Vector3(0.0f, static_cast<float>(i + 1), 0.0f));
      buttons.push_back(
          {object->AddComponent<MenuButtonHandler>(), object->AddComponent<ui::UIKeyNavigation>()});
      buttons.back().handler->moveMarker = true;
    }
    for (int section = 0; section < 6; ++section) {
      const Ref<ui::UISprite> sprite = Spawn<ui::UISprite>("Marker " + std::to_string(section));
      if (section == 2) marker = sprite;
      r.hud->sectionMarkers.push_back(sprite);
    }
  });
  rig.altPanels[4]->SetActive(true);
  rig.hud->menuSection = 2;
  marker->SetEnabled(false);
  buttons[0].navigation->SetStartsSelected(true);
  buttons[2].navigation->SetStartsSelected(true);
  buttons[2].handler->gameObject().SetActive(false);  // hidden: skipped

  rig.hud->SelectButtonsUnder(rig.altPanels[4]);
  EXPECT_TRUE(marker->enabled());
  EXPECT_EQ(marker->transform().position(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(HudTest, TheMenuCooldownRunsOutInRealSecondsWithoutStoppingAtZero) {
  const HudRig rig = Enter();
  Time::SetTimeScale(0.0001f);
  rig.hud->menuCooldown = 0.99f;
  Seconds(0.5f);
  EXPECT_NEAR(rig.hud->menuCooldown, 0.49f, 1e-5f);
  // The frame that runs it out is the last.
  Seconds(1.0f);
  EXPECT_NEAR(rig.hud->menuCooldown, -0.01f, 1e-5f);
}

// The title holds the interface's input off until the engine's splash screen is over, on the first
// visit of a run only.
TEST_F(HudTest, TheTitleWaitsForTheSplashScreenOnItsFirstVisitOnly) {
  SplashScreen::SetFinished(false);
  Ref<ui::UICamera> camera;
  const auto title = [&](HudRig& rig) {
    if (!PersistentSession::instance) Spawn<PersistentSession>("Session");
    camera = Spawn<ui::UICamera>("Interface");
    rig.hud->eventCamera = camera;
  };
  const auto inputOn = [&] { return camera->useController() && camera->useKeyboard() && camera->useMouse(); };
  Enter(0, title);
  EXPECT_FALSE(camera->useController() || camera->useKeyboard() || camera->useMouse());
  Frames(10, kStep);
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(PersistentSession::instance->splashDone);
  SplashScreen::SetFinished(true);
  Frames(2, kStep);
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(PersistentSession::instance->splashDone);

  SplashScreen::SetFinished(false);
  Enter(0, title);
  EXPECT_TRUE(inputOn()) << "the second visit";
  EXPECT_EQ(Errors(), "");
}

// The session may go while the title waits for the splash screen: the wait ends with the input given
// back and nothing touched of the session that is gone.
TEST_F(HudTest, TheSplashWaitOutlivesTheSession) {
  SplashScreen::SetFinished(false);
  Ref<ui::UICamera> camera;
  Enter(0, [&](HudRig& rig) {
    Spawn<PersistentSession>("Session");
    camera = Spawn<ui::UICamera>("Interface");
    rig.hud->eventCamera = camera;
  });
  Frames(2, kStep);
  Object::Destroy(Ref<GameObject>(&PersistentSession::instance->gameObject()));
  Frames(2, kStep);
  ASSERT_FALSE(PersistentSession::instance);
  SplashScreen::SetFinished(true);
  Frames(2, kStep);
  EXPECT_TRUE(camera->useController() && camera->useKeyboard() && camera->useMouse());
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
