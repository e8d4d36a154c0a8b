#include "services/InputBindingsManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/HierarchyTextBinder.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/input/InputManager.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/HudMenuManager.h"
#include "services/MenuStates.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"
#include "support/GameTest.h"
#include "support/services/HudRig.h"

namespace vg::test {
namespace {

using input::BindingSource;
using input::InputControlType;
using input::Key;
using input::KeyCode;
using input::Mouse;
using input::PlayerAction;

struct Scene {
  bool session = true;
  bool hud = true;
};

class InputBindingsManagerTest : public GameTest {
 protected:
  // A scene with the session, the HUD's bindings page (row 2's label is child 3) and the manager.
  Ref<InputBindingsManager> Start(Scene scene = {}) {
    LoadScene(2, [this, scene] {
      if (scene.session) GameObject::Create("Session")->AddComponent<PersistentSession>();
      if (scene.hud) BuildHud();
      GameObject::Create("Input")->AddComponent<InputBindingsManager>();
    });
    Frame();
    return InputBindingsManager::instance;
  }

  GameInputActions& actions() { return InputBindingsManager::instance->actions; }

  // Starts again on the same preferences.
  Ref<InputBindingsManager> RestartGame(Scene scene = {}) {
    Restart();
    return Start(scene);
  }

  Ref<ui::UILabel> rowLabel;
  Ref<ui::UICamera> eventCamera;

 private:
  void BuildHud() {
    Ref<HudMenuManager> hud = HudRig::Build().hud;
    eventCamera = hud->gameObject().AddComponent<ui::UICamera>();
    hud->eventCamera = eventCamera;
    hud->optionPages = {GameObject::Create("Volume"), GameObject::Create("Bindings")};
    Ref<ui::UIGrid> list = Spawn<ui::UIGrid>("List", Ref<Transform>(&hud->optionPages[1]->transform()));
    for (int row = 0; row < 3; ++row) {
      Ref<GameObject> entry = GameObject::Create("Row");
      entry->transform().SetParent(Ref<Transform>(&list->transform()), false);
      for (int child = 0; child < 4; ++child) {
        Ref<ui::UILabel> label = Spawn<ui::UILabel>("Cell", Ref<Transform>(&entry->transform()));
        if (row == 2 && child == 3) rowLabel = label;
      }
    }
    hud->rebindRow = 2;
  }
};

std::vector<BindingSource> Expected(std::vector<Key> keys, std::vector<InputControlType> controls = {},
                                    Mouse mouse = Mouse::None) {
  std::vector<BindingSource> out;
  for (Key key : keys) out.push_back(BindingSource::Keys({key}));
  for (InputControlType control : controls) out.push_back(BindingSource::Control(control));
  if (mouse != Mouse::None) out.push_back(BindingSource::MouseControl(mouse));
  return out;
}

TEST_F(InputBindingsManagerTest, AFirstStartInstallsAndStoresTheDefaultBindings) {
  Start();
  GameInputActions& a = actions();
  // By the kit's numbers, as the stored text holds them: keys, controller controls, the mouse control.
  struct Case {
    const PlayerAction& action;
    std::vector<int> keys;
    std::vector<int> controls;
    int mouse = 0;
  };
  const Case cases[] = {
      {a.moveLeft, {36}, {13, 3}},       // A; D-pad left, left stick left
      {a.moveRight, {39}, {14, 4}},      // D
      {a.moveUp, {58}, {11, 1}},         // W
      {a.moveDown, {54}, {12, 2}},       // S
      {a.submit, {72}, {}},              // Return
      {a.jump, {76}, {19}},              // Space; Action1
      {a.crouch, {38}, {15}},            // C; left trigger
      {a.lookUp, {74}, {6}},             // Period; right stick up
      {a.lookDown, {73}, {7}},           // Comma; right stick down
      {a.pause, {13}, {106, 104, 101}},  // Escape; Menu, Options, Start
      {a.progressMenu, {48}, {}},        // M
      {a.interact, {40}, {20}},          // E; Action2
      {a.attack, {45}, {21}, 1},         // J; Action3; left button
      {a.recharge, {52}, {16}},          // Q; right trigger
      {a.useItem, {46}, {22}, 2},        // K; Action4; right button
      {a.nextItem, {68}, {18}},          // RightBracket; right bumper
      {a.previousItem, {67}, {17}},      // LeftBracket; left bumper
      {a.selectItem1, {27, 88}, {}},     // Alpha1, Keypad1
      {a.selectItem2, {28, 89}, {}},
      {a.selectItem3, {29, 90}, {}},
      {a.selectItem4, {30, 91}, {}},
      {a.selectItem5, {31, 92}, {}},
      {a.quickSave, {18}, {}},      // F5
      {a.cameraUp, {}, {6}, 7},     // right stick up; mouse y positive
      {a.cameraDown, {}, {7}, 6},   // right stick down; mouse y negative
      {a.cameraLeft, {}, {8}, 4},   // right stick left; mouse x negative
      {a.cameraRight, {}, {9}, 5},  // right stick right; mouse x positive
  };
  ASSERT_EQ(std::size(cases), a.Actions().size());
  for (const Case& c : cases) {
    std::vector<BindingSource> expected;
    for (int key : c.keys) expected.push_back(BindingSource::Keys({static_cast<Key>(key)}));
    for (int control : c.controls)
      expected.push_back(BindingSource::Control(static_cast<InputControlType>(control)));
    if (c.mouse != 0) expected.push_back(BindingSource::MouseControl(static_cast<Mouse>(c.mouse)));
    EXPECT_EQ(c.action.Bindings(), expected) << c.action.name();
  }

  EXPECT_EQ(a.pause.name(), kPauseState);
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), a.Save());
  EXPECT_EQ(InputBindingsManager::instance->bindingsText, a.Save());
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kBindingsFormatKey), 1);
  EXPECT_EQ(Errors(), "");
}

