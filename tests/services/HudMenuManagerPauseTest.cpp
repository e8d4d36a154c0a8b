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
  s.hud.promptIcon->SetEnabled(true);
  s.hud.panels[HudMenuManager::kHintPanel]->SetActive(true);
  // A fade out is under way.
  s.overlay->FadeTo(Color::black(), 2.0f);
  Frames(8, kStep);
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
  EXPECT_FALSE(s.hud.promptIcon->enabled());
  EXPECT_TRUE(hud.promptIconWasEnabled);
  EXPECT_LT(s.overlay->currentColor.a, 0.001f) << "clear at once, though the fade was toward black";
  EXPECT_EQ(s.overlay->targetColor, Color::black()) << "keeps its target and goes on after the pause";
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
  EXPECT_TRUE(s.hud.promptIcon->enabled());
  EXPECT_FALSE(hud.promptLabelWasEnabled);
  EXPECT_FALSE(hud.promptIconWasEnabled);
  EXPECT_TRUE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
  EXPECT_FALSE(s.hud.altPanels[HudMenuManager::kPauseMenuPanel]->activeSelf());
  EXPECT_FALSE(s.hud.altPanels[HudMenuManager::kPauseButtonsPanel]->activeSelf());
  EXPECT_FLOAT_EQ(s.audio.music->volume(), 0.7f);
  EXPECT_FLOAT_EQ(s.audio.ambience->volume(), 0.1f);
  for (const Ref<AudioSource>& loop : s.audio.loops) EXPECT_FLOAT_EQ(loop->volume(), 0.3f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(FollowCamera::instance->lookUp);
  Frames(8, kStep);
  EXPECT_GT(s.overlay->currentColor.a, 0.0f) << "the fade toward black goes on";
  std::vector<std::string> pauses;
  for (const std::string& note : trace.notes()) {
    if (note.starts_with("pause") || note.starts_with("resume")) pauses.push_back(note);
  }
  EXPECT_EQ(pauses, (std::vector<std::string>{"pause: time scale 0.0001; music, ambience and loops silent",
                                              "resume: time scale 1; volumes as the preferences hold them"}));
  EXPECT_EQ(Errors(), "");
}

// The pause action does nothing where the game has no pause, in a dialogue, while the level ends, without
// control, and in the hub while its character has none (whatever the game flow's control).
TEST_F(HudPauseTest, ThePauseIsRefusedWhereTheGameCannotPause) {
  struct Case {
    const char* name;
    int scene;
    bool dialogue = false;
    bool levelEnding = false;
    bool control = true;
    bool directorControl = true;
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
      {.name = "the hub without control", .scene = 1, .directorControl = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s = Build(c.scene);
    if (c.scene == 1) Spawn<LevelDirector>("Director")->controlEnabled = c.directorControl;
    GameFlowManager::instance->controlEnabled = c.control;
    GameFlowManager::instance->levelEnding = c.levelEnding;
    dialogue->dialogueOpen = c.dialogue;
    // The title's own menu state would refuse it anyway; the scene must.
    s.hud.hud->menuState.clear();
    PressPause();
    EXPECT_FALSE(s.hud.hud->isPaused);
    EXPECT_EQ(s.hud.hud->menuState, "");
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

// The last arena and the endings pause; the hub asks its character's control, not the game flow's.
TEST_F(HudPauseTest, ThePauseIsAllowedInTheArenaTheEndingsAndTheHub) {
  struct Case {
    const char* name;
    int scene;
    bool flowControl = true;
  };
  const Case cases[] = {
      {.name = "the last arena", .scene = 15},
      {.name = "the first ending", .scene = 18},
      {.name = "the last ending", .scene = 23},
      {.name = "the hub, the game flow without control", .scene = 1, .flowControl = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s = Build(c.scene);
    if (c.scene == 1) {
      // Only its control switch counts here.
      const Ref<LevelDirector> director = Spawn<LevelDirector>("Director");
      director->SetEnabled(false);
      director->controlEnabled = true;
    }
    GameFlowManager::instance->controlEnabled = c.flowControl;
    PressPause();
    EXPECT_TRUE(s.hud.hud->isPaused);
    EXPECT_EQ(s.hud.hud->menuState, kPauseState);
    EXPECT_FLOAT_EQ(Time::timeScale(), HudMenuManager::kPausedTimeScale);
    s.hud.hud->SetPaused(false);
  }
  EXPECT_EQ(Errors(), "");
}

// A scene whose HUD lacks the pause menu says so once and changes nothing: no volume, state or time.
TEST_F(HudPauseTest, AHudWithoutThePauseMenuRefusesThePauseWhole) {
  struct Case {
    const char* name;
    bool panels;
    bool buttons;
  };
  const Case cases[] = {
      {.name = "no menu panels", .panels = false, .buttons = true},
      {.name = "no pause buttons", .panels = true, .buttons = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s = Build(4);
    HudMenuManager& hud = *s.hud.hud;
    if (!c.panels) hud.altPanels.clear();
    if (!c.buttons) hud.pauseButtons.clear();
    s.audio.music->SetVolume(0.5f);
    s.hud.promptLabel->SetEnabled(true);
    log().Clear();
    PressPause();
    PressPause();
    EXPECT_FALSE(hud.isPaused);
    EXPECT_EQ(hud.menuState, "");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(s.audio.music->volume(), 0.5f);
    EXPECT_TRUE(s.hud.promptLabel->enabled());
    EXPECT_TRUE(s.hud.panels[HudMenuManager::kStatusPanel]->activeSelf());
    EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
    EXPECT_EQ(log().Count(LogLevel::Error, "scene 4 has no pause menu"), 1) << "said once for the scene";
    if (!c.panels) {
      hud.SetPaused(false);
      EXPECT_EQ(s.audio.music->volume(), 0.5f) << "nor half resumed";
    }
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
    SCOPED_TRACE("scene 6 gives a grey button its colour and clicks back");
    Scene s = Build(6);
    s.liveButton->SetColor(Color::grey());
    s.liveButton->GetComponent<BoxCollider>()->SetEnabled(false);
    s.hud.hud->RefreshPauseButtons();
    EXPECT_TRUE(s.liveButton->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(s.liveButton->color(), Color::white());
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

// A main camera without the fade overlay has no fade to clear: the pause is still whole.
TEST_F(HudPauseTest, ACameraWithoutItsOverlayStillPausesWhole) {
  Scene s = Build(3);
  Object::Destroy(s.overlay);
  Frames(1, kStep);
  PressPause();
  EXPECT_TRUE(s.hud.hud->isPaused);
  EXPECT_FLOAT_EQ(Time::timeScale(), HudMenuManager::kPausedTimeScale);
  EXPECT_EQ(s.audio.music->volume(), 0.0f);
  EXPECT_TRUE(s.hud.altPanels[HudMenuManager::kPauseMenuPanel]->activeSelf());
  EXPECT_EQ(Errors(), "");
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
