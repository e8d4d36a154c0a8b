#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg::ui {
class UICamera;
class UIFont;
class UILabel;
class UIPopupList;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;
class Behaviour;
class GameObject;

// The heads-up display and the menu objects of a scene, one per scene. Everything else switches its
// panels by index and shows texts through it: subtitles, timed messages, hints and the save banner,
// whose fades run in real time so that they finish while the game is paused. It also sets the panels
// up for the scene, keeps the item slots and grows a status bar after an upgrade.
//
// HUD panels (`panels`, list 1 of ShowPanel):
//   0 subtitle (labels[0])        1 timed message (labels[1]; child 1 the icon; labels[9] the save banner)
//   2 hint (labels[2])            3 status: child 0 health bar, child 1 energy bar, child 2 item icon
//   4 a menu panel                5 progress menu            6 a cutscene panel
//   7 a cutscene panel, the only one on in scene 16         8 interaction prompt (a label and a sprite)
//   9 two-way hint: child 0 or child 1
// Menu panels (`altPanels`, list 0): in the title 0 and 1 the title menu (the first child of 1 continues a
// saved game); elsewhere 0 the pause menu, 4 its buttons, 7 the save list.
//
// The menus call some fields by other names (noted at each). The seven lists only the menus use,
// menuObjectsA to menuObjectsG, are here under the menus' names, matched by position:
//   A selectorWidgets   B statLabels   C optionCaptions   D loadRows   E loadRowExtras
//   F slotsFullObjects  G riddleLabels
class HudMenuManager : public MonoBehaviour, public Singleton<HudMenuManager> {
 public:
  static void Reflect(ClassBuilder<HudMenuManager>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  // The HUD's object; the player's equipment finds the HUD by this name.
  static constexpr std::string_view kObjectName = "Hud";

  // The menu state of the title scene; the title labels carry it as their tag.
  static constexpr std::string_view kTitleMenuState = "TitleMenu";
  // Panels and labels by index.
  static constexpr int kSubtitlePanel = 0;
  static constexpr int kMessagePanel = 1;
  static constexpr int kHintPanel = 2;
  static constexpr int kStatusPanel = 3;
  static constexpr int kProgressMenuPanel = 5;
  static constexpr int kCutscenePanel = 7;
  static constexpr int kPromptPanel = 8;
  static constexpr int kTwoWayHintPanel = 9;
  // Menu panels of the pause (altPanels).
  static constexpr int kPauseMenuPanel = 0;
  static constexpr int kPauseButtonsPanel = 4;
  static constexpr int kSubtitleLabel = 0;
  static constexpr int kMessageLabel = 1;
  static constexpr int kHintLabel = 2;
  static constexpr int kSaveBannerLabel = 9;
  static constexpr int kItemSlots = 5;
  static constexpr int kNoItemPart = 10;  // in itemSlotParts

  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<GameObject>> altPanels;
  std::vector<Ref<ui::UIWidget>> selectorWidgets;
  // Page 1 holds the list of key-binding rows.
  std::vector<Ref<GameObject>> optionPages;  // the menus' optionsPages
  // 0 subtitle, 1 timed message, 2 hint, 9 save banner (its text is the scene's; only its colour fades).
  std::vector<Ref<ui::UILabel>> labels;
  std::vector<Ref<ui::UILabel>> statLabels;
  std::string currentSubtitleKey;                 // of the subtitle shown last
  std::vector<Ref<ui::UIWidget>> sectionMarkers;  // one per menu section; the menus' selectionMarkers
  int menuSection = 0;                            // 0 to 5
  std::string menuState;                          // which menu is open; empty while playing
  std::string menuSubState;                      // the open options or inventory page; the menus' optionsPage
  std::vector<Ref<ui::UIWidget>> itemSlotIcons;  // slots 0 to 4
  // 0 to 4 and 5 to 9: two more widgets of each slot; 10: shown while no item is owned.
  std::vector<Ref<ui::UIWidget>> itemSlotParts;
  Ref<ui::UIWidget> menuHighlight;  // the inventory's information box; the menus' infoBox
  std::vector<Ref<ui::UILabel>> optionCaptions;
  std::vector<Ref<GameObject>> loadRows;
  std::vector<Ref<GameObject>> saveSlotRows;  // the save list's rows; the menus' saveRows
  std::vector<Ref<GameObject>> loadRowExtras;
  std::vector<Ref<GameObject>> saveSlotExtras;  // the menus' saveRowExtras
  std::vector<Ref<GameObject>> slotsFullObjects;
  // The interface's event camera; the bindings page switches it off while it listens for a key.
  Ref<ui::UICamera> eventCamera;
  int rebindRow = 0;                          // the key-binding row being changed; the menus' rebindIndex
  int menuMode = 1;                           // the menus' bindingsPageShown
  std::vector<Ref<GameObject>> stageButtons;  // the progress menu's five stage buttons
  Ref<ui::UIPopupList> languagePopup;
  std::vector<Ref<ui::UILabel>> riddleLabels;
  std::vector<Ref<GameObject>> menuPages;  // the menus' inventoryPages
  // Set by the menus, which ignore some clicks until it runs out; counts down in real seconds. The
  // menus' saveCooldown.
  float menuCooldown = 0.0f;
  // 0 a pause-menu button that works in some scenes only; 1 a pause-menu label whose text depends on
  // the scene.
  std::vector<Ref<ui::UIWidget>> pauseButtons;
  std::vector<Ref<ui::UIFont>> languageFonts;
  std::vector<Ref<ui::UILabel>> localizedLabels;
  // Title scene: 0 the store user line, 1 the version line.
  std::vector<Ref<ui::UILabel>> titleLabels;
  bool isPaused = false;
  bool promptLabelWasEnabled = false;
  bool promptIconWasEnabled = false;
  // Only the menus use these.
  Ref<Component> languageCaption;  // shows the current language on the language page
  Ref<Behaviour> bindingsNavigation;
  Ref<Behaviour> inventoryNavigation;
  Ref<GameObject> clickEffectPrefab;

  // list 1: panels[index]; list 0: altPanels[index]; any other list: nothing. Showing the subtitle panel
  // opens the dialogue; hiding it closes the dialogue a tenth of a second later.
  void ShowPanel(int index, bool active, int list);
  // Shows the key's text as the subtitle until someone hides panel 0, and opens the dialogue.
  void ShowSubtitle(std::string_view key);
  void ShowHint(std::string_view key);
  // The timed-message panel with the key's text (and the suffix) faded in, held for `duration` real
  // seconds and faded out; with a duration of 0 or less the text stays, without the suffix, with the
  // icon when asked. With saveBanner the scene's save banner fades the same way instead (with a duration
  // of 0 or less only the panel shows).
  void ShowTimedMessage(std::string_view key, float duration, std::string_view suffix, bool showIcon,
                        std::string_view iconSprite, bool saveBanner);
  // The timed message's text emptied and made clear, and its icon hidden.
  void ClearTimedMessage();
  // As many item slots as items owned, in order; the no-item widget while none is.
  void RefreshItemSlots();
  // The status panel's health bar, energy bar and item icon (its first three children), which the
  // player's status and equipment fill.
  Ref<ui::UIProgressBar> HealthBar() const;
  Ref<ui::UIProgressBar> EnergyBar() const;
  Ref<ui::UISprite> ItemIcon() const;
  // The interaction prompt's key label and button icon (under the prompt panel), which the prompt
  // controllers fill and show.
  Ref<ui::UILabel> PromptLabel() const;
  Ref<ui::UISprite> PromptIcon() const;
  void SetPanel9ChildActive(bool active, bool firstChild);
  // Selects the buttons under root that a controller starts on.
  void SelectButtonsUnder(const Ref<GameObject>& root);
  // Clears the dialogue flag, unless the subtitle panel is showing again.
  void CloseDialogue();
  // Pauses (time scale kPausedTimeScale, music, ambience and loops silent, the pause menu open) or
  // resumes (time scale 1, the volumes the preferences hold). Without a main camera it resumes.
  void SetPaused(bool pause);
  // The scene-dependent pause button: live in the side stages, grey elsewhere.
  void RefreshPauseButtons();
  // Opens (the current stage's button marked, the counters filled) or closes the hub's progress menu.
  void ShowProgressMenu(bool open);
  // Fonts and sizes of the localized labels for the language (a language name of the table).
  void ApplyLanguageFonts(std::string_view language);
  // The language popup's choice becomes the interface's language.
  void OnLanguageSelected();
  // Title scene: holds the interface's input off until the engine's splash screen is over, once a run.
  Coroutine WaitForSplashRoutine();
  // Restarts the level at its last checkpoint, through the loading scene; the finale, the endings and
  // the boss scenes restart through the level's end instead.
  Coroutine RestartFromCheckpointRoutine();
  // Reached by this name, the one Reflect registers.
  static constexpr char kCloseDialogue[] = "CloseDialogue";
  // Routines started by name. which 0 grows the health bar, any other the energy bar; the new maximum
  // goes into the record and fills the bar.
  Coroutine UpgradeBarRoutine(int which);
  static constexpr char kUpgradeBarRoutine[] = "UpgradeBarRoutine";
  // Half a real second later, enables the back buttons of the save list again.
  Coroutine UnlockButtonsRoutine();
  // The restart from the last checkpoint, started by this name (the player's death of cause 2 and its
  // death animation's end).
  static constexpr char kRestartFromCheckpointRoutine[] = "RestartFromCheckpointRoutine";
  static constexpr char kWaitForSplashRoutine[] = "WaitForSplashRoutine";
  static constexpr char kOnLanguageSelected[] = "OnLanguageSelected";

  // Pausing slows the game ten-thousandfold rather than stopping it.
  static constexpr float kPausedTimeScale = 0.0001f;
  // The menu state while the hub's progress menu is open.
  static constexpr std::string_view kProgressMenuState = "ProgressMenu";
  // Localized labels with this tag keep the size the scene gives them (title labels excepted).
  static constexpr std::string_view kFixedSizeTag = "FixedSize";
  // The progress menu's stage buttons are named this followed by the stage's number, 1 to 5.
  static constexpr std::string_view kStageButtonPrefix = "StageButton";
  // The pause button the last boss's arena greys out, under the pause buttons.
  static constexpr std::string_view kArenaLockedButton = "ReturnButton";

 private:
  void SetUpTitle();
  void SetUpGameplay(int scene);
  void ChooseLanguage();
  void TogglePause(int scene);
  void ToggleProgressMenu();
  bool HasPauseMenu(bool pausing) const;
  void Pause(int scene);
  void Resume(int scene);
  void HidePrompt();
  void FillProgressCounters();
  Coroutine TimedMessageRoutine(std::string key, float duration, std::string suffix, bool showIcon,
                                std::string iconSprite);
  Coroutine SaveBannerRoutine(float duration);
  // Fades the label in, holds it `duration` real seconds and fades it out.
  Coroutine FadeInHoldOut(Ref<ui::UILabel> label, float duration);
  Ref<ui::UISprite> MessageIcon() const;
  // A scene without the pause menu says so once.
  bool pauseMenuMissingLogged = false;
  // A language the texts lack is said once a run.
  inline static bool missingLanguageNoted = false;
  Ref<Transform> StatusChild(int index) const;
};

}  // namespace vg