TEST_F(InputBindingsManagerTest, TheStoredTextListsTheActionsInCreationOrder) {
  Start();
  GameInputActions& a = actions();
  const std::vector<const PlayerAction*> created = {
      &a.moveLeft,    &a.moveRight,   &a.moveUp,      &a.moveDown,    &a.submit,       &a.jump,
      &a.crouch,      &a.lookUp,      &a.lookDown,    &a.pause,       &a.progressMenu, &a.quickSave,
      &a.interact,    &a.attack,      &a.recharge,    &a.useItem,     &a.nextItem,     &a.previousItem,
      &a.selectItem1, &a.selectItem2, &a.selectItem3, &a.selectItem4, &a.selectItem5,  &a.cameraUp,
      &a.cameraDown,  &a.cameraLeft,  &a.cameraRight};
  std::vector<std::string> expected;
  for (const PlayerAction* action : created) expected.push_back("action " + action->name());
  std::vector<std::string> listed;
  const std::string text = a.Save();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    if (line.rfind("action ", 0) == 0) listed.push_back(line);
    at = end + 1;
  }
  EXPECT_EQ(listed, expected);

  // The one-axis actions, each from its negative and positive action.
  const auto& axes = a.OneAxisActions();
  ASSERT_EQ(axes.size(), 5u);
  const std::pair<const PlayerAction*, const PlayerAction*> parts[] = {{&a.moveLeft, &a.moveRight},
                                                                       {&a.moveDown, &a.moveUp},
                                                                       {&a.lookDown, &a.lookUp},
                                                                       {&a.cameraLeft, &a.cameraRight},
                                                                       {&a.cameraDown, &a.cameraUp}};
  const input::PlayerOneAxisAction* fields[] = {&a.moveX, &a.moveY, &a.lookY, &a.cameraX, &a.cameraY};
  for (std::size_t i = 0; i < axes.size(); ++i) {
    EXPECT_EQ(axes[i].get(), fields[i]) << i;
    EXPECT_EQ(&axes[i]->negativeAction(), parts[i].first) << i;
    EXPECT_EQ(&axes[i]->positiveAction(), parts[i].second) << i;
  }
}

