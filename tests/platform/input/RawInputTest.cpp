#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputManager.h"
#include "support/EngineTest.h"

namespace vg::input {
namespace {

class RawInputTest : public test::EngineTest {};

TEST_F(RawInputTest, KeysGoDownAndUpAtTheFrameAfterTheScriptedChange) {
  struct Step {
    const char* what;
    bool held, down, up;
  };
  input().Press(KeyCode::Space);
  const Step steps[] = {{"pressed", true, true, false}, {"held", true, false, false}};
  for (const Step& step : steps) {
    Frame();
    EXPECT_EQ(Input::GetKey(KeyCode::Space), step.held) << step.what;
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), step.down) << step.what;
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), step.up) << step.what;
  }
  EXPECT_TRUE(Input::GetKeyDown("space") == false && Input::GetKey("space") && Input::GetKey("Space"));
  input().Release(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(RawInputTest, TapsHoldsAndAnyKey) {
  input().Tap(KeyCode::Return);
  input().Hold(KeyCode::W, 0.05);  // up at the first frame 0.05 s after the press
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(RawInputTest, MouseButtonsAreKeysAndThePositionCountsFromTheBottomLeft) {
  input().Press(KeyCode::Mouse1);
  input().SetMousePosition({10.0f, 700.0f});
  input().SetAxis("Mouse X", 0.25f);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetKey(static_cast<KeyCode>(324)));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(10.0f, 700.0f, 0.0f));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.25f);
}

TEST_F(RawInputTest, UnknownKeyAndAxisNamesAreLoggedOnceAndReadAsNothing) {
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
  EXPECT_FALSE(Input::GetKey("hyperspace"));
  EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
  EXPECT_EQ(log().Count(LogLevel::Error, "hyperspace"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "Throttle"), 1);
}

TEST_F(RawInputTest, KeyCodesAndNamesAgree) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {{"Return", 13},
                        {"Escape", 27},
                        {"Space", 32},
                        {"Alpha1", 49},
                        {"w", 119},
                        {"UpArrow", 273},
                        {"KeypadEnter", 271},
                        {"LeftShift", 304},
                        {"left shift", 304},
                        {"Mouse0", 323},
                        {"JoystickButton0", 330},
                        {"joystick button 1", 331},
                        {"Joystick1Button0", 350},
                        {"[1]", 257}};
  for (const Case& c : cases) {
    const auto code = KeyCodeFromName(c.name);
    ASSERT_TRUE(code.has_value()) << c.name;
    EXPECT_EQ(static_cast<int>(*code), c.code) << c.name;
  }
  EXPECT_EQ(KeyCodeName(KeyCode::RightBracket), "RightBracket");
  EXPECT_FALSE(KeyCodeFromName("Hyper").has_value());
}

TEST_F(RawInputTest, ControllersAttachAndDetachWithTheirEventsAndJoystickNames) {
  std::vector<std::string> seen;
  // The handlers see the engine's joystick names as they are after the change.
  const auto names = [] { return " of " + std::to_string(Input::GetJoystickNames().size()); };
  InputManager::OnDeviceAttached().Add(
      [&](const InputDevicePtr& d) { seen.push_back("attached " + d->name() + names()); });
  InputManager::OnDeviceDetached().Add(
      [&](const InputDevicePtr& d) { seen.push_back("detached " + d->name() + names()); });
  InputManager::OnActiveDeviceChanged().Add(
      [&](const InputDevicePtr& d) { seen.push_back("active " + d->name()); });
  EXPECT_TRUE(InputManager::activeDevice()->isNull());
  EXPECT_EQ(InputManager::activeDevice(), InputDevice::Null());

  const InputDevicePtr pad = input().AttachController("Pad One", InputDeviceStyle::PlayStation4);
  const InputDevicePtr other = input().AttachController("Pad Two");
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad One", "Pad Two"}));
  input().Press(other, InputControlType::Action1);
  Frame();
  EXPECT_EQ(InputManager::activeDevice(), other);
  input().DetachController(other);
  EXPECT_EQ(InputManager::activeDevice(), pad);
  EXPECT_EQ(static_cast<int>(pad->deviceStyle()), 5);
  EXPECT_EQ(static_cast<int>(pad->deviceClass()), 3);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"attached Pad One of 1", "active Pad One", "attached Pad Two of 2",
                                      "active Pad Two", "detached Pad Two of 1", "active Pad One"}));
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad One"}));
}

TEST_F(RawInputTest, AnActiveDeviceHandlerMayDetachAnotherDevice) {
  const InputDevicePtr pad = input().AttachController("Pad One");
  const InputDevicePtr other = input().AttachController("Pad Two");
  std::vector<std::string> seen;
  // The first handler shifts the device list; the second must still see the device that became active.
  InputManager::OnActiveDeviceChanged().Add([&](const InputDevicePtr& d) {
    if (d == other) input().DetachController(pad);
  });
  InputManager::OnActiveDeviceChanged().Add(
      [&](const InputDevicePtr& d) { seen.push_back(d ? d->name() : "null"); });
  input().Press(other, InputControlType::Action1);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"Pad Two"}));
  EXPECT_EQ(InputManager::activeDevice(), other);
}

TEST_F(RawInputTest, ScheduledInputRunsAtItsTime) {
  input().At(0.04, [](ScriptedInput& in) { in.Hold(KeyCode::D, 0.04); });
  std::vector<int> held;
  for (int i = 0; i < 5; ++i) {
    Frame();
    held.push_back(Input::GetKey(KeyCode::D) ? 1 : 0);
  }
  EXPECT_EQ(held, (std::vector<int>{0, 1, 1, 0, 0}));
}

TEST_F(RawInputTest, AControllerControlIsHeldAtItsValueUntilItsTimeIsUp) {
  const InputDevicePtr pad = input().AttachController("Pad One");
  input().Hold(pad, InputControlType::LeftStickUp, 0.04, 0.5f);
  input().Hold(pad, InputControlType::LeftStickRight, 0.04);
  std::vector<float> up, right;
  for (int i = 0; i < 4; ++i) {
    Frame();
    up.push_back(pad->Value(InputControlType::LeftStickUp));
    right.push_back(pad->Value(InputControlType::LeftStickRight));
  }
  EXPECT_EQ(up, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(right, (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(RawInputTest, AScheduledActionThatThrowsIsLoggedAndTheFrameGoesOn) {
  input().At(0.0, [](ScriptedInput&) { throw std::runtime_error("broken step"); });
  input().At(0.0, [](ScriptedInput& in) { in.Press(KeyCode::Space); });
  EXPECT_NO_THROW(Frame());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(log().Count(LogLevel::Error, "broken step"), 1);
}

}  // namespace
}  // namespace vg::input
