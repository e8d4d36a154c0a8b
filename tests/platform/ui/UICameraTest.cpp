#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBuilder.h"

#include "platform/input/Input.h"
#include "platform/input/PlayerActionSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyNavigation.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouch.h"
#include "support/EngineTest.h"

namespace vg::ui {
namespace {

using input::KeyCode;

class UICameraTest : public test::EngineTest {
 protected:
  // Two buttons, one above the other; the lower one starts selected.
  void SetUp() override {
    EngineTest::SetUp();
    camera = Spawn<UICamera>("UICamera");
    upper = MakeButton("Upper", false);
    lower = MakeButton("Lower", true);
    upper->gameObject().GetComponent<UIKeyNavigation>()->SetNeighbour(UINavigationDirection::Down,
                                                                      Ref<GameObject>(&lower->gameObject()));
    lower->gameObject().GetComponent<UIKeyNavigation>()->SetNeighbour(UINavigationDirection::Up,
                                                                      Ref<GameObject>(&upper->gameObject()));
  }

  Ref<UIButton> MakeButton(const std::string& name, bool startsSelected) {
    Ref<UISprite> sprite = Spawn<UISprite>(name);
    GameObject& object = sprite->gameObject();
    object.SetActive(false);
    Ref<UIButton> button = object.AddComponent<UIButton>();
    object.AddComponent<UIKeyNavigation>()->SetStartsSelected(startsSelected);
    button->onClick.Add([this, name] { clicks.push_back(name); });
    object.SetActive(true);
    return button;
  }

  Ref<UICamera> camera;
  Ref<UIButton> upper;
  Ref<UIButton> lower;
  std::vector<std::string> clicks;
};

TEST_F(UICameraTest, KeysMoveTheSelectionAndSubmitClicksIt) {
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
  EXPECT_EQ(static_cast<int>(lower->state()), 1);  // shown as hovered while selected
  input().Tap(KeyCode::UpArrow);
  Frame();
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
  EXPECT_EQ(static_cast<int>(lower->state()), 0);
  input().Tap(KeyCode::Return);
  Frame();
  input().Tap(KeyCode::JoystickButton0);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Upper", "Upper"}));
}

TEST_F(UICameraTest, WithItsSwitchesOffTheInterfaceIgnoresThatInput) {
  camera->SetUseKeyboard(false);
  camera->SetUseMouse(false);
  input().Tap(KeyCode::Return);
  Frame();
  EXPECT_FALSE(UICamera::Click(Ref<GameObject>(&upper->gameObject())));
  input().Tap(KeyCode::JoystickButton0);  // the controller switch is still on
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Lower"}));
  camera->SetUseMouse(true);
  EXPECT_TRUE(UICamera::Click(Ref<GameObject>(&upper->gameObject())));
  camera->SetEnabled(false);
  input().Tap(KeyCode::JoystickButton0);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Lower", "Upper"}));
}

TEST_F(UICameraTest, ReplacedKeyHooksLetTheGamesActionsConfirm) {
  input::PlayerActionSet actions;
  input::PlayerAction& submit = actions.CreatePlayerAction("submit");
  submit.AddDefaultBinding({input::Key::E});
  UICamera::SetGetKeyDown([&](KeyCode key) {
    return key == KeyCode::Return ? submit.WasPressed() : input::Input::GetKeyDown(key);
  });
  input().Tap(KeyCode::Return);
  Frame();
  EXPECT_TRUE(clicks.empty());
  input().Tap(KeyCode::E);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Lower"}));
  UICamera::SetGetKeyDown({});
  input().Tap(KeyCode::Return);
  Frame();
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UICameraTest, AHeldStickStepsAtOnceThenOnceARepeatTime) {
  input().SetAxis("Vertical", 0.9f);
  Frames(3);
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
  EXPECT_EQ(UICamera::currentScheme(), UIControlScheme::Controller);
  EXPECT_EQ(UICamera::currentKey(), KeyCode::JoystickButton0);
  input().SetAxis("Vertical", -0.4f);  // not pushed far enough
  Frames(20);
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
  input().SetAxis("Vertical", -1.0f);
  Frame();
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
  input().SetAxis("Vertical", 1.0f);
  Frames(5);  // within the repeat time of the last step
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
  Frames(10);
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
}

TEST_F(UICameraTest, AHeldArrowStepsOnceThenRepeats) {
  int steps = 0;
  UICamera::SetOnNavigate([&](GameObject&, KeyCode) { ++steps; });
  input().Press(KeyCode::UpArrow);
  Frames(10);  // 0.2 s: the press, no repeat yet
  EXPECT_EQ(steps, 1);
  Frames(5);
  EXPECT_EQ(steps, 2);
  input().Release(KeyCode::UpArrow);
  Frames(20);
  EXPECT_EQ(steps, 2);
}

// The way a game replaces the key and controller step: its own actions press the controller's touch.
TEST_F(UICameraTest, AReplacedStepPressesReleasesAndNavigatesThroughTheKit) {
  input::PlayerActionSet actions;
  input::PlayerAction& confirm = actions.CreatePlayerAction("confirm");
  confirm.AddDefaultBinding(input::Key::Space);
  input::PlayerAction& down = actions.CreatePlayerAction("down");
  down.AddDefaultBinding(input::Key::S);
  std::vector<std::string> navigated;
  UICamera::SetOnNavigate([&](GameObject& object, KeyCode) { navigated.push_back(object.name()); });
  UICamera::SetProcessNonPointerInput([&](UICamera&) {
    UICamera::SetCurrentTouchID(UICamera::kControllerTouchId);
    UICamera::SetCurrentTouch(&UICamera::controllerTouch());
    UITouch& touch = *UICamera::currentTouch();
    if (confirm.WasPressed() || confirm.WasReleased()) {
      touch.current = UICamera::controllerNavigationObject();
      UICamera::ProcessTouch(confirm.WasPressed(), confirm.WasReleased());
      touch.last = touch.current;
    }
    if (down.WasPressed()) {
      touch.current = UICamera::controllerNavigationObject();
      UICamera::onNavigate()(*touch.current, KeyCode::DownArrow);
      UICamera::Notify(touch.current, "OnNavigate", static_cast<int>(KeyCode::DownArrow));
    }
  });
  UICamera::SetSelectedObject(Ref<GameObject>(&upper->gameObject()));
  input().Press(KeyCode::Space);
  Frame();
  EXPECT_TRUE(clicks.empty());  // a click is the release
  EXPECT_EQ(upper->state(), UIButtonState::Pressed);
  input().Release(KeyCode::Space);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Upper"}));
  EXPECT_EQ(upper->state(), UIButtonState::Hover);  // still selected
  input().Tap(KeyCode::S);
  Frame();
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
  EXPECT_EQ(navigated, (std::vector<std::string>{"Upper"}));
  input().Tap(KeyCode::Return);  // the kit's own step is replaced
  Frames(2);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(UICamera::currentTouch(), nullptr);  // only set while a pass runs
}

TEST_F(UICameraTest, NavigationLeavesALockedSelectionForTheControlThatStartsSelected) {
  // A dialog opens over the menu, whose key navigation is then switched off.
  Ref<UIButton> yes = MakeButton("Yes", true);
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
  lower->gameObject().GetComponent<UIKeyNavigation>()->SetEnabled(false);
  upper->gameObject().GetComponent<UIKeyNavigation>()->SetEnabled(false);
  input().Tap(KeyCode::UpArrow);
  Frame();
  EXPECT_EQ(UICamera::selectedObject().get(), &yes->gameObject());
  // A hidden selection gives way to the next control that starts selected as it appears.
  yes->gameObject().SetActive(false);
  Ref<UIButton> ok = MakeButton("Ok", true);
  EXPECT_EQ(UICamera::selectedObject().get(), &ok->gameObject());
}

class Listener : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Listener>& c) {
    c.Method("OnKey", &Listener::OnKey);
    c.Method("OnTooltip", &Listener::OnTooltip);
    c.Method("OnPan", &Listener::OnPan);
  }
  void OnKey(int key) { heard.emplace_back(input::KeyCodeName(static_cast<KeyCode>(key))); }
  void OnTooltip(bool shown) { heard.emplace_back(shown ? "tooltip" : "no tooltip"); }
  void OnPan(Vector3 delta) { pans.push_back(delta); }
  std::vector<std::string> heard;
  std::vector<Vector3> pans;
};