TEST_F(InputBindingsManagerTest, ARebindIsShownStoredAtOnceAndSurvivesARestart) {
  Start();
  eventCamera->SetEnabled(false);  // the bindings page listens for a key
  actions().jump.ListenForBindingReplacing(actions().jump.Bindings()[0]);
  input().Tap(KeyCode::G);
  Frame();

  const std::vector<BindingSource> rebound = Expected({Key::G}, {InputControlType::Action1});
  EXPECT_EQ(actions().jump.Bindings(), rebound);
  EXPECT_EQ(rowLabel->text(), "G");
  EXPECT_TRUE(eventCamera->enabled());
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), actions().Save());

  RestartGame();
  EXPECT_EQ(actions().jump.Bindings(), rebound);
  EXPECT_EQ(actions().moveLeft.Bindings(),
            Expected({Key::A}, {InputControlType::DPadLeft, InputControlType::LeftStickLeft}));
  input().Press(KeyCode::G);
  Frame();
  EXPECT_TRUE(actions().jump.WasPressed());
  EXPECT_EQ(Errors(), "");
}

TEST_F(InputBindingsManagerTest, ResettingToTheDefaultsAfterClearingStoresThemAgain) {
  Start();
  const std::string defaults = actions().Save();
  actions().jump.ListenForBinding();
  input().Tap(KeyCode::G);
  Frame();
  ASSERT_NE(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), defaults);

  for (const auto& action : actions().Actions()) action->ClearBindings();
  InputBindingsManager::instance->InstallDefaultBindings();
  EXPECT_EQ(actions().Save(), defaults);
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), defaults);

  // Installing keeps what an action has.
  actions().submit.ClearBindings();
  actions().submit.AddDefaultBinding(Key::Tab);
  InputBindingsManager::instance->InstallDefaultBindings();
  EXPECT_EQ(actions().submit.Bindings(), Expected({Key::Tab, Key::Return}));
}

TEST_F(InputBindingsManagerTest, AListenedKeyReplacesTheKeyBindingAndKeepsTheControllerOne) {
  Start();
  const input::InputDevicePtr pad = input().AttachController("Pad");
  const input::InputDevicePtr unknown = input().AttachController("Odd Pad", input::InputDeviceStyle::Unknown,
                                                                 input::InputDeviceClass::Controller, false);
  actions().jump.ListenForBinding();
  // Neither mouse buttons nor controllers, known or not, are listened for.
  input().Tap(KeyCode::Mouse0);
  input().Tap(pad, InputControlType::Action4);
  input().Tap(unknown, InputControlType::Button0);
  Frame();
  EXPECT_EQ(actions().jump.Bindings(), Expected({Key::Space}, {InputControlType::Action1}));
  input().Tap(KeyCode::LeftShift);  // a modifier is a key of its own
  Frame();
  EXPECT_EQ(actions().jump.Bindings(), Expected({Key::LeftShift}, {InputControlType::Action1}));
}

TEST_F(InputBindingsManagerTest, ARebindWithoutTheBindingsPageIsStillStored) {
  Start({.session = true, .hud = false});
  actions().interact.ListenForBinding();
  input().Tap(KeyCode::F);
  Frame();
  EXPECT_EQ(actions().interact.Bindings()[0], BindingSource::Keys({Key::F}));
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), actions().Save());
  EXPECT_TRUE(log().Contains("to show the new binding in"));
}

TEST_F(InputBindingsManagerTest, BindingsStoredWithoutTheFormatMarkerAreReplacedByTheDefaults) {
  PlayerPrefs::SetString(InputBindingsManager::kBindingsKey, "bindings 1\naction Jump\nkey 45\n");
  Start();
  EXPECT_EQ(actions().jump.Bindings(), Expected({Key::Space}, {InputControlType::Action1}));
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), actions().Save());
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kBindingsFormatKey), 1);
}

