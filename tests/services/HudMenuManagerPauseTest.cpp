#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "levels/hub/LevelDirector.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyNavigation.h"
#include "services/GameFlowManager.h"
#include "services/InputBindingsManager.h"
#include "services/MenuStates.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// A stage's HUD with what a pause reaches: the bindings manager, the audio manager, the main camera
// with its overlay and the follow camera, the game flow, the pause menu's buttons (a live one with a
// collider, a caption label, the arena's return button) and, when asked, the side-view player.
class HudPauseTest : public HudTest {
 protected:
  struct Scene {
    HudRig hud;
    AudioRig audio;
    Ref<ScreenFadeOverlay> overlay;
    Ref<ui::UILabel> liveButton;
    Ref<ui::UILabel> caption;
    Ref<ui::UILabel> returnLabel;
    Ref<BoxCollider> returnCollider;
    Ref<ui::UIKeyNavigation> firstButton;
    PlayerRig player;
  };

  Scene Build(int scene, bool withPlayer = false, bool withCamera = true) {
    Scene s;
    s.hud = Enter(scene, [&](HudRig& hud) {
      Spawn<InputBindingsManager>("Input");
      Spawn<GameFlowManager>("GameFlow");
      s.audio = AudioRig::Build();
      if (withCamera) {
        Ref<GameObject> camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        s.overlay = camera->AddComponent<ScreenFadeOverlay>();
        camera->AddComponent<FollowCamera>();
      }
      const Ref<GameObject>& buttons = hud.altPanels[HudMenuManager::kPauseButtonsPanel];
      s.liveButton = HudRig::Child(buttons, "SaveButton")->AddComponent<ui::UILabel>();
      s.liveButton->gameObject().AddComponent<BoxCollider>();
      s.caption = HudRig::Child(buttons, "Caption")->AddComponent<ui::UILabel>();
      Ref<GameObject> back = HudRig::Child(buttons, std::string(HudMenuManager::kArenaLockedButton));
      s.returnCollider = back->AddComponent<BoxCollider>();
      s.returnLabel = HudRig::Child(back, "Text")->AddComponent<ui::UILabel>();
      hud.hud->pauseButtons = {s.liveButton, s.caption};
      if (withPlayer) s.player = PlayerRig::Build({.scene = scene, .hud = false});
    });
    ui::Localization::LoadCsv("KEY,English\nPause.QuitToTitle,Quit to title\nPause.ReturnToHub,Back to hub\n",
                              "test");
    SaveManager::SetPref(PreferenceKeys::kMusicVolume, 0.7f, PreferenceKeys::kFloatTag);
    SaveManager::SetPref(PreferenceKeys::kEffectsVolume, 0.3f, PreferenceKeys::kFloatTag);
    SaveManager::SetPref(PreferenceKeys::kAmbienceVolume, 0.1f, PreferenceKeys::kFloatTag);
    return s;
  }

  void PressPause() {
    input().Tap(input::KeyCode::Escape);
    Frames(2, kStep);
  }
};

