#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/PlayerActionSet.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyNavigation.h"
#include "platform/ui/UISprite.h"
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

TEST_F(UICameraTest, AControllerStickPushMovesTheSelectionOnce) {
  input().SetAxis("Vertical", 0.9f);
  Frames(3);
  EXPECT_EQ(UICamera::selectedObject().get(), &upper->gameObject());
  EXPECT_EQ(UICamera::currentScheme(), UIControlScheme::Controller);
  input().SetAxis("Vertical", -1.0f);
  Frame();
  EXPECT_EQ(UICamera::selectedObject().get(), &lower->gameObject());
}

}  // namespace
}  // namespace vg::ui