TEST_F(InputBindingsManagerTest, ADamagedStoredTextGivesDefaultsWhereUnreadableAndIsRepaired) {
  Start();
  ASSERT_EQ(actions().moveLeft.name(), "Move Left");
  ASSERT_EQ(actions().crouch.name(), "Crouch");
  const std::vector<BindingSource> leftDefaults =
      Expected({Key::A}, {InputControlType::DPadLeft, InputControlType::LeftStickLeft});
  const std::vector<BindingSource> jumpDefaults = Expected({Key::Space}, {InputControlType::Action1});
  const std::vector<BindingSource> crouchDefaults = Expected({Key::C}, {InputControlType::LeftTrigger});
  struct Case {
    const char* damage;
    std::string text = {};  // stored as a string, unless `number` is set
    std::optional<int> number = {};
    const char* error;
    bool leftRead = false;    // Move Left keeps the B the text gives it
    bool crouchRead = false;  // Crouch, after the damage, keeps its B too
  };
  const Case cases[] = {
      {.damage = "garbage",
       .text = "\x01\x02garbage\nkey 37\n",
       .error = "line 1: it is not a bindings text"},
      {.damage = "an unknown version",
       .text = "bindings 9\naction Move Left\nkey 37\nend\n",
       .error = "line 1: unknown version 9"},
      {.damage = "a key number out of range",
       .text = "bindings 2\naction Move Left\nkey 37\naction Jump\nkey 99999\naction Crouch\nkey 37\nend\n",
       .error = "line 5: \"99999\" is not a key",
       .leftRead = true,
       .crouchRead = true},
      {.damage = "a value of the wrong type", .number = 7, .error = "line 1: it is empty"},
      {.damage = "a cut at a line end",
       .text = "bindings 2\naction Move Left\nkey 37\naction Crouch\nkey 37\n",
       .error = "line 6: the text stops before its end marker",
       .leftRead = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // An older damaged copy would be kept instead (see below): each case starts without one.
    PlayerPrefs::DeleteKey(InputBindingsManager::kDamagedBindingsKey);
    c.number ? PlayerPrefs::SetInt(InputBindingsManager::kBindingsKey, *c.number)
             : PlayerPrefs::SetString(InputBindingsManager::kBindingsKey, c.text);
    log().Clear();
    RestartGame();

    EXPECT_EQ(actions().moveLeft.Bindings(), c.leftRead ? Expected({Key::B}) : leftDefaults);
    EXPECT_EQ(actions().jump.Bindings(), jumpDefaults);
    EXPECT_EQ(actions().crouch.Bindings(), c.crouchRead ? Expected({Key::B}) : crouchDefaults);
    EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
    EXPECT_EQ(log().Count(LogLevel::Error, std::string("Bindings: ") + c.error), 1) << Errors();
    // The damaged value is kept as it was, and the repaired bindings replace it.
    if (c.number) {
      EXPECT_EQ(PlayerPrefs::GetInt(InputBindingsManager::kDamagedBindingsKey), *c.number);
    } else {
      EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kDamagedBindingsKey), c.text);
    }
    EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), actions().Save());

    // The next run reads the repaired text without a word, and the jump works.
    log().Clear();
    RestartGame();
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(actions().jump.Bindings(), jumpDefaults);
    input().Press(KeyCode::Space);
    Frame();
    EXPECT_TRUE(actions().jump.WasPressed());
    input().Release(KeyCode::Space);
    Frame();
  }
}