TEST_F(UICameraTest, KeyEventsReachTheSelectionAsTheSwitchesAllow) {
  Ref<Listener> listener = lower->gameObject().AddComponent<Listener>();
  std::vector<std::string> handled;
  UICamera::SetOnKey([&](GameObject& object, KeyCode key) {
    handled.push_back(object.name() + " " + std::string(input::KeyCodeName(key)));
  });
  struct Case {
    bool keyboard, controller, mouse, ignoreController;
    KeyCode key;
    bool heard;
  };
  const Case cases[] = {
      {true, true, true, false, KeyCode::E, true},
      {false, true, true, false, KeyCode::E, false},
      {false, true, true, false, input::JoystickButton(3), true},
      {true, true, true, true, input::JoystickButton(3), false},
      {true, false, true, false, input::JoystickButton(3), false},
      {true, true, false, false, KeyCode::Mouse1, false},
      {false, false, true, false, KeyCode::Mouse1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(input::KeyCodeName(c.key)));
    camera->SetUseKeyboard(c.keyboard);
    camera->SetUseController(c.controller);
    camera->SetUseMouse(c.mouse);
    UICamera::SetIgnoreControllerInput(c.ignoreController);
    listener->heard.clear();
    handled.clear();
    input().Tap(c.key);
    Frames(2);
    const std::string name(input::KeyCodeName(c.key));
    EXPECT_EQ(listener->heard, c.heard ? std::vector<std::string>{name} : std::vector<std::string>{});
    EXPECT_EQ(handled, c.heard ? std::vector<std::string>{"Lower " + name} : std::vector<std::string>{});
  }
  // The key that navigated is not a key event as well.
  UICamera::SetIgnoreControllerInput(false);
  camera->SetUseKeyboard(true);
  listener->heard.clear();
  handled.clear();
  input().Tap(KeyCode::UpArrow);
  Frames(2);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_TRUE(handled.empty());
}