// Pausing in a stage: the crouched player stands, the prompt hides and is remembered, the screen is
// clear at once, music, ambience and loops fall silent while one-shots keep their volume, the pause menu
// opens on its first button, the status panel and the hint go, the time all but stops and the look flags
// clear. Resuming restores the prompt, the status panel and the stored volumes (not those before the
// pause) and the time scale.
TEST_F(HudPauseTest, PausingAStageSilencesItAndResumingRestoresTheStoredVolumes) {
  Scene s = Build(3, true);
  RunTraceRecorder trace;
  HudMenuManager& hud = *s.hud.hud;
  s.player.controller->isCrouched = true;
  s.hud.promptLabel->SetEnabled(true);
  s.hud.panels[HudMenuManager::kHintPanel]->SetActive(true);
  // The scene's fade-in is under way.
  s.overlay->SetColor(Color::black());
  s.overlay->FadeTo(Color::clear(), 2.0f);
  s.audio.music->SetVolume(0.05f);  // a fade had changed it
  s.audio.sfx[0]->SetVolume(0.4f);
  FollowCamera::instance->lookUp = FollowCamera::instance->lookDown = true;
  s.firstButton = s.liveButton->gameObject().AddComponent<ui::UIKeyNavigation>();
  s.firstButton->SetStartsSelected(true);
  s.firstButton->gameObject().AddComponent<MenuButtonHandler>();

  PressPause();
  EXPECT_TRUE(hud.isPaused);
  EXPECT_EQ(hud.menuState, kPauseState);
  EXPECT_FALSE(s.player.controller->isCrouched);
  EXPECT_FALSE(s.hud.promptLabel->enabled());
  EXPECT_TRUE(hud.promptLabelWasEnabled);
  EXPECT_FALSE(hud.promptIconWasEnabled);
  EXPECT_EQ(s.overlay->currentColor, Color::clear());
  EXPECT_EQ(s.audio.music->volume(), 0.0f);
  EXPECT_EQ(s.audio.ambience->volume(), 0.0f);
  for (const Ref<AudioSource>& loop : s.audio.loops) EXPECT_EQ(loop->volume(), 0.0f);
  EXPECT_EQ(s.audio.sfx[0]->volume(), 0.4f);
  EXPECT_TRUE(s.hud.altPanels[HudMenuManager::kPauseMenuPanel]->activeSelf());
  EXPECT_TRUE(s.hud.altPanels[HudMenuManager::kPauseButtonsPanel]->activeSelf());
  EXPECT_EQ(ui::UICamera::selectedObject(), Ref<GameObject>(&s.liveButton->gameObject()));
  EXPECT_FALSE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
  EXPECT_FALSE(s.hud.panels[HudMenuManager::kHintPanel]->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), HudMenuManager::kPausedTimeScale);
  EXPECT_EQ(s.caption->text(), "Back to hub");
  EXPECT_TRUE(s.liveButton->GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(s.liveButton->color(), Color::white());
  EXPECT_TRUE(s.returnCollider->enabled()) << "only the last arena greys it";
  EXPECT_FALSE(FollowCamera::instance->lookUp);
  EXPECT_FALSE(FollowCamera::instance->lookDown);

  FollowCamera::instance->lookUp = true;
  PressPause();
  EXPECT_FALSE(hud.isPaused);
  EXPECT_EQ(hud.menuState, "");
  EXPECT_TRUE(s.hud.promptLabel->enabled());
  EXPECT_FALSE(s.hud.promptIcon->enabled());
  EXPECT_FALSE(hud.promptLabelWasEnabled);
  EXPECT_TRUE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
  EXPECT_FALSE(s.hud.altPanels[HudMenuManager::kPauseMenuPanel]->activeSelf());
  EXPECT_FALSE(s.hud.altPanels[HudMenuManager::kPauseButtonsPanel]->activeSelf());
  EXPECT_FLOAT_EQ(s.audio.music->volume(), 0.7f);
  EXPECT_FLOAT_EQ(s.audio.ambience->volume(), 0.1f);
  for (const Ref<AudioSource>& loop : s.audio.loops) EXPECT_FLOAT_EQ(loop->volume(), 0.3f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(FollowCamera::instance->lookUp);
  std::vector<std::string> pauses;
  for (const std::string& note : trace.notes()) {
    if (note.starts_with("pause") || note.starts_with("resume")) pauses.push_back(note);
  }
  EXPECT_EQ(pauses, (std::vector<std::string>{"pause: time scale 0.0001; music, ambience and loops silent",
                                              "resume: time scale 1; volumes as the preferences hold them"}));
  EXPECT_EQ(Errors(), "");
}

// The pause action does nothing where the game has no pause, in a dialogue, while the level ends, without
// control, and in the hub while its character has none.
TEST_F(HudPauseTest, ThePauseIsRefusedWhereTheGameCannotPause) {
  struct Case {
    const char* name;
    int scene;
    bool dialogue = false;
    bool levelEnding = false;
    bool control = true;
  };
  const Case cases[] = {
      {.name = "the title", .scene = 0},
      {.name = "the story reel", .scene = 16},
      {.name = "the loading scene", .scene = 17},
      {.name = "the performance", .scene = 24},
      {.name = "the scene after it", .scene = 25},
      {.name = "a dialogue", .scene = 3, .dialogue = true},
      {.name = "the level's end", .scene = 3, .levelEnding = true},
      {.name = "no control", .scene = 3, .control = false},
      {.name = "the hub without control", .scene = 1, .control = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s = Build(c.scene);
    if (c.scene == 1) Spawn<LevelDirector>("Director")->controlEnabled = c.control;
    GameFlowManager::instance->controlEnabled = c.control;
    GameFlowManager::instance->levelEnding = c.levelEnding;
    dialogue->dialogueOpen = c.dialogue;
    const std::string state = s.hud.hud->menuState;
    PressPause();
    EXPECT_FALSE(s.hud.hud->isPaused);
    EXPECT_EQ(s.hud.hud->menuState, state);
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

// Scene 5 greys the scene-dependent button and takes its clicks away; the last arena also greys its
// return button; the hub keeps its status panel, captions the button for the title and, on resume,
// leaves the status panel off.
TEST_F(HudPauseTest, TheButtonsAndTheStatusPanelFollowTheScene) {
  {
    SCOPED_TRACE("scene 5");
    Scene s = Build(5);
    s.hud.hud->SetPaused(true);
    EXPECT_FALSE(s.liveButton->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(s.liveButton->color(), Color::grey());
    EXPECT_TRUE(s.returnCollider->enabled());
  }
  {
    SCOPED_TRACE("the last arena");
    Scene s = Build(15);
    s.hud.hud->SetPaused(true);
    EXPECT_FALSE(s.returnCollider->enabled());
    EXPECT_EQ(s.returnLabel->color(), Color::grey());
  }
  {
    SCOPED_TRACE("the hub");
    Scene s = Build(1);
    s.hud.panels[HudMenuManager::kStatusPanel]->SetActive(true);
    s.hud.hud->SetPaused(true);
    EXPECT_TRUE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
    EXPECT_EQ(s.caption->text(), "Quit to title");
    s.hud.panels[HudMenuManager::kStatusPanel]->SetActive(false);
    s.hud.hud->SetPaused(false);
    EXPECT_FALSE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
  }
}

// Without a main camera a pause resumes instead.
TEST_F(HudPauseTest, WithoutAMainCameraAPauseResumes) {
  Scene s = Build(3, false, false);
  s.audio.music->SetVolume(0.05f);
  s.hud.hud->menuState = kPauseState;
  s.hud.hud->SetPaused(true);
  EXPECT_FALSE(s.hud.hud->isPaused);
  EXPECT_EQ(s.hud.hud->menuState, "");
  EXPECT_FLOAT_EQ(s.audio.music->volume(), 0.7f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(s.hud.altPanels[HudMenuManager::kPauseMenuPanel]->activeSelf());
}

// The menus' cooldown counts real seconds while paused and runs on below 0.
TEST_F(HudPauseTest, TheCooldownCountsRealTimeAndIsNotClamped) {
  Scene s = Build(3);
  s.hud.hud->SetPaused(true);
  const float cooldown = 0.25f + kStep / 2.0f;
  s.hud.hud->menuCooldown = cooldown;
  Frames(17, kStep);
  EXPECT_EQ(s.hud.hud->menuCooldown, cooldown - 17.0f * kStep);
  Frames(4, kStep);
  EXPECT_EQ(s.hud.hud->menuCooldown, -kStep / 2.0f) << "stops counting once below 0";
}

}  // namespace
}  // namespace vg::test