// The first damaged copy may be the only record of the player's bindings: a later damage keeps it.
TEST_F(InputBindingsManagerTest, ASecondDamageKeepsTheFirstDamagedCopy) {
  Start();
  const std::string first = "bindings 2\naction Move Left\nkey 37\n";
  PlayerPrefs::SetString(InputBindingsManager::kBindingsKey, first);
  RestartGame();
  ASSERT_EQ(PlayerPrefs::GetString(InputBindingsManager::kDamagedBindingsKey), first);
  EXPECT_EQ(log().Count(LogLevel::Warning, "older damaged bindings text"), 0);

  PlayerPrefs::SetInt(InputBindingsManager::kBindingsKey, 7);
  log().Clear();
  RestartGame();
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kDamagedBindingsKey), first);
  EXPECT_EQ(log().Count(LogLevel::Error, "Bindings: line 1: it is empty"), 1) << Errors();
  EXPECT_EQ(log().Count(LogLevel::Warning,
                        "InputBindingsManager: an older damaged bindings text is kept as BindingsDamaged"),
            1);
  EXPECT_EQ(PlayerPrefs::GetString(InputBindingsManager::kBindingsKey), actions().Save());
}

TEST_F(InputBindingsManagerTest, AnOlderTextWithoutTheEndMarkerReadsWholeAndIsStoredAgainWithIt) {
  Start();
  const std::string older = "bindings 1\naction Move Left\nkey 37\naction Jump\nkey 45  # J\n";
  PlayerPrefs::SetString(InputBindingsManager::kBindingsKey, older);
  RestartGame();
  EXPECT_EQ(actions().moveLeft.Bindings(), Expected({Key::B}));
  EXPECT_EQ(actions().jump.Bindings(), Expected({Key::J}));
  EXPECT_EQ(actions().crouch.Bindings(), Expected({Key::C}, {InputControlType::LeftTrigger}));
  EXPECT_EQ(Errors(), "");
  EXPECT_FALSE(PlayerPrefs::HasKey(InputBindingsManager::kDamagedBindingsKey));
  const std::string stored = PlayerPrefs::GetString(InputBindingsManager::kBindingsKey);
  EXPECT_TRUE(stored.starts_with("bindings 2\n") && stored.ends_with("\nend\n")) << stored;
}

TEST_F(InputBindingsManagerTest, OneAxisActionsReadMinusOneZeroAndOne) {
  Start();
  const input::InputDevicePtr pad = input().AttachController("Pad");
  GameInputActions& a = actions();
  struct Case {
    const char* name;
    const input::PlayerOneAxisAction& axis;
    std::function<void(bool)> negative, positive;
  };
  const auto key = [this](KeyCode code) {
    return [this, code](bool down) { down ? input().Press(code) : input().Release(code); };
  };
  const auto stick = [this, pad](InputControlType control) {
    return [this, pad, control](bool down) {
      down ? input().Press(pad, control) : input().Release(pad, control);
    };
  };
  const Case cases[] = {
      {"moveX", a.moveX, key(KeyCode::A), key(KeyCode::D)},
      {"moveY", a.moveY, key(KeyCode::S), key(KeyCode::W)},
      {"lookY", a.lookY, key(KeyCode::Comma), key(KeyCode::Period)},
      {"cameraX", a.cameraX, stick(InputControlType::RightStickLeft),
       stick(InputControlType::RightStickRight)},
      {"cameraY", a.cameraY, stick(InputControlType::RightStickDown), stick(InputControlType::RightStickUp)},
  };
  for (const Case& c : cases) {
    Frame();
    EXPECT_EQ(c.axis.Value(), 0.0f) << c.name;
    c.negative(true);
    Frame();
    EXPECT_EQ(c.axis.Value(), -1.0f) << c.name;
    c.positive(true);
    Frame();
    EXPECT_EQ(c.axis.Value(), 0.0f) << c.name << " both";
    c.negative(false);
    Frame();
    EXPECT_EQ(c.axis.Value(), 1.0f) << c.name;
    c.positive(false);
  }
}