TEST_F(UICameraTest, PanningTheControllerHidesTheTooltipAndPansTheSelection) {
  Ref<Listener> listener = lower->gameObject().AddComponent<Listener>();
  UICamera::ShowTooltip(Ref<GameObject>(&lower->gameObject()));
  camera->SetHorizontalPanAxisName("Pan X");
  Vector2 panned;
  UICamera::SetOnPan([&](GameObject&, Vector2 delta) { panned = delta; });
  input().SetAxis("Pan X", 0.5f);
  Frame();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"tooltip", "no tooltip"}));
  EXPECT_FALSE(UICamera::tooltipObject());
  ASSERT_EQ(listener->pans.size(), 1u);
  EXPECT_FLOAT_EQ(listener->pans[0].x, 0.5f * kDt);
  EXPECT_FLOAT_EQ(panned.x, 0.5f * kDt);
  EXPECT_EQ(UICamera::currentScheme(), UIControlScheme::Controller);
}

TEST_F(UICameraTest, AHandlerMayReplaceItselfWhileItRuns) {
  // Each handler clears itself, then reads its own capture (long enough to live on the heap).
  std::vector<std::string> heard;
  const std::string note(48, 'n');
  UICamera::SetOnKey([&heard, note](GameObject&, KeyCode) {
    UICamera::SetOnKey({});
    heard.push_back("key " + note);
  });
  UICamera::SetOnNavigate([&heard, note](GameObject&, KeyCode) {
    UICamera::SetOnNavigate({});
    heard.push_back("navigate " + note);
  });
  UICamera::SetOnPan([&heard, note](GameObject&, Vector2) {
    UICamera::SetOnPan({});
    heard.push_back("pan " + note);
  });
  camera->SetHorizontalPanAxisName("Pan X");
  input().Tap(KeyCode::E);
  input().Tap(KeyCode::UpArrow);
  input().SetAxis("Pan X", 0.5f);
  Frames(2);
  input().Tap(KeyCode::E);
  input().Tap(KeyCode::DownArrow);
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"navigate " + note, "pan " + note, "key " + note}));
}

TEST_F(UICameraTest, AHandlerThatThrowsIsLoggedAndTheControlStillHearsTheMessage) {
  Ref<Listener> listener = lower->gameObject().AddComponent<Listener>();
  UICamera::SetOnKey([](GameObject&, KeyCode) { throw std::runtime_error("bad key handler"); });
  UICamera::SetOnNavigate([](GameObject&, KeyCode) { throw std::runtime_error("bad navigate handler"); });
  input().Tap(KeyCode::E);
  Frames(2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"E"}));
  EXPECT_EQ(log().Count(LogLevel::Error, "bad key handler"), 1);
  input().Tap(KeyCode::UpArrow);
  Frames(2);
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
  EXPECT_EQ(log().Count(LogLevel::Error, "bad navigate handler"), 1);
}

TEST_F(UICameraTest, AControlWithItsCollidersOffTakesNoClickOrSubmit) {
  Ref<BoxCollider> collider = lower->gameObject().AddComponent<BoxCollider>();
  collider->SetEnabled(false);
  EXPECT_FALSE(UICamera::Click(Ref<GameObject>(&lower->gameObject())));
  input().Tap(KeyCode::Return);
  Frames(2);
  EXPECT_TRUE(clicks.empty());
  collider->SetEnabled(true);
  EXPECT_TRUE(UICamera::Click(Ref<GameObject>(&lower->gameObject())));
  input().Tap(KeyCode::Return);
  Frames(2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Lower", "Lower"}));
}

TEST_F(UICameraTest, ADisabledButtonColourShowsIdleAndIgnoresHover) {
  EXPECT_EQ(lower->state(), UIButtonState::Hover);
  lower->SetEnabled(false);
  EXPECT_EQ(lower->state(), UIButtonState::Normal);
  EXPECT_EQ(lower->tweenTarget()->color(), lower->defaultColor());
  UICamera::SetSelectedObject(Ref<GameObject>(&upper->gameObject()));
  UICamera::SetSelectedObject(Ref<GameObject>(&lower->gameObject()));
  EXPECT_EQ(lower->state(), UIButtonState::Normal);
  lower->SetEnabled(true);
  UICamera::SetHoveredObject(Ref<GameObject>(&lower->gameObject()));
  EXPECT_EQ(lower->state(), UIButtonState::Hover);
  // A button switched off and on again under the selection shows as hovered again.
  lower->SetIsEnabled(false);
  EXPECT_EQ(lower->state(), UIButtonState::Disabled);
  lower->SetIsEnabled(true);
  EXPECT_EQ(lower->state(), UIButtonState::Hover);
}

}  // namespace
}  // namespace vg::ui