TEST_F(InputBindingsManagerTest, TheInputModeFollowsTheLastInputAndPromptsFollowARealTenthOfASecondLater) {
  Start();
  Ref<HierarchyTextBinder> hint = Spawn<HierarchyTextBinder>("Hint");
  Spawn<ui::UILabel>("Caption", Ref<Transform>(&hint->transform()));
  Ref<ui::UISprite> icon = Spawn<ui::UISprite>("Icon", Ref<Transform>(&hint->transform()));
  icon->SetEnabled(false);
  Ref<InputBindingsManager> manager = InputBindingsManager::instance;
  manager->boundTexts = {hint};
  PersistentSession& session = *PersistentSession::instance;
  const input::InputDevicePtr pad = input().AttachController("Pad");
  Time::SetTimeScale(0.0001f);  // paused: prompts still follow

  // Frames of 1/32 s: the tenth of a second has passed in the fourth frame after the switch.
  constexpr float kStep = 1.0f / 32.0f;
  input().Tap(pad, InputControlType::Action1);
  Frame(kStep);
  EXPECT_EQ(session.inputMode, 1);
  EXPECT_EQ(manager->controllerMode, 1);
  Frames(3, kStep);
  EXPECT_FALSE(icon->enabled());
  Frame(kStep);
  EXPECT_TRUE(icon->enabled());

  input().Tap(KeyCode::Space);
  Frame(kStep);
  EXPECT_EQ(session.inputMode, 0);
  EXPECT_EQ(manager->controllerMode, 0);
  Frames(3, kStep);
  EXPECT_TRUE(icon->enabled());
  Frame(kStep);
  EXPECT_FALSE(icon->enabled());

  // Keyboard mode holds the session's mode at 0.
  session.inputMode = 1;
  Frame(kStep);
  EXPECT_EQ(session.inputMode, 0);

  // A deactivation ends the wait; the activation after it refreshes at once.
  input().Tap(pad, InputControlType::Action1);
  Frame(kStep);
  manager->gameObject().SetActive(false);
  Frames(8, kStep);
  EXPECT_FALSE(icon->enabled());
  manager->gameObject().SetActive(true);
  EXPECT_TRUE(icon->enabled());

  // The mouse counts as keyboard input too.
  input().Tap(KeyCode::Mouse1);
  Frame();
  EXPECT_EQ(session.inputMode, 0);
  EXPECT_EQ(Errors(), "");
}

TEST_F(InputBindingsManagerTest, TheNextScenesManagerStartsInTheSessionsInputMode) {
  Start();
  PersistentSession::instance->inputMode = 1;
  LoadScene(3, [] { GameObject::Create("Input")->AddComponent<InputBindingsManager>(); });
  Frame();
  EXPECT_EQ(InputBindingsManager::instance->controllerMode, 1);
}

TEST_F(InputBindingsManagerTest, WithoutASessionTheInputModeStaysPut) {
  Start({.session = false, .hud = false});
  const input::InputDevicePtr pad = input().AttachController("Pad");
  input().Tap(pad, InputControlType::Action1);
  Frame();
  EXPECT_EQ(InputBindingsManager::instance->controllerMode, 0);
}

TEST_F(InputBindingsManagerTest, AnAltIconPadIsCheckedAtStartOnDeviceEventsAndOnTheSwitchToKeys) {
  // "Wireless Controller" is 19 characters long.
  const input::InputDevicePtr pad = input().AttachController("Wireless Controller");
  Ref<InputBindingsManager> manager = Start();
  EXPECT_EQ(manager->activeDevice, pad);
  EXPECT_FALSE(manager->joystickPresent);  // keyboard mode clears it every frame

  input().Tap(pad, InputControlType::Action1);
  Frame();
  EXPECT_EQ(manager->controllerMode, 1);
  EXPECT_FALSE(manager->joystickPresent);  // the switch to the controller checks nothing
  Frame();                                 // the tap's release

  input::InputDevicePtr other;
  const std::pair<const char*, std::function<void()>> events[] = {
      {"attached", [&] { other = input().AttachController("Other Pad"); }},
      {"active device changed",
       [&] {
         input().Tap(other, InputControlType::Action2);
         Frame();
       }},
      {"detached", [&] { input().DetachController(other); }},
  };
  for (const auto& [event, raise] : events) {
    manager->joystickPresent = false;
    raise();
    EXPECT_TRUE(manager->joystickPresent) << event;
    EXPECT_EQ(manager->controllerMode, 1) << event;
  }

  manager->joystickPresent = false;
  input().Tap(KeyCode::E);
  Frame();
  EXPECT_TRUE(manager->joystickPresent);  // checked at the switch
  Frame();
  EXPECT_FALSE(manager->joystickPresent);

  // A detached controller is no longer the one in use.
  input().DetachController(pad);
  EXPECT_TRUE(manager->activeDevice->isNull());

  // The length is counted as the engine counts text: characters, two for one beyond the basic plane.
  const std::pair<const char*, bool> names[] = {{"Wireless Controller2", false},
                                                {"Wireless Controlle", false},
                                                {"Wireless Contrôleur", true},
                                                {"Wireless Controll\U0001F3AE", true}};
  for (const auto& [name, present] : names) {
    const input::InputDevicePtr named = input().AttachController(name);
    EXPECT_EQ(manager->activeDevice, named) << name;
    EXPECT_EQ(manager->joystickPresent, present) << name;
    input().DetachController(named);
  }
}

TEST_F(InputBindingsManagerTest, TheInterfaceConfirmsThroughSubmitAndJump) {
  Start();
  struct Case {
    KeyCode uiKey;
    std::function<void()> press;
    bool down;
  };
  const input::InputDevicePtr pad = input().AttachController("Pad");
  const Case cases[] = {
      {KeyCode::Return, [this] { input().Tap(KeyCode::Return); }, true},
      {KeyCode::JoystickButton0, [this] { input().Tap(KeyCode::Space); }, true},
      {KeyCode::JoystickButton0, [this, pad] { input().Tap(pad, InputControlType::Action1); }, true},
      {KeyCode::Escape, [this] { input().Tap(KeyCode::Escape); }, true},  // any other key: the engine's
      {KeyCode::Return, [this] { input().Tap(KeyCode::Space); }, false},
  };
  for (const Case& c : cases) {
    c.press();
    Frame();
    EXPECT_EQ(ui::UICamera::GetKeyDown(c.uiKey), c.down) << input::KeyCodeName(c.uiKey);
    EXPECT_EQ(ui::UICamera::GetKey(c.uiKey), c.down) << input::KeyCodeName(c.uiKey);
    Frame();
    EXPECT_EQ(ui::UICamera::GetKeyUp(c.uiKey), c.down) << input::KeyCodeName(c.uiKey);
  }

  // Held: down only in its first frame.
  input().Press(KeyCode::Return);
  Frames(2);
  EXPECT_TRUE(ui::UICamera::GetKey(KeyCode::Return));
  EXPECT_FALSE(ui::UICamera::GetKeyDown(KeyCode::Return));
  input().Release(KeyCode::Return);
  Frame();

  // Rebinding Submit moves the interface's confirm key with it.
  actions().submit.ListenForBindingReplacing(actions().submit.Bindings()[0]);
  input().Tap(KeyCode::Y);
  Frame();
  input().Tap(KeyCode::Return);
  Frame();
  EXPECT_FALSE(ui::UICamera::GetKeyDown(KeyCode::Return));
  input().Tap(KeyCode::Y);
  Frame();
  EXPECT_TRUE(ui::UICamera::GetKeyDown(KeyCode::Return));

  // Without a manager the engine's keys answer again.
  Object::Destroy(Ref<GameObject>(&InputBindingsManager::instance->gameObject()));
  input().Tap(KeyCode::Return);
  Frame();
  EXPECT_TRUE(ui::UICamera::GetKeyDown(KeyCode::Return));
}

}  // namespace
}  // namespace vg::test
